#pragma once
// Window: the desktop window that shows the canvas, and the platform-events pump.
//
//   Window window(scene, &lifecycle);
//   window.Attach(loop);   // pumps events in LoopPhase::PlatformEvents, draws in LoopPhase::Draw
//
// Mouse, touch, wheel, keyboard and text input go to the scene's EventSystem in canvas units
// (touch presses are taken from finger events, not from the mouse events SDL makes of them).
// Minimise and restore are delivered as pause and resume, focus changes as focus and blur, and
// closing the window as quit, to the AppLifecycle given; what quitting does is the app's choice.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/device/app_lifecycle.h"
#include "platform/render/renderer.h"
#include "platform/scene/main_loop.h"

namespace vg {

struct WindowOptions {
  std::string title = "vellora-games";
  int width = 540;  // half the canvas: fits a desktop screen
  int height = 960;
  int x = SDL_WINDOWPOS_CENTERED;  // where it opens on the desktop
  int y = SDL_WINDOWPOS_CENTERED;
};

class Window {
 public:
  Window(Scene& scene, AppLifecycle* lifecycle, const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  // Whether a display answered. Without one (no X server or Wayland compositor named by DISPLAY
  // or WAYLAND_DISPLAY, or none answering there) there is no window, and Error() says why.
  bool HasDisplay() const { return display_; }
  const std::string& Error() const { return error_; }
  Renderer& GetRenderer() { return *renderer_; }
  // A descriptor that turns readable when events are waiting for the pump (the X11 display
  // connection), for the loop's wait between frames; -1 where the video driver has none.
  int InputDescriptor() const;

  // Adds the pump to LoopPhase::PlatformEvents and the drawing to LoopPhase::Draw.
  void Attach(MainLoop& loop);
  // Handles every pending SDL event; runs the widgets' and the lifecycle's handlers inside.
  void PumpEvents();
  void HandleEvent(const SDL_Event& e);

 private:
  Vec2 ToCanvas(float windowX, float windowY) const;
  void SyncTextInput();

  Scene& scene_;
  AppLifecycle* lifecycle_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::string error_;
  bool display_ = false;
  bool textInput_ = false;
  bool minimised_ = false;
};

}  // namespace vg
