#pragma once
// The frame loop. One thread, no locks; each frame, in this order:
//   1. platform events (input, window and app-lifecycle events)   hooks of
//   LoopPhase::PlatformEvents
//   2. network polling (sockets, HTTP): whatever is ready and was not   LoopPhase::Network
//      already handled in the wait before this frame
//   3. fixed updates, updates, routines, tweens                        Scene::Tick
//   4. deferred destruction                                            Scene::Tick
//   5. drawing (the hook decides whether anything changed)             LoopPhase::Draw
// Between frames Run does not sleep blindly: the waiter, when there is one, waits for the network
// and input together until the next frame is due, running network handlers the moment they are
// ready, so a server event is handled when it arrives and what its handler sends leaves at once.
// Headless runs the same loop; there is simply no draw hook.
//
// Frames start on a fixed cadence (1/60 s), kept to the clock's precision: the next frame is due
// one period after the last one was, so a wait that wakes a little late does not push every later
// frame back. A frame that ran longer than a period is followed at once, and the cadence starts
// again from there instead of catching up with a burst. Two things start a frame before it is due:
// input, and a network handler that changed what is on the screen; either way no sooner than a
// quarter period after the last frame began, so that a flood of events or pointer motion cannot run
// the loop faster than four times its rate.
//
// While nothing happens the loop lets frames go: once half a second has passed without a visible
// change, input or network work, and the scene knows of nothing due sooner (Scene::NextWorkIn:
// no tween, no routine waiting for a frame or a condition), the next frame comes when the earliest
// work is due, the scene's (a routine waiting for a time) or another's (AddWorkDue), or at once for
// input or any network work (whose handlers may have changed what a component looks at in its
// Update), which brings the full rate back. With nothing due the loop sleeps until one of those
// comes: what changes the screen by time alone changes it every frame and so is never quiet, and
// what an Update waits for arrives as input or network work.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/scene.h"

namespace vg {

enum class LoopPhase { PlatformEvents, Network, Draw };

// Why a wait between frames returned.
enum class WaitEnd {
  Deadline,  // its time was up (or there was nothing to wait for)
  Input,     // input is waiting
  Network,   // network handlers ran; there may be time left
};

class MainLoop {
 public:
  // Frames without a visible change, input or network work before the loop lets frames go.
  static constexpr int QUIET_FRAMES = 30;
  // The longest one call of the waiter is asked to wait; a wait that ends there with nothing due
  // waits again, without a frame.
  static constexpr double LONGEST_WAIT = 60;
  // The most a frame's step goes beyond the wait the loop planned before it: a stalled process
  // resumes with one long frame, not a burst.
  static constexpr double MAX_STALL_STEP = 0.25;

  MainLoop(Scene& scene, const Clock& clock) : scene_(scene), clock_(clock) {}

  // Hooks run in the order they were added within their phase.
  void AddHook(LoopPhase phase, std::function<void()> hook);
  // Waits at most `seconds` between two frames and says why it returned; Run calls it again for
  // what is left when it returns early and no frame is to start yet. Without one, Run sleeps until
  // the next frame is due.
  using Waiter = std::function<WaitEnd(double seconds)>;
  void SetWaiter(Waiter waiter) { waiter_ = std::move(waiter); }
  // Work outside the scene that falls due at a time (a scripted wait, a reading that grows old):
  // the seconds until it wants a frame, infinity while it wants none. Asked after each quiet frame.
  using WorkDue = std::function<double()>;
  void AddWorkDue(WorkDue secondsUntilDue) { workDue_.push_back(std::move(secondsUntilDue)); }

  // One frame, with the time elapsed since the previous one (the first frame counts 0).
  void RunFrame();
  // Frames until Quit, paced to framesPerSecond; returns the exit code.
  int Run(int framesPerSecond = 60);
  void Quit(int exitCode = 0);
  bool QuitRequested() const { return quit_; }

 private:
  // Waits until `due`, or less when input or a visible change (any network work when `idle`) ask
  // for a frame earlier; the last frame began at `start`. True when input or the network woke it.
  bool WaitForNextFrame(double start, double due, double least, bool idle);
  // When the earliest work the scene or another knows of falls due, on the clock; the frame that
  // just ran began at `start`.
  double NextWorkDue(double start) const;

  Scene& scene_;
  const Clock& clock_;
  std::vector<std::function<void()>> platformHooks_, networkHooks_, drawHooks_;
  Waiter waiter_;
  std::vector<WorkDue> workDue_;
  double lastFrame_ = -1;
  double plannedWait_ = 0;  // from the last frame's start to when the loop meant the next to start
  std::uint64_t shownRevision_ = 0;  // the scene's visual revision after the last frame
  int quietFrames_ = 0;
  bool quit_ = false;
  int exitCode_ = 0;
};

}  // namespace vg
