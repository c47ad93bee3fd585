/*
 * Checks when an interface watch asks the system for the network state and when it answers from
 * its cached reading. A counting fake stands in for the system: the fixture owns its counters, the
 * state it reports and its notification flag, and the tests change these between calls. A manual
 * clock ages the reading without real waiting. The last test uses the real system instead.
 */
#include "platform/device/interface_watch.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/device/network.h"
#include "tests/support/counted_interfaces.h"

namespace vg {
namespace {

using testing::CountedInterfaces;

struct WatchTest : ::testing::Test {
  CountedInterfaces::Counts counts;
  Reachability state = Reachability::ReachableViaLocalAreaNetwork;
  bool notified = false;
  ManualClock clock;

  // The watch keeps pointers into the fixture, so it must not outlive the test body. A descriptor
  // of -1 means that the system offers no notifications.
  std::unique_ptr<InterfaceWatch> Watch(int descriptor = 99) {
    return std::make_unique<InterfaceWatch>(
        std::make_unique<CountedInterfaces>(&counts, &state, &notified, descriptor), &clock);
  }
};

TEST_F(WatchTest, ReadingItEveryFrameAsksTheSystemOnlyWhenTheReadingIsStale) {
  for (const int descriptor : {99, -1}) {
    SCOPED_TRACE(descriptor < 0 ? "without notifications" : "with notifications");
    counts = {};
    auto watch = Watch(descriptor);
    // 3600 frames of 1/60 second make 60 seconds. Without notifications 30 reads mean one about
    // every two seconds; with them a reading is trusted far longer, and one refresh is enough.
    for (int frame = 0; frame < 60 * 60; ++frame) {  // a minute at 60 frames a second
      EXPECT_EQ(watch->Current(), Reachability::ReachableViaLocalAreaNetwork);
      clock.Advance(1.0 / 60);
    }
    // Once at the start, then once each time the last reading had grown old.
    EXPECT_EQ(counts.reads, descriptor < 0 ? 30 : 2);
    EXPECT_EQ(counts.drains, 0);
  }
}

TEST_F(WatchTest, ANotificationIsReadAtOnceAndOnlyAChangeReadsTheInterfacesAgain) {
  auto watch = Watch();
  state = Reachability::NotReachable;
  // The clock has not moved, so the reading is not stale either, and the changed state stays
  // unseen until a notification is drained.
  watch->OnReadable();  // woken with nothing waiting: the cached reading stands
  EXPECT_EQ(watch->Current(), Reachability::ReachableViaLocalAreaNetwork);
  notified = true;
  watch->OnReadable();
  EXPECT_EQ(watch->Current(), Reachability::NotReachable);
  EXPECT_EQ(counts.reads, 2);
  EXPECT_EQ(counts.drains, 2);
}

TEST_F(WatchTest, WithoutNotificationsTheStaleReadingStillFollowsTheSystem) {
  auto watch = Watch(/*descriptor=*/-1);
  EXPECT_EQ(watch->Descriptor(), -1);
  state = Reachability::NotReachable;
  watch->OnReadable();
  EXPECT_EQ(counts.drains, 0);
  // A reading exactly this old already counts as stale, so the next Current asks the system again.
  clock.Advance(InterfaceWatch::STALE_AFTER_SECONDS);
  EXPECT_EQ(watch->Current(), Reachability::NotReachable);
}

TEST(InterfaceWatchOnThisMachine, SubscribesToTheKernelAndReadsWhatTheSystemReports) {
  InterfaceWatch watch;
  EXPECT_GE(watch.Descriptor(), 0) << "no rtnetlink socket";
  // The machine's network state is not known beforehand, so the watch is compared with a direct
  // query instead of a fixed value.
  EXPECT_EQ(watch.Current(), Network::DesktopReachability());
  watch.OnReadable();  // nothing waiting: returns at once
}

}  // namespace
}  // namespace vg
