#include "net/network_listner.h"

#include <set>

#include "core/constants.h"
#include "core/static_data.h"
#include "tests/support/net_fixture.h"
#include "tests/support/probes.h"

namespace vg::testing {
namespace {

struct ListenerTest : NetFixture {
  UserDataObject own;
  // The own player as "userConnect" makes it known; every event but that one waits for it.
  ListenerTest() {
    own.User_Id = "p1";
    StaticData::userDataStaticObject = &own;
  }
  ~ListenerTest() override { StaticData::userDataStaticObject = nullptr; }
  ServerEventRecorder& Probe(HubChannel<NetworkActionManager::ServerEvent>& channel) {
    return services.AddComponent<ServerEventRecorder>(channel);
  }
};

TEST_F(ListenerTest, BeforeTheOwnPlayerIsKnownOnlyUserConnectGoesThrough) {
  own.User_Id.clear();
  Start(R"({"playerId":"p1"})");
  server.Last().Connect();
  auto& connect = Probe(NetworkActionManager::Get().UserConnectData);
  auto& over = Probe(NetworkActionManager::Get().OnGameOverResult);
  auto& exit = Probe(NetworkActionManager::Get().OnPlayerExitFromGameRoundRoom);
  EXPECT_TRUE(server.Last().Deliver("GameOverAction", R"({"status":true})"));
  EXPECT_TRUE(server.Last().Deliver("playerExitRoomAction", R"({"status":true})"));
  EXPECT_TRUE(server.Last().Deliver("userConnect", R"({"user":[]})"));
  EXPECT_TRUE(over.received.empty());
  EXPECT_TRUE(exit.received.empty());
  EXPECT_EQ(connect.received, std::vector<std::string>{R"({"user":[]})"});
  own.User_Id = "p1";  // what the intake does with that event
  EXPECT_TRUE(server.Last().Deliver("GameOverAction", R"({"status":true})"));
  EXPECT_EQ(over.received.size(), 1u);
}

TEST_F(ListenerTest, EveryServerEventReachesItsOwnChannelUnchanged) {
  Start(R"({"playerId":"p1"})");
  server.Last().Connect();
  std::set<std::string_view> names;
  for (const ServerEventRoute& route : SERVER_EVENT_ROUTES) {
    names.insert(route.event);
    auto& probe = Probe(NetworkActionManager::Get().*route.channel);
    const std::string payload = R"({"event":")" + std::string(route.event) + R"(","answer":"हाँ"})";
    EXPECT_TRUE(server.Last().Deliver(std::string(route.event), payload)) << route.event;
    EXPECT_EQ(probe.received, std::vector<std::string>{payload}) << route.event;
    probe.SetEnabled(false);
  }
  EXPECT_EQ(names.size(), 42u);  // no name routed twice
  EXPECT_EQ(SERVER_EVENT_ROUTES.front().event, RegisterEventsConstants::USER_CONNECT);
  EXPECT_EQ(SERVER_EVENT_ROUTES.back().event, RegisterEventsConstants::CHAT_GAME_RESUME_ACTION);
}

TEST_F(ListenerTest, NamesMatchExactlyAndEventsWithoutAConsumerAreDropped) {
  Start(R"({"playerId":"p1"})");
  server.Last().Connect();
  auto& probe = Probe(NetworkActionManager::Get().UserConnectData);
  EXPECT_FALSE(server.Last().Deliver("UserConnect", "{}"));
  EXPECT_TRUE(
      server.Last().Deliver("partnerSearchingTimerAction", R"({"timer":3})"));  // nobody listens
  EXPECT_TRUE(server.Last().Deliver("delayBetweenTwoGameAction", "{}"));
  EXPECT_TRUE(probe.received.empty());
}

TEST_F(ListenerTest, EachEventIsHandledOnceAfterReconnections) {
  Start(R"({"playerId":"p1"})");
  auto& probe = Probe(NetworkActionManager::Get().UserConnectData);
  server.Last().Connect();
  server.Last().Disconnect();
  server.Last().Connect();  // the client reconnected by itself: a second connect, same socket
  EXPECT_EQ(server.Last().registrations["userConnect"], 2);
  server.Last().Deliver("userConnect", "{}");
  EXPECT_EQ(probe.received.size(), 1u);

  NetworkActionManager::Get().DisconnectSocketManually.Publish();
  NetworkActionManager::Get().ReconnectSocketManually.Publish();
  server.Last().Connect();  // a new socket
  EXPECT_EQ(server.connections.size(), 2u);
  server.Last().Deliver("userConnect", "{}");
  EXPECT_EQ(probe.received.size(), 2u);
}

}  // namespace
}  // namespace vg::testing
