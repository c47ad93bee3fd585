#pragma once
// Renderer: draws the active tree of a scene onto a window or onto an offscreen surface, and
// writes screenshots.
//
// The canvas is scaled to the output and letterboxed. Objects are drawn in child order (parents
// under their children), each graphic with its subtree alpha, scale and clip. DrawIfChanged draws
// only when the scene's visual revision moved since the last drawn frame, so an idle screen costs
// nothing. Screenshots are read back before the frame is presented, which is what the software
// renderer (SDL_RENDER_DRIVER=software) and the offscreen surface support everywhere.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/sdl_painter.h"
#include "platform/scene/scene.h"

namespace vg {

struct ScreenshotResult {
  bool ok = false;
  int width = 0;
  int height = 0;
  std::string error;
};

class Renderer {
 public:
  // Draws into a window through SDL's renderer of choice (SDL_RENDER_DRIVER picks one).
  static std::unique_ptr<Renderer> ForWindow(SDL_Window* window);
  // Draws into a software surface of that size in memory: headless runs and tests.
  static std::unique_ptr<Renderer> Offscreen(int width, int height);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The colour of the canvas under everything, and of the letterbox bars.
  void SetBackground(Color canvas, Color bars) {
    background_ = canvas;
    bars_ = bars;
    Invalidate();
  }

  // Draws the scene now (without presenting).
  void Draw(Scene& scene);
  // Draws when something changed since the last frame drawn (or after Invalidate), then presents.
  // True when it drew.
  bool DrawIfChanged(Scene& scene);
  void Present();
  // The next DrawIfChanged draws: the window was exposed or resized.
  void Invalidate() { invalidated_ = true; }

  // Draws the current frame and writes it as a PNG at the output's size.
  ScreenshotResult Screenshot(Scene& scene, const std::string& path);

  CanvasView View() const;
  int OutputWidth() const;
  int OutputHeight() const;
  std::uint64_t FramesDrawn() const { return framesDrawn_; }
  SDL_Renderer* Native() const { return renderer_; }

 private:
  Renderer(SDL_Renderer* renderer, SDL_Surface* surface);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // the offscreen target, or null for a window
  std::unique_ptr<SdlPainter> painter_;
  Color background_ = Color::Hex(0x1B1030);
  Color bars_{0, 0, 0, 1};
  std::uint64_t drawnRevision_ = 0;
  bool invalidated_ = true;
  std::uint64_t framesDrawn_ = 0;
};

// Paints every active graphic of the tree under `root` in drawing order. The renderer's inner
// loop, public for tests that paint with their own painter.
void PaintTree(GameObject& root, Painter& painter);

}  // namespace vg
