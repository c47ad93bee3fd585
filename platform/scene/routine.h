#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the scene once a frame.
//
//   Routine AnimateLoadingDots() {
//     for (;;) { ...; co_await WaitSeconds{0.15f}; }
//   }
//   StartRoutine(AnimateLoadingDots());
//
// A routine runs at once up to its first co_await. Afterwards it resumes, at the earliest on the
// next frame, when its wait is over: WaitSeconds (scene time), WaitUntil (a condition checked each
// frame) or NextFrame. Every routine of a component ends when the component is disabled; a routine
// that disables its own component runs on to its next co_await and then ends.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace vg {

class Scene;

class Routine {
 public:
  struct promise_type {
    enum class WaitKind { None, Seconds, Until, Frame };
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;               // scene time, for Seconds
    std::function<bool()> condition;   // for Until
    const Scene* scene = nullptr;      // set when the routine is started

    Routine get_return_object() {
      return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = Routine::promise_type::WaitKind::Until;
    h.promise().condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::promise_type::WaitKind::Frame;
  }
  void await_resume() const noexcept {}
};

using RoutineId = std::uint64_t;

}  // namespace vg
