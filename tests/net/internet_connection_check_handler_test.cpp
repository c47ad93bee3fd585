// The connectivity monitor on the real scene, with simulated reachability and pings timed by the
// scene's clock.
#include "net/internet_connection_check_handler.h"

#include "platform/device/network.h"
#include "tests/support/counted_interfaces.h"
#include "tests/support/probes.h"
#include "tests/support/scene_fixture.h"

namespace vg::testing {
namespace {

// Pings answer on the scene's time, so stepping the scene moves them on.
class SceneTime final : public Clock {
 public:
  explicit SceneTime(const std::unique_ptr<Scene>& scene) : scene_(scene) {}
  double Now() const override { return scene_ ? scene_->Time() : 0; }

 private:
  const std::unique_ptr<Scene>& scene_;
};

struct MonitorTest : SceneFixture {
  Network network;
  Network* monitored = &network;  // what the monitor is given
  SceneTime time{scene};
  PingService ping{&time};
  InternetConnectionCheckHandler* monitor = nullptr;
  PublicationCounter* disconnects = nullptr;
  PublicationCounter* reconnects = nullptr;

  MonitorTest() {
    network.Simulate(Reachability::ReachableViaLocalAreaNetwork);
    ping.SimulateFixed(10);
    Rebuild();
  }
  // The scene again, with the monitor on the simulated network and ping.
  void Rebuild() {
    scene.reset();
    StaticData::Reset();
    scene = std::make_unique<Scene>();
    WebRequests::Of(*scene).SetClient(web);
    SceneSettings settings;
    settings.connections = server.Factory();
    settings.host = &host;
    settings.lifecycle = &lifecycle;
    settings.network = monitored;
    settings.ping = &ping;
    refs = BuildScene(*scene, settings);
    monitor = refs.services->GetComponent<InternetConnectionCheckHandler>();
    auto& n = NetworkActionManager::Get();
    disconnects = &refs.services->AddComponent<PublicationCounter>(n.DisconnectSocketManually);
    reconnects = &refs.services->AddComponent<PublicationCounter>(n.ReconnectSocketManually);
  }
};

TEST_F(MonitorTest, WithoutANetworkThePanelStaysAndEveryFrameClosesTheSocket) {
  StartAsEnglishPlayer();
  ASSERT_NE(monitor, nullptr);
  EXPECT_TRUE(StaticData::isInternetConnected);
  network.Simulate(Reachability::NotReachable);
  Frames(1);
  EXPECT_TRUE(PanelShown(UIPanelEnum::InternetConnectionPanel));
  EXPECT_FALSE(StaticData::isInternetConnected);
  EXPECT_FALSE(server.Last().connected);
  const int before = disconnects->count;
  ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::BadNetworkConnectionPanel);
  Frames(5);
  EXPECT_EQ(disconnects->count, before + 5);
  EXPECT_FALSE(PanelShown(UIPanelEnum::BadNetworkConnectionPanel)) << "down within a frame";
  EXPECT_TRUE(PanelShown(UIPanelEnum::InternetConnectionPanel));
  EXPECT_EQ(reconnects->count, 0);
}

TEST_F(MonitorTest, TheNetworkComingBackReconnectsOnceAndHidesBothPanels) {
  StartAsEnglishPlayer();
  const std::size_t connections = server.connections.size();
  network.Simulate(Reachability::NotReachable);
  Frames(3);
  ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::BadNetworkConnectionPanel);
  network.Simulate(Reachability::ReachableViaCarrierDataNetwork);
  Frames(10);
  EXPECT_EQ(reconnects->count, 1);
  EXPECT_EQ(server.connections.size(), connections + 1) << "one new connection";
  EXPECT_EQ(server.Last().QueryValue("userid"), "host-u1");
  EXPECT_FALSE(server.Last().HasQueryKey("opponentid"));
  EXPECT_FALSE(PanelShown(UIPanelEnum::InternetConnectionPanel));
  EXPECT_FALSE(PanelShown(UIPanelEnum::BadNetworkConnectionPanel));
  EXPECT_TRUE(StaticData::isInternetConnected);
}

// The real reachability, on interfaces that count what is asked of the system: looked at every
// frame, read from the system only at a notification or when the last reading is stale.
TEST_F(MonitorTest, LooksAtTheReachabilityEveryFrameWithoutAskingTheSystemEveryFrame) {
  CountedInterfaces::Counts counts;
  Reachability state = Reachability::ReachableViaLocalAreaNetwork;
  bool notified = false;
  Network real(std::make_unique<CountedInterfaces>(&counts, &state, &notified), &time);
  monitored = &real;
  Rebuild();
  StartAsEnglishPlayer();
  const int readsAtStart = counts.reads;
  Frames(600);  // ten seconds
  EXPECT_LE(counts.reads - readsAtStart, 1);  // at most the safety net's, not one a frame
  EXPECT_FALSE(PanelShown(UIPanelEnum::InternetConnectionPanel));
  // The kernel reports the network gone: the next frame shows it.
  state = Reachability::NotReachable;
  notified = true;
  real.OnChange();
  Frames(1);
  EXPECT_TRUE(PanelShown(UIPanelEnum::InternetConnectionPanel));
  EXPECT_FALSE(StaticData::isInternetConnected);
  monitored = &network;
  Rebuild();  // the scene goes before the network it looks at
}

// A ping of 1.5 s against a time-out of 1 s: looked at first after 2 s it has come back; looked
// at after 0.5 s the routine gives up at 1 s. A ping that never comes back fails either way, and
// none of it touches the socket.
TEST_F(MonitorTest, APingCountsAsDoneOnlyIfItIsBackAtTheFirstLookOrWithinTheTimeOut) {
  struct Case {
    float checkDuration;
    int pingMs;  // -1: never answers
    bool badNetwork;
  };
  const Case cases[] = {{2, 1500, false}, {0.5f, 1500, true}, {0.5f, 800, false}, {2, -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.checkDuration) + " s, " + std::to_string(c.pingMs) + " ms");
    Rebuild();
    monitor->internetBandwidthCheckDuration = c.checkDuration;
    monitor->pingTimeout = 1000;
    if (c.pingMs < 0)
      ping.SimulateFail();
    else
      ping.SimulateFixed(c.pingMs);
    StartAsEnglishPlayer();
    server.Last().Connect();
    const int disconnectsBefore = disconnects->count;
    Seconds(2.2f);  // one whole check
    EXPECT_EQ(PanelShown(UIPanelEnum::BadNetworkConnectionPanel), c.badNetwork);
    EXPECT_TRUE(server.Last().connected);
    EXPECT_EQ(disconnects->count, disconnectsBefore);
  }
}

TEST_F(MonitorTest, TheRoutineNeverHidesTheBadNetworkPanelItself) {
  ping.SimulateFail();
  StartAsEnglishPlayer();
  Seconds(3.5f);
  ASSERT_TRUE(PanelShown(UIPanelEnum::BadNetworkConnectionPanel));
  ping.SimulateFixed(10);
  Seconds(5);
  EXPECT_TRUE(PanelShown(UIPanelEnum::BadNetworkConnectionPanel));
}

}  // namespace
}  // namespace vg::testing
