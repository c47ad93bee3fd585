#include "platform/scene/main_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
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

// A scene where nothing changes: after QUIET_FRAMES frames the loop lets frames go until the
// earliest work is due, and input or any network work brings a frame at once and the full rate back.
struct Quiet : Paced {
  std::function<WaitEnd()> wake;  // how the waiter's next call ends early, once; null: it doesn't
  std::vector<double> asked;      // when, on the clock, each call of the waiter came
  explicit Quiet(int frames) : Paced(frames, [](int) { return 0.001; }) {
    loop.SetWaiter([this](double seconds) {
      asked.push_back(clock.Now());
      waits.push_back(seconds);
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
  // What the waiter was asked between the start of `frame` and the next frame.
  std::vector<double> WaitsAfter(std::size_t frame) const {
    std::vector<double> out;
    for (std::size_t i = 0; i < asked.size(); ++i)
      if (asked[i] > starts[frame] && (frame + 1 >= starts.size() || asked[i] < starts[frame + 1]))
        out.push_back(waits[i]);
    return out;
  }
};

class Waits : public Component {
 public:
  std::function<Routine(Waits&)> body;
  double resumedAt = -1;

 protected:
  void Start() override { StartRoutine(body(*this)); }
};

// The quiet loop's next frame comes when the earliest work falls due, the scene's own or another's
// (AddWorkDue), and the sleep until then is one wait for all of it: no shorter wait, no frame
// between. A routine's seconds pass in full over that sleep, though it is longer than a stall.
TEST(MainLoopIdle, AQuietLoopSleepsInOneWaitUntilTheEarliestWorkIsDue) {
  constexpr double NONE = -1;
  struct Case {
    const char* name;
    double routine;  // a routine started on the first frame waits this long (scene seconds)
    double other;    // work outside the scene falls due at this time on the clock
    double frameAt;  // when the first frame after the quiet ones is to start, on the clock
  };
  for (const Case& c : {Case{"a routine five seconds away", 5, NONE, 5},
                        Case{"work outside the scene before the routine", 7, 2.5, 2.5},
                        Case{"the routine before work outside the scene", 3, 9, 3},
                        Case{"work outside the scene alone", NONE, 4, 4}}) {
    SCOPED_TRACE(c.name);
    Quiet q(1000);
    // Ends the run on the first frame after the quiet ones.
    q.loop.AddHook(LoopPhase::PlatformEvents, [&q] {
      if (q.clock.Now() > 1.0) q.loop.Quit();
    });
    q.loop.AddWorkDue([&q, &c] {
      return c.other == NONE ? std::numeric_limits<double>::infinity() : c.other - q.clock.Now();
    });
    Waits& w = q.scene.Root().AddChild("waits").AddComponent<Waits>();
    w.body = [&c](Waits& self) -> Routine {
      if (c.routine == NONE) co_return;
      co_await WaitSeconds{float(c.routine)};
      self.resumedAt = self.GetScene().Time();
    };
    q.scene.Load();
    q.loop.Run(60);
    const std::size_t last = q.starts.size() - 1;
    ASSERT_GE(last, std::size_t(MainLoop::QUIET_FRAMES));
    // Scene time adds up frames' steps in single precision.
    EXPECT_NEAR(q.starts[last], c.frameAt, 1e-6);
    const std::vector<double> waits = q.WaitsAfter(last - 1);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_NEAR(waits[0], c.frameAt - q.starts[last - 1] - 0.001, 1e-6);
    if (c.routine != NONE && c.routine <= c.frameAt) {
      EXPECT_NEAR(w.resumedAt, c.routine, 1e-6);
    }
  }
}

TEST(MainLoopIdle, WithNothingDueTheLoopWaitsWithoutFramesUntilInputComes) {
  Quiet q(MainLoop::QUIET_FRAMES + 3);
  int idleWaits = 0;
  q.loop.SetWaiter([&](double seconds) {
    q.waits.push_back(seconds);
    q.asked.push_back(q.clock.Now());
    if (seconds < PERIOD) {  // the busy frames' cadence
      q.clock.Advance(seconds);
      return WaitEnd::Deadline;
    }
    q.clock.Advance(++idleWaits < 4 ? seconds : 0.5);
    return idleWaits < 4 ? WaitEnd::Deadline : WaitEnd::Input;
  });
  q.loop.Run(60);
  ASSERT_EQ(q.starts.size(), std::size_t(MainLoop::QUIET_FRAMES + 3));
  const std::size_t woken = MainLoop::QUIET_FRAMES + 1;
  EXPECT_EQ(q.WaitsAfter(woken - 1), (std::vector<double>(4, MainLoop::LONGEST_WAIT)));
  EXPECT_NEAR(q.Gap(woken), 0.001 + 3 * MainLoop::LONGEST_WAIT + 0.5, 1e-6);
  EXPECT_NEAR(q.Gap(woken + 1), PERIOD, 1e-9);  // the full rate is back
}

TEST(MainLoopIdle, ARoutineWaitingForAFrameKeepsTheRate) {
  Quiet q(MainLoop::QUIET_FRAMES + 12);
  Waits& w = q.scene.Root().AddChild("waits").AddComponent<Waits>();
  w.body = [](Waits&) -> Routine {
    for (;;) co_await NextFrame{};
  };
  q.scene.Load();
  q.loop.Run(60);
  for (std::size_t i = 1; i < q.starts.size(); ++i) EXPECT_NEAR(q.Gap(i), PERIOD, 1e-9);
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
    // Woken halfway through the quiet loop's first wait, as long as one wait goes: nothing is due.
    EXPECT_NEAR(q.Gap(woken), 0.001 + MainLoop::LONGEST_WAIT / 2, 1e-9);
    EXPECT_NEAR(q.Gap(woken + 1), PERIOD, 1e-9);
    EXPECT_NEAR(q.Gap(woken + 2), PERIOD, 1e-9);
  }
}

}  // namespace
}  // namespace vg
