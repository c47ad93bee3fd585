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
//
// WaitUntil takes a named condition, not a temporary lambda:
//     auto arrived = [download] { return download->done; };
//     co_await WaitUntil{arrived};
// GCC 12 destroys a temporary of a co_await expression twice, which would release a lambda's
// captures twice; the awaiter therefore only points at a callable that lives in the routine's
// frame, and the temporary form does not compile.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace vg {

class Scene;

class Routine {
 public:
  struct promise_type {
    enum class WaitKind { None, Seconds, Until, UntilOrSeconds, Frame };
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;              // scene time, for Seconds and UntilOrSeconds
    const void* condition = nullptr;  // for Until: the callable, in the routine's frame
    bool (*checkCondition)(const void*) = nullptr;
    const Scene* scene = nullptr;  // set when the routine is started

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

class WaitUntil {
 public:
  template <class F>
  explicit WaitUntil(const F& condition)
      : condition_(&condition),
        check_([](const void* c) { return static_cast<bool>((*static_cast<const F*>(c))()); }) {}
  // Also resumes once `seconds` of scene time have passed: a wait that gives up. Whether it did is
  // the condition's value after the co_await.
  template <class F>
  WaitUntil(const F& condition, float seconds) : WaitUntil(condition) {
    limit_ = seconds;
  }
  template <class F>
  requires(!std::is_lvalue_reference_v<F>) WaitUntil(F&&)
  = delete;  // name the condition first (see above)
  template <class F>
  requires(!std::is_lvalue_reference_v<F>) WaitUntil(F&&, float)
  = delete;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}

 private:
  const void* condition_;
  bool (*check_)(const void*);
  float limit_ = -1;  // none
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
