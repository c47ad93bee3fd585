/*
 * Runs coroutines on a component of a loaded scene and ticks with a chosen step, so the log shows
 * on which frame each wait ends. StartRoutine runs a body up to its first wait, and Scene::Tick
 * runs the rest. A routine is over when it returns, is stopped, or its component is disabled or
 * destroyed.
 */
#include "platform/scene/routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/scene.h"

namespace vg {
namespace {

using ::testing::ElementsAre;

struct Host : Component {
  explicit Host(std::vector<std::string>& out) : log(out) {}
  std::vector<std::string>& log;  // outlives the component
  bool flag = false;

  Routine Dots() {
    for (int i = 0;; ++i) {
      log.push_back("dot" + std::to_string(i));
      co_await WaitSeconds{0.15f};
    }
  }
  Routine Gate() {
    log.push_back("waiting");
    auto flagged = [this] { return flag; };
    co_await WaitUntil{flagged};
    log.push_back("through");
    co_await NextFrame{};
    log.push_back("next frame");
  }
  // Captures that own something must survive the wait and be released once.
  Routine HoldShared(std::weak_ptr<int>& observer) {
    auto shared = std::make_shared<int>(7);
    // Set before the first wait, so the caller's pointer is filled in when StartRoutine returns.
    observer = shared;
    auto ready = [shared, this] { return flag && *shared == 7; };
    co_await WaitUntil{ready};
    log.push_back("shared " + std::to_string(*shared) + " uses " +
                  std::to_string(shared.use_count()));
  }
  Routine HideSelf() {
    log.push_back("before");
    // The coroutine is running at this moment, so its frame can't be freed until it suspends
    // again.
    Object().SetActive(false);
    log.push_back("after");  // runs on to the next co_await, then ends
    co_await NextFrame{};
    log.push_back("never");
  }
  using Component::StartRoutine;
};

// Members are built in this order and destroyed in reverse, so the scene goes before the log its
// component writes to.
struct RoutineTest : ::testing::Test {
  std::vector<std::string> log;
  Scene scene;
  GameObject& obj = scene.Root().AddChild("Host");
  Host& host = obj.AddComponent<Host>(log);
  RoutineTest() { scene.Load(); }
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) scene.Tick(dt);
  }
};

TEST_F(RoutineTest, WaitSecondsResumesOnTheFirstFrameAtOrPastTheDeadline) {
  host.StartRoutine(host.Dots());
  EXPECT_THAT(host.log, ElementsAre("dot0"));  // runs at once up to its first wait
  Frames(7, 0.02f);                            // 0.14 s
  EXPECT_EQ(host.log.size(), 1u);
  Frames(1, 0.02f);  // 0.16 s
  EXPECT_THAT(host.log, ElementsAre("dot0", "dot1"));
  Frames(15, 0.02f);  // 0.46 s: dot2 at 0.32, dot3 at 0.48 not yet
  // Each wait counts from the frame that resumed the routine: 0.16 + 0.15 = 0.31, then 0.32 + 0.15
  // = 0.47. Counted from the previous deadline, dot3 would be due at 0.45 and already be here.
  EXPECT_EQ(host.log.size(), 3u);
}

TEST_F(RoutineTest, WaitUntilAndNextFrame) {
  host.StartRoutine(host.Gate());
  Frames(3, 0.1f);
  EXPECT_THAT(host.log, ElementsAre("waiting"));
  host.flag = true;
  Frames(1, 0.1f);
  EXPECT_THAT(host.log, ElementsAre("waiting", "through"));
  Frames(1, 0.1f);
  EXPECT_THAT(host.log, ElementsAre("waiting", "through", "next frame"));
  EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, AConditionsCapturesLiveUntilTheRoutineEnds) {
  std::weak_ptr<int> observer;
  host.StartRoutine(host.HoldShared(observer));
  Frames(2, 0.1f);
  EXPECT_FALSE(observer.expired());
  host.flag = true;
  Frames(1, 0.1f);
  EXPECT_THAT(host.log, ElementsAre("shared 7 uses 2"));  // the local and the condition's copy
  // The routine ran to its end in that tick, which released both owners.
  EXPECT_TRUE(observer.expired());
}

TEST_F(RoutineTest, DisablingTheComponentEndsEveryRoutineAndTheyDoNotComeBack) {
  host.StartRoutine(host.Dots());
  host.StartRoutine(host.Gate());
  obj.SetActive(false);
  EXPECT_EQ(host.RunningRoutineCount(), 0u);
  obj.SetActive(true);
  // Would let Gate through if it had survived; the second of ticks below would do the same for
  // Dots.
  host.flag = true;
  Frames(20, 0.05f);
  EXPECT_THAT(host.log, ElementsAre("dot0", "waiting"));
}

TEST_F(RoutineTest, RoutineThatDisablesItsOwnComponentRunsToItsNextWaitThenEnds) {
  host.StartRoutine(host.HideSelf());
  // Gives the routine a chance to come back, which it must not take.
  obj.SetActive(true);
  Frames(3, 0.05f);
  EXPECT_THAT(host.log, ElementsAre("before", "after"));
  EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatOne) {
  RoutineId dots = host.StartRoutine(host.Dots());
  host.StartRoutine(host.Gate());
  host.StopRoutine(dots);
  host.flag = true;
  // Half a second, long enough for further dots if Dots were still running.
  Frames(10, 0.05f);
  EXPECT_THAT(host.log, ElementsAre("dot0", "waiting", "through", "next frame"));
}

TEST_F(RoutineTest, AnInactiveComponentStartsNoRoutine) {
  obj.SetActive(false);
  EXPECT_EQ(host.StartRoutine(host.Dots()), 0u);
  // Calling Dots() only creates the routine; without a start, not even its first entry is logged.
  EXPECT_TRUE(host.log.empty());
}

TEST_F(RoutineTest, DestroyingTheObjectWithSuspendedRoutinesFreesThem) {
  host.StartRoutine(host.Dots());
  scene.Destroy(obj);
  Frames(2, 0.2f);
  // Read from the fixture, since the host has been freed by now.
  EXPECT_THAT(log, ElementsAre("dot0"));
}

}  // namespace
}  // namespace vg
