#include "platform/scene/main_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace vg {
namespace {

constexpr double PERIOD = 1.0 / 60;

// A loop on a manual clock: each frame takes `work(n)` seconds of the clock, and the waiter (when
// `waiter` is set) decides how the clock moves while it waits. Records when each frame began.
struct Paced {
  Scene scene;
  ManualClock clock;
  MainLoop loop{scene, clock};
  std::vector<double> starts;
  std::vector<double> waits;  // what each call of the waiter was given

  Paced(int frames, std::function<double(int)> work) {
    loop.AddHook(LoopPhase::PlatformEvents, [this, frames, work] {
      starts.push_back(clock.Now());
      clock.Advance(work(int(starts.size())));
      if (int(starts.size()) == frames) loop.Quit();
    });
  }
  void WaitExactly() {
    loop.SetWaiter([this](double seconds) {
      waits.push_back(seconds);
      clock.Advance(seconds);
      return WaitEnd::Deadline;
    });
  }
};

TEST(MainLoop, FramesStartOnTheCadenceToTheClocksPrecisionNotToWholeMilliseconds) {
  Paced p(6, [](int) { return 0.0043; });
  p.WaitExactly();
  p.loop.Run(60);
  ASSERT_EQ(p.starts.size(), 6u);
  for (std::size_t i = 0; i < p.starts.size(); ++i) EXPECT_NEAR(p.starts[i], i * PERIOD, 1e-9);
  ASSERT_EQ(p.waits.size(), 5u);  // none after the frame that quit
  for (double w : p.waits) EXPECT_NEAR(w, PERIOD - 0.0043, 1e-9);  // 12.367 ms, not 12 or 13
}

// What epoll_wait does with a timeout: rounded up to the next whole millisecond. The frames still
// keep the cadence: each starts less than a millisecond after its time, never later.
TEST(MainLoop, AWaitRoundedUpToWholeMillisecondsDoesNotPushTheFramesAfterItBack) {
  Paced p(30, [](int) { return 0.0043; });
  p.loop.SetWaiter([&p](double seconds) {
    p.clock.Advance(std::ceil(seconds * 1000 - 1e-9) / 1000);
    return WaitEnd::Deadline;
  });
  p.loop.Run(60);
  ASSERT_EQ(p.starts.size(), 30u);
  for (std::size_t i = 1; i < p.starts.size(); ++i) {
    EXPECT_GE(p.starts[i], i * PERIOD - 1e-9) << "frame " << i;
    EXPECT_LT(p.starts[i], i * PERIOD + 0.001) << "frame " << i;
  }
}

TEST(MainLoop, AFrameLongerThanAPeriodIsFollowedAtOnceAndTheCadenceStartsAgainFromThere) {
  // The third frame takes 40 ms: the fourth starts as it ends, then one period apart, no burst.
  Paced p(6, [](int n) { return n == 3 ? 0.040 : 0.002; });
  p.WaitExactly();
  p.loop.Run(60);
  ASSERT_EQ(p.starts.size(), 6u);
  const double fourth = 2 * PERIOD + 0.040;
  EXPECT_NEAR(p.starts[3], fourth, 1e-9);
  EXPECT_NEAR(p.starts[4], fourth + PERIOD, 1e-9);
  EXPECT_NEAR(p.starts[5], fourth + 2 * PERIOD, 1e-9);
}

TEST(MainLoop, RunsWithoutAWaiterOnTheSameCadence) {
  Scene scene;
  SteadyClock clock;
  MainLoop loop(scene, clock);
  int frames = 0;
  loop.AddHook(LoopPhase::Network, [&] {
    if (++frames == 3) loop.Quit();
  });
  const double start = clock.Now();
  loop.Run(100);
  EXPECT_GE(clock.Now() - start, 0.02);  // slept between the three frames
}

// The first frame takes 1 ms. The waiter's first call after it ends at `wakeAt` with `end`, having
// run a handler that changed the screen or not; later calls wait out what they are given.
struct EarlyCase {
  const char* name;
  WaitEnd end;
  bool visibleChange;
  double wakeAt;
  double secondFrameAt;
};

class MainLoopEarlyFrame : public testing::TestWithParam<EarlyCase> {};

TEST_P(MainLoopEarlyFrame, StartsAtOnceForInputOrAVisibleChangeButNotSoonerThanAQuarterPeriod) {
  const EarlyCase& c = GetParam();
  Paced p(2, [](int) { return 0.001; });
  GameObject& shown = p.scene.Root().AddChild("shown");
  bool woken = false;
  p.loop.SetWaiter([&](double seconds) {
    if (woken) {
      p.clock.Advance(seconds);
      return WaitEnd::Deadline;
    }
    woken = true;
    p.clock.Advance(c.wakeAt - p.clock.Now());
    if (c.visibleChange) shown.SetActive(false);
    return c.end;
  });
  p.loop.Run(60);
  ASSERT_EQ(p.starts.size(), 2u);
  EXPECT_NEAR(p.starts[1], c.secondFrameAt, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Wakes, MainLoopEarlyFrame,
    testing::Values(
        EarlyCase{"Input", WaitEnd::Input, false, 0.010, 0.010},
        EarlyCase{"InputTooSoon", WaitEnd::Input, false, 0.002, PERIOD / 4},
        EarlyCase{"ShownChange", WaitEnd::Network, true, 0.010, 0.010},
        EarlyCase{"ShownChangeTooSoon", WaitEnd::Network, true, 0.002, PERIOD / 4},
        EarlyCase{"NothingShownChanged", WaitEnd::Network, false, 0.010, PERIOD}),
    [](const testing::TestParamInfo<EarlyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vg

namespace vg {
namespace {

// A scene where nothing changes: after QUIET_FRAMES frames the loop lets frames go, one every
// IDLE_GAP, and input or any network work brings a frame at once and the full rate back.
struct Quiet : Paced {
  std::function<WaitEnd()> wake;  // how the waiter's next call ends early, once; null: it doesn't
  explicit Quiet(int frames) : Paced(frames, [](int) { return 0.001; }) {
    loop.SetWaiter([this](double seconds) {
      if (wake) {
        auto end = std::exchange(wake, nullptr)();
        clock.Advance(seconds / 2);
        return end;
      }
      clock.Advance(seconds);
      return WaitEnd::Deadline;
    });
  }
  double Gap(std::size_t frame) const { return starts[frame] - starts[frame - 1]; }
};

TEST(MainLoopIdle, ANothingChangingSceneGetsAFrameEveryIdleGapAfterHalfASecond) {
  Quiet q(MainLoop::QUIET_FRAMES + 5);
  q.loop.Run(60);
  ASSERT_EQ(q.starts.size(), std::size_t(MainLoop::QUIET_FRAMES + 5));
  EXPECT_NEAR(q.Gap(MainLoop::QUIET_FRAMES), PERIOD, 1e-9);
  for (int i = MainLoop::QUIET_FRAMES + 1; i < MainLoop::QUIET_FRAMES + 5; ++i)
    EXPECT_NEAR(q.Gap(std::size_t(i)), MainLoop::IDLE_GAP, 1e-9) << "frame " << i;
}

class Waits : public Component {
 public:
  std::function<Routine(Waits&)> body;
  double resumedAt = -1;

 protected:
  void Start() override { StartRoutine(body(*this)); }
};

TEST(MainLoopIdle, ARoutineWaitingForATimeGetsItsFrameOnTimeAndOneWaitingForAFrameKeepsTheRate) {
  for (const bool perFrame : {false, true}) {
    SCOPED_TRACE(perFrame ? "waiting for frames" : "waiting for a time");
    Quiet q(MainLoop::QUIET_FRAMES + 12);
    Waits& w = q.scene.Root().AddChild("waits").AddComponent<Waits>();
    w.body = [perFrame](Waits& self) -> Routine {
      if (perFrame) {
        for (;;) co_await NextFrame{};
      }
      co_await WaitSeconds{0.95f};
      self.resumedAt = self.GetScene().Time();
    };
    q.scene.Load();
    q.loop.Run(60);
    if (perFrame) {
      for (std::size_t i = 1; i < q.starts.size(); ++i) EXPECT_NEAR(q.Gap(i), PERIOD, 1e-9);
      continue;
    }
    EXPECT_GE(w.resumedAt, 0.95 - 1e-6);
    EXPECT_LT(w.resumedAt, 0.95 + PERIOD);  // not up to a whole idle gap late
  }
}

TEST(MainLoopIdle, InputOrAnyNetworkWorkBringsAFrameAtOnceAndTheFullRateBack) {
  struct Case {
    const char* name;
    WaitEnd end;
    bool visibleChange;
  };
  for (const Case& c : {Case{"input", WaitEnd::Input, false},
                        Case{"network work", WaitEnd::Network, false},
                        Case{"a visible change", WaitEnd::Network, true}}) {
    SCOPED_TRACE(c.name);
    Quiet q(MainLoop::QUIET_FRAMES + 4);
    GameObject& shown = q.scene.Root().AddChild("shown");
    const std::size_t woken = MainLoop::QUIET_FRAMES + 1;
    q.loop.AddHook(LoopPhase::Draw, [&] {
      if (q.starts.size() != woken) return;
      q.wake = [&] {
        if (c.visibleChange) shown.SetActive(!shown.ActiveSelf());
        return c.end;
      };
    });
    q.loop.Run(60);
    ASSERT_EQ(q.starts.size(), std::size_t(MainLoop::QUIET_FRAMES + 4));
    // Woken halfway through what was left of the gap after the frame's millisecond.
    EXPECT_NEAR(q.Gap(woken), 0.001 + (MainLoop::IDLE_GAP - 0.001) / 2, 1e-9);
    EXPECT_NEAR(q.Gap(woken + 1), PERIOD, 1e-9);
    EXPECT_NEAR(q.Gap(woken + 2), PERIOD, 1e-9);
  }
}

}  // namespace
}  // namespace vg
