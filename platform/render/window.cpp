#include "platform/render/window.h"

#include <SDL_syswm.h>

#include "platform/render/sdl_keys.h"
#include "platform/scene/log.h"
#include "platform/ui/event_system.h"

namespace vg {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11) || defined(SDL_VIDEO_DRIVER_WAYLAND)
// The desktop video drivers whose display the environment names, in SDL's own order of
// preference ("x11,wayland"); empty when it names none.
std::string DriversOfTheDisplay() {
  std::string drivers;
  auto named = [](const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
  };
#if defined(SDL_VIDEO_DRIVER_X11)
  if (named("DISPLAY")) drivers = "x11";
#endif
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
  if (named("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
#endif
  return drivers;
}
#endif

}  // namespace

Window::Window(Scene& scene, AppLifecycle* lifecycle, const WindowOptions& options)
    : scene_(scene), lifecycle_(lifecycle) {
#if defined(SDL_VIDEO_DRIVER_X11) || defined(SDL_VIDEO_DRIVER_WAYLAND)
  // With no display to talk to, SDL would go on down its list to the offscreen driver and open a
  // window that nobody can see, and the program would run on unseen. So unless a video driver
  // was chosen (SDL_VIDEODRIVER), only the displays the environment names are tried.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    const std::string drivers = DriversOfTheDisplay();
    if (drivers.empty()) {
      error_ = "DISPLAY and WAYLAND_DISPLAY are not set";
      return;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_DEFAULT);
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  display_ = true;
  window_ = SDL_CreateWindow(options.title.c_str(), options.x, options.y, options.width,
                             options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = std::string("window: ") + SDL_GetError();
    return;
  }
  // SDL's software renderer draws into the window's surface; on X11 SDL would by default show
  // that surface through a GL texture, which with no GPU costs a software GL pass over the whole
  // window each frame, what partial redraw saves. The shared-memory image draws only the changed
  // rectangles. (The environment variable, when set, still decides.)
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  renderer_ = Renderer::ForWindow(window_);
  if (!renderer_) error_ = std::string("renderer: ") + SDL_GetError();
  SDL_StopTextInput();
}

Window::~Window() {
  renderer_.reset();
  if (window_) SDL_DestroyWindow(window_);
  if (display_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Attach(MainLoop& loop) {
  loop.AddHook(LoopPhase::PlatformEvents, [this] { PumpEvents(); });
  loop.AddHook(LoopPhase::Draw, [this] {
    if (renderer_ && !minimised_) renderer_->DrawIfChanged(scene_);
  });
}

int Window::InputDescriptor() const {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window_ && SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11)
    return ConnectionNumber(info.info.x11.display);
#endif
  return -1;
}

Vec2 Window::ToCanvas(float x, float y) const {
  // Window coordinates are points; the renderer's output may have more pixels (high DPI).
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const float kx = float(renderer_->OutputWidth()) / std::max(1, ww);
  const float ky = float(renderer_->OutputHeight()) / std::max(1, wh);
  return renderer_->View().ToCanvas(Vec2{x * kx, y * ky});
}

void Window::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  SyncTextInput();
}

void Window::SyncTextInput() {
  const bool want = EventSystem::Of(scene_).WantsTextInput();
  if (want == textInput_) return;
  textInput_ = want;
  if (want)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void Window::HandleEvent(const SDL_Event& e) {
  EventSystem& events = EventSystem::Of(scene_);
  auto deliver = [this](LifecycleEvent ev) {
    if (lifecycle_) lifecycle_->Deliver(ev);
  };
  switch (e.type) {
    case SDL_QUIT:
      deliver(LifecycleEvent::Quit);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      deliver(LifecycleEvent::Pause);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      deliver(LifecycleEvent::Resume);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised_ = true;
          deliver(LifecycleEvent::Pause);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          if (minimised_) {
            minimised_ = false;
            deliver(LifecycleEvent::Resume);
          }
          renderer_->Invalidate();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          deliver(LifecycleEvent::Focus);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          deliver(LifecycleEvent::Blur);
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          renderer_->Invalidate();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        events.PointerDown(ToCanvas(float(e.button.x), float(e.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        events.PointerUp(ToCanvas(float(e.button.x), float(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        events.PointerMove(ToCanvas(float(e.motion.x), float(e.motion.y)));
      break;
    case SDL_MOUSEWHEEL: {
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      events.Wheel(ToCanvas(float(mx), float(my)), Vec2{e.wheel.preciseX, e.wheel.preciseY});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      const Vec2 p = ToCanvas(e.tfinger.x * ww, e.tfinger.y * wh);
      if (e.type == SDL_FINGERDOWN)
        events.PointerDown(p);
      else if (e.type == SDL_FINGERUP)
        events.PointerUp(p);
      else
        events.PointerMove(p);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      DeliverKeyboardEvent(events, e);
      break;
    default:
      break;
  }
}

}  // namespace vg
