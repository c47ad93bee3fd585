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
#include <functional>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/scene.h"

namespace vg {

enum class LoopPhase { PlatformEvents, Network, Draw };

class MainLoop {
 public:
  MainLoop(Scene& scene, const Clock& clock) : scene_(scene), clock_(clock) {}

  // Hooks run in the order they were added within their phase.
  void AddHook(LoopPhase phase, std::function<void()> hook);
  // Waits at most `seconds` between two frames; returning early starts the next frame at once
  // (input is waiting). Without one, Run sleeps until the next frame is due.
  using Waiter = std::function<void(double seconds)>;
  void SetWaiter(Waiter waiter) { waiter_ = std::move(waiter); }

  // One frame, with the time elapsed since the previous one (the first frame counts 0).
  void RunFrame();
  // Frames until Quit, paced to framesPerSecond; returns the exit code.
  int Run(int framesPerSecond = 60);
  void Quit(int exitCode = 0);
  bool QuitRequested() const { return quit_; }

 private:
  Scene& scene_;
  const Clock& clock_;
  std::vector<std::function<void()>> platformHooks_, networkHooks_, drawHooks_;
  Waiter waiter_;
  double lastFrame_ = -1;
  bool quit_ = false;
  int exitCode_ = 0;
};

}  // namespace vg
