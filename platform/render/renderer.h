#pragma once
// Renderer: draws the active tree of a scene onto a window or onto an offscreen surface, and
// writes screenshots.
//
// The canvas is scaled to the output and letterboxed. Objects are drawn in child order (parents
// under their children), each graphic with its subtree alpha, scale and clip. DrawIfChanged draws
// only when the scene's visual revision moved since the last drawn frame, so an idle screen costs
// nothing, and then repaints only the pixels that can differ from the last frame: every frame is
// recorded as a display list and compared with the one before (see display_list.h). The output
// keeps its pixels between frames for that: an offscreen surface and a software window do by
// themselves; other window renderers draw into a texture of the output's size, copied to the
// window on each present. Screenshots are read back before the frame is presented, which is what
// the software renderer (SDL_RENDER_DRIVER=software) and the offscreen surface support everywhere.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/display_list.h"
#include "platform/render/font_warmup.h"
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
  // Draws into a window through SDL's software renderer, or the one SDL_RENDER_DRIVER names.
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

  // Draws the scene now (without presenting): the region that changed, or everything after
  // Invalidate or with partial redraw off.
  void Draw(Scene& scene);
  // On by default; off, every frame is drawn whole (the reference that partial frames equal).
  void SetPartialRedraw(bool on) {
    partial_ = on;
    Invalidate();
  }
  // Output pixels the last drawn frame repainted.
  long long LastDamagePixels() const { return lastDamage_; }
  // Draws when something changed since the last frame drawn (or after Invalidate), then presents.
  // True when it drew. From the second call on it also warms one of the font sizes the scene's
  // labels use (FontWarmup), drawn or not, until all are.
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
  // Textures held by the output: those the frame on screen shows, and the pictures of hidden
  // panels that fit the painter's off-screen budget.
  std::size_t UploadCount() const { return painter_->UploadCount(); }
  // The bytes of those hidden panels' textures, at most SdlPainter::OFFSCREEN_BUDGET.
  std::size_t OffscreenBytes() const { return painter_->OffscreenBytes(); }
  // Shape and cut-picture textures made since the renderer was created.
  std::uint64_t GeneratedCount() const { return painter_->GeneratedCount(); }
  SDL_Renderer* Native() const { return renderer_; }

 private:
  Renderer(SDL_Renderer* renderer, SDL_Surface* surface);
  // The texture a window renderer that loses its pixels at present draws into; false when it has
  // none and must draw whole frames.
  bool BindTarget();

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // the offscreen target, or null for a window
  std::unique_ptr<SdlPainter> painter_;
  Color background_ = Color::Hex(0x1B1030);
  Color bars_{0, 0, 0, 1};
  SDL_Window* window_ = nullptr;   // a window's renderer
  bool software_ = false;          // SDL's software renderer on a window
  SDL_Texture* target_ = nullptr;  // window renderers but the software one
  std::vector<SDL_Rect> damage_;   // what the last frame repainted
  bool keepsPixels_ = true;        // the output holds the last frame's pixels
  bool partial_ = true;
  DisplayList drawn_;  // what the output shows
  CanvasView drawnView_;
  int drawnWidth_ = 0, drawnHeight_ = 0;
  long long lastDamage_ = 0;
  std::uint64_t drawnRevision_ = 0;
  bool invalidated_ = true;
  std::uint64_t framesDrawn_ = 0;
  FontWarmup fonts_;
};

// Paints every active graphic of the tree under `root` in drawing order, then the keyboard focus
// ring. The renderer's inner loop, public for tests that paint with their own painter.
void PaintTree(GameObject& root, Painter& painter);

}  // namespace vg
