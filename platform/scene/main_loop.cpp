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
  // A stalled process (debugger, suspended laptop) resumes with one long frame, not a burst. The
  // time the loop chose to sleep is not a stall: a routine due in five seconds of a quiet screen
  // sees its five seconds pass.
  const double longest = plannedWait_ + MAX_STALL_STEP;
  const float dt = lastFrame_ < 0 ? 0.f : static_cast<float>(std::min(now - lastFrame_, longest));
  lastFrame_ = now;
  plannedWait_ = 0;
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
    if (idle) due = std::max(start + period, NextWorkDue(start));
    plannedWait_ = due - start;
    woken = WaitForNextFrame(start, due, least, idle);
  }
  return exitCode_;
}

bool MainLoop::WaitForNextFrame(double start, double due, double least, bool idle) {
  bool woken = false;
  for (;;) {
    const double left = due - clock_.Now();
    if (left <= 0 || quit_) return woken;
    const double wait = std::min(left, LONGEST_WAIT);
    if (!waiter_) {
      std::this_thread::sleep_for(std::chrono::duration<double>(wait));
      continue;
    }
    const WaitEnd end = waiter_(wait);
    if (end == WaitEnd::Deadline) continue;
    woken = true;
    if (end == WaitEnd::Input || idle || scene_.VisualRevision() != shownRevision_)
      due = std::min(due, start + least);
  }
}

double MainLoop::NextWorkDue(double start) const {
  // The scene counts from the frame's own time, the rest from now.
  double due = start + scene_.NextWorkIn();
  const double now = clock_.Now();
  for (const WorkDue& work : workDue_) due = std::min(due, now + work());
  return due;
}

void MainLoop::Quit(int exitCode) {
  quit_ = true;
  exitCode_ = exitCode;
}

}  // namespace vg
