/*
 * Switches a component between active and inactive and drives the coroutines it owns. Activate
 * registers it with the scene; Deactivate undoes that and ends its routines and subscriptions.
 * StartRoutine takes over a coroutine frame and runs it at once to its first wait. The awaiters
 * leave the kind of wait and its deadline in the promise, where StepRoutines reads them to decide
 * which routines to Resume. A routine may stop itself while it runs, so the flags in the shared
 * RoutineState decide who frees the frame.
 */
#include "platform/scene/component.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace vg {

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = Routine::promise_type::WaitKind::Seconds;
  p.resumeAt = (p.scene ? p.scene->Time() : 0) + seconds;
}

// A negative limit means no time limit. Otherwise the wait ends at the condition or the deadline,
// whichever is seen first; a limit of 0 falls due at the current scene time.
void WaitUntil::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = limit_ < 0 ? Routine::promise_type::WaitKind::Until
                      : Routine::promise_type::WaitKind::UntilOrSeconds;
  p.condition = condition_;
  p.checkCondition = check_;
  p.resumeAt = (p.scene ? p.scene->Time() : 0) + std::max(0.f, limit_);
}

Component::~Component() {
  // Routines still held here were never resumed to completion; their frames are freed with them.
  for (auto& r : routines_)
    if (r->handle && !r->running) r->handle.destroy();
}

Scene& Component::GetScene() const {
  return object_->GetScene();
}

void Component::SetEnabled(bool enabled) {
  if (enabledSelf_ == enabled) return;
  enabledSelf_ = enabled;
  object_->MarkVisualChange();
  if (ShouldBeActive() && !active_)
    Activate();
  else if (!ShouldBeActive() && active_)
    Deactivate();
}

bool Component::ShouldBeActive() const {
  return enabledSelf_ && object_->ActiveInHierarchy();
}

void Component::Activate() {
  if (!awoken_) {
    // Set before the call, so that Awake runs only once even if it switches the component off and
    // on again.
    awoken_ = true;
    Awake();
    if (!ShouldBeActive() || active_) return;  // Awake switched it off, or re-entered
  }
  active_ = true;
  GetScene().Register(this);
  OnEnable();
}

void Component::Deactivate() {
  // Cleared first, so that OnDisable cannot start a routine: StartRoutine refuses while this is
  // false.
  active_ = false;
  GetScene().Unregister(this);
  OnDisable();
  StopAllRoutines();
  subscriptions_.Clear();
}

void Component::RunStart() {
  if (started_) return;
  started_ = true;
  Start();
}

RoutineId Component::StartRoutine(Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  if (!active_) {  // routines end when their component is disabled, so none starts while it is
    h.destroy();
    return 0;
  }
  h.promise().scene = &GetScene();
  auto state = std::make_shared<RoutineState>(RoutineState{nextRoutineId_++, h});
  routines_.push_back(state);
  Resume(state);
  // Waiting until more than half have finished spreads the cost of the pass: of 5 entries, 3
  // finished trigger it, 2 do not.
  if (finishedRoutines_ > routines_.size() / 2) SweepFinishedRoutines();
  return state->id;
}

void Component::SweepFinishedRoutines() {
  if (finishedRoutines_ == 0) return;
  std::erase_if(routines_, [](const auto& state) { return state->finished; });
  finishedRoutines_ = 0;
}

void Component::StopRoutine(RoutineId id) {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i]->id != id || routines_[i]->finished) continue;
    auto state = routines_[i];
    routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(i));
    state->cancelled = true;
    // A running routine cannot lose its frame beneath it; Resume sees the cancelled flag and frees
    // it once control returns.
    if (!state->running) state->handle.destroy();
    return;
  }
}

void Component::StopAllRoutines() {
  auto stopping = std::move(routines_);
  routines_.clear();
  finishedRoutines_ = 0;
  for (auto& state : stopping) {
    if (state->finished) continue;
    state->cancelled = true;
    if (!state->running) state->handle.destroy();
  }
}

// Runs the routine to its next co_await. Returns false once it has finished or was stopped; the
// frame is freed here, after resume() returned, even when the routine stopped itself.
bool Component::Resume(const std::shared_ptr<RoutineState>& state) {
  auto keep = state;
  keep->running = true;
  // Stays None if the awaiter sets no kind, and StepRoutines then takes the routine as ready.
  keep->handle.promise().wait = Routine::promise_type::WaitKind::None;
  keep->handle.resume();
  keep->running = false;
  keep->suspendedFrame = object_->GetScene().FrameCount();
  if (keep->cancelled) {
    keep->handle.destroy();
    return false;
  }
  if (keep->handle.done()) {
    keep->handle.destroy();
    keep->finished = true;
    ++finishedRoutines_;
    return false;
  }
  return true;
}

void Component::StepRoutines() {
  if (routines_.empty()) return;
  const Scene& scene = GetScene();
  // A copy, since a resumed routine may start or stop others and so change the list.
  auto snapshot = routines_;
  using Kind = Routine::promise_type::WaitKind;
  for (auto& state : snapshot) {
    if (!active_) return;
    // A routine that suspended during this frame waits for a later one, even if its condition
    // already holds.
    if (state->cancelled || state->finished || state->suspendedFrame >= scene.FrameCount())
      continue;
    auto& p = state->handle.promise();
    bool ready = false;
    switch (p.wait) {
      case Kind::None:
      case Kind::Frame:
        ready = true;
        break;
      case Kind::Seconds:
        ready = scene.Time() >= p.resumeAt - 1e-9;
        break;
      case Kind::Until:
        ready = !p.checkCondition || p.checkCondition(p.condition);
        break;
      case Kind::UntilOrSeconds:
        ready =
            !p.checkCondition || p.checkCondition(p.condition) || scene.Time() >= p.resumeAt - 1e-9;
        break;
    }
    if (ready) Resume(state);
  }
  SweepFinishedRoutines();
}

}  // namespace vg
