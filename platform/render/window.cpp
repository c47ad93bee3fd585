#include "platform/render/window.h"

#include "platform/scene/log.h"
#include "platform/ui/event_system.h"

namespace vg {

Window::Window(Scene& scene, AppLifecycle* lifecycle, const WindowOptions& options)
    : scene_(scene), lifecycle_(lifecycle) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("video: ") + SDL_GetError();
    return;
  }
  window_ = SDL_CreateWindow(options.title.c_str(), options.x, options.y, options.width,
                             options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = std::string("window: ") + SDL_GetError();
    return;
  }
  renderer_ = Renderer::ForWindow(window_);
  if (!renderer_) error_ = std::string("renderer: ") + SDL_GetError();
  SDL_StopTextInput();
}

Window::~Window() {
  renderer_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Attach(MainLoop& loop) {
  loop.AddHook(LoopPhase::PlatformEvents, [this] { PumpEvents(); });
  loop.AddHook(LoopPhase::Draw, [this] {
    if (renderer_ && !minimised_) renderer_->DrawIfChanged(scene_);
  });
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
      switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE:
          events.KeyDown(Key::Backspace);
          break;
        case SDLK_DELETE:
          events.KeyDown(Key::Delete);
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          events.KeyDown(Key::Enter);
          break;
        case SDLK_ESCAPE:
          events.KeyDown(Key::Escape);
          break;
        case SDLK_LEFT:
          events.KeyDown(Key::Left);
          break;
        case SDLK_RIGHT:
          events.KeyDown(Key::Right);
          break;
        case SDLK_HOME:
          events.KeyDown(Key::Home);
          break;
        case SDLK_END:
          events.KeyDown(Key::End);
          break;
        default:
          break;
      }
      break;
    case SDL_TEXTINPUT:
      events.TextInput(e.text.text);
      break;
    default:
      break;
  }
}

}  // namespace vg
