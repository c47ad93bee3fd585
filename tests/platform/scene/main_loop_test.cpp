#include "platform/scene/main_loop.h"

#include <gtest/gtest.h>

#include <vector>

namespace vg {
namespace {

// The waiter advances a manual clock the way a real wait would take time.
TEST(MainLoop, WaitsBetweenFramesForWhatIsLeftOfTheFrame) {
  Scene scene;
  ManualClock clock;
  MainLoop loop(scene, clock);
  int frames = 0;
  std::vector<double> waits;
  loop.AddHook(LoopPhase::Network, [&] {
    clock.Advance(0.004);  // the frame's own work
    if (++frames == 4) loop.Quit();
  });
  loop.SetWaiter([&](double seconds) {
    waits.push_back(seconds);
    clock.Advance(seconds);
  });
  loop.Run(50);
  ASSERT_EQ(waits.size(), 3u);  // not after the frame that quit
  for (double w : waits) EXPECT_NEAR(w, 0.016, 1e-9);
}

TEST(MainLoop, InputEndingTheWaitStartsTheNextFrameAtOnce) {
  Scene scene;
  ManualClock clock;
  MainLoop loop(scene, clock);
  std::vector<double> starts;
  loop.AddHook(LoopPhase::PlatformEvents, [&] {
    starts.push_back(clock.Now());
    if (starts.size() == 3) loop.Quit();
  });
  loop.SetWaiter([&](double) { clock.Advance(0.010); });  // cut short after 10 of 20 ms
  loop.Run(50);
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[1] - starts[0], 0.010, 1e-9);
  EXPECT_NEAR(starts[2] - starts[1], 0.010, 1e-9);
}

}  // namespace
}  // namespace vg
