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
}

int MainLoop::Run(int framesPerSecond) {
  const double frame = 1.0 / std::max(1, framesPerSecond);
  // A frame woken early by input still leaves this much room, so that a flood of pointer motion
  // cannot run the loop faster than four times its rate.
  const double least = frame / 4;
  while (!quit_) {
    const double start = clock_.Now();
    RunFrame();
    if (quit_) break;
    double left = frame - (clock_.Now() - start);
    if (left <= 0) continue;
    if (waiter_) {
      waiter_(left);
      left = least - (clock_.Now() - start);
      if (left <= 0 || quit_) continue;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(left));
  }
  return exitCode_;
}

void MainLoop::Quit(int exitCode) {
  quit_ = true;
  exitCode_ = exitCode;
}

}  // namespace vg
