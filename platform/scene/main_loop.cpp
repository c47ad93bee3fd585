#include "platform/scene/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace vg {

void MainLoop::AddHook(LoopPhase phase, std::function<void()> hook) {
  switch (phase) {
    case LoopPhase::PlatformEvents:
      platformHooks_.push_back(std::move(hook));
      break;
    case LoopPhase::Network:
      networkHooks_.push_back(std::move(hook));
      break;
    case LoopPhase::Draw:
      drawHooks_.push_back(std::move(hook));
      break;
  }
}

void MainLoop::RunFrame() {
  const double now = clock_.Now();
  // A stalled process (debugger, suspended laptop) resumes with one long frame, not a burst.
  const float dt = lastFrame_ < 0 ? 0.f : static_cast<float>(std::min(now - lastFrame_, 0.25));
  lastFrame_ = now;
  for (auto& h : platformHooks_) h();
  for (auto& h : networkHooks_) h();
  scene_.Tick(dt);
  for (auto& h : drawHooks_) h();
  shownRevision_ = scene_.VisualRevision();
}

int MainLoop::Run(int framesPerSecond) {
  const double period = 1.0 / std::max(1, framesPerSecond);
  const double least = period / 4;
  double due = clock_.Now();
  bool woken = false;
  while (!quit_) {
    const double start = clock_.Now();
    const std::uint64_t before = shownRevision_;
    RunFrame();
    if (quit_) break;
    quietFrames_ = woken || scene_.VisualRevision() != before ? 0 : quietFrames_ + 1;
    // On time or a little late, the cadence holds; a frame started early, or one that came so late
    // that a whole period was lost, starts it again.
    const bool onCadence = start >= due && start - due < period;
    due = (onCadence ? due : start) + period;
    const bool idle = quietFrames_ >= QUIET_FRAMES;
    if (idle) due = start + std::clamp(scene_.NextWorkIn(), period, IDLE_GAP);
    woken = WaitForNextFrame(start, due, least, idle);
  }
  return exitCode_;
}

bool MainLoop::WaitForNextFrame(double start, double due, double least, bool idle) {
  bool woken = false;
  for (;;) {
    const double left = due - clock_.Now();
    if (left <= 0 || quit_) return woken;
    if (!waiter_) {
      std::this_thread::sleep_for(std::chrono::duration<double>(left));
      continue;
    }
    const WaitEnd end = waiter_(left);
    if (end == WaitEnd::Deadline) continue;
    woken = true;
    if (end == WaitEnd::Input || idle || scene_.VisualRevision() != shownRevision_)
      due = std::min(due, start + least);
  }
}

void MainLoop::Quit(int exitCode) {
  quit_ = true;
  exitCode_ = exitCode;
}

}  // namespace vg
