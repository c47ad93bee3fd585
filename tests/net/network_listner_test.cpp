/*
 * Delivers server events through the in-memory socket and checks which of them reach their
 * NetworkActionManager channel, where a probe records the payloads. An event has to pass several
 * gates: a registered name, a known own player (userConnect excepted), a fitting panel and, for
 * some events, a fitting player id in the payload. The fixture holds the state behind those gates
 * in the panel stub and StaticData. A probe has to be in place before the delivery it is meant to
 * record.
 */
#include "net/network_listner.h"

#include <algorithm>
#include <set>

#include "core/constants.h"
#include "core/static_data.h"
#include "tests/support/net_fixture.h"
#include "tests/support/panel_stub.h"
#include "tests/support/probes.h"

namespace vg::testing {
namespace {

struct ListenerTest : NetFixture {
  UserDataObject own;
  PartnerDataObject partner;
  BotPlayerDataObject bot;
  PanelStub& panels = services.AddComponent<PanelStub>();
  // The own player as "userConnect" makes it known; every event but that one waits for it.
  ListenerTest() {
    own.User_Id = "p1";
    partner.User_Id = "p2";
    bot.botUser_Id = "bot-7";
    // These point into the fixture itself, so a test can change an id in place, as with
    // own.User_Id, and the listener sees it at the next event.
    StaticData::userDataStaticObject = &own;
    StaticData::matchedPartnerStaticObject = &partner;
    StaticData::botPlayerStaticObject = &bot;
  }
  ~ListenerTest() override {
    // The statics outlive the fixture; without this they would point at destroyed members when the
    // next test begins.
    StaticData::userDataStaticObject = nullptr;
    StaticData::matchedPartnerStaticObject = nullptr;
    StaticData::botPlayerStaticObject = nullptr;
  }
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
  // Deliver returns true although nothing is passed on: it tells that the socket has a handler for
  // the name, not that the channel received the event.
  EXPECT_TRUE(server.Last().Deliver("GameOverAction", R"({"status":true})"));
  EXPECT_TRUE(server.Last().Deliver("playerExitRoomAction", R"({"status":true})"));
  EXPECT_TRUE(server.Last().Deliver("userConnect", R"({"user":[]})"));
  EXPECT_TRUE(over.received.empty());
  EXPECT_TRUE(exit.received.empty());
  EXPECT_EQ(connect.received, std::vector<std::string>{R"({"user":[]})"});
  own.User_Id = "p1";  // what the intake does with that event
  panels.Alone(UIPanelEnum::ResultGameplayRoundOverPanel);
  EXPECT_TRUE(server.Last().Deliver("GameOverAction", R"({"status":true})"));
  // A count of one, not two: the GameOverAction sent before the id was known was dropped, not held
  // back for later.
  EXPECT_EQ(over.received.size(), 1u);
}

TEST_F(ListenerTest, EveryServerEventReachesItsOwnChannelUnchanged) {
  Start(R"({"playerId":"p1"})");
  server.Last().Connect();
  std::set<std::string_view> names;
  // Three panels at once, so that each route finds one of its screens without a change of panel in
  // the loop.
  panels.shown = {UIPanelEnum::PairMatchingPanel, UIPanelEnum::GamePlayPanel,
                  UIPanelEnum::GameOverResultOnlineOpponentPlayerPanel};
  for (const ServerEventRoute& route : SERVER_EVENT_ROUTES) {
    names.insert(route.event);
    auto& probe = Probe(NetworkActionManager::Get().*route.channel);
    // One payload serves all routes: it names a known player at the top level, in playerData and
    // in chatData, since events keep the id in different places. Comparing the whole text also
    // shows that the Hindi answer is not altered.
    const std::string payload = R"({"event":")" + std::string(route.event) +
                                R"(","answer":"हाँ","playerId":"p1","playerData":{"playerId":"p2"},)"
                                R"("chatData":{"playerId":"p1"}})";
    EXPECT_TRUE(server.Last().Deliver(std::string(route.event), payload)) << route.event;
    EXPECT_EQ(probe.received, std::vector<std::string>{payload}) << route.event;
    probe.SetEnabled(false);
  }
  EXPECT_EQ(names.size(), 42u);  // no name routed twice
  EXPECT_EQ(SERVER_EVENT_ROUTES.front().event, RegisterEventsConstants::USER_CONNECT);
  EXPECT_EQ(SERVER_EVENT_ROUTES.back().event, RegisterEventsConstants::CHAT_GAME_RESUME_ACTION);
}

// The listener lets an event through only on the screens of its part of the session, and an event
// about a player only when it names the own player or the opponent of this session.
TEST_F(ListenerTest, AnEventOffItsScreensOrNamingNeitherPlayerIsIgnoredWithAWarning) {
  Start(R"({"playerId":"p1"})");
  server.Last().Connect();
  struct Case {
    const char* event;
    UIPanelEnum screen;
    const char* payload;
    bool bot;
    bool passes;
  };
  using P = UIPanelEnum;
  // The opponent depends on the bot flag: for emojiAnswerAction on the game panel, p2 passes
  // without it and fails with it, while bot-7 passes with it. The unknown p9 and a missing
  // playerId fail as well. turnAction and reciveChatMessage carry the id one level down, and an
  // empty id there counts as no player.
  const Case cases[] = {
      {"counterOverGameStartAction", P::PairMatchingPanel, R"({"status":true})", false, true},
      {"counterOverGameStartAction", P::GameOverResultOnlineOpponentPlayerPanel,
       R"({"status":true})", false, false},
      {"yourTikoraSymbolAction", P::ResultGameplayRoundOverPanel, "{}", false, true},
      {"yourTikoraSymbolAction", P::GameOverResultOnlineOpponentPlayerPanel, "{}", false, false},
      {"playAgainRequestRecivedAction", P::GameOverResultOnlineOpponentPlayerPanel,
       R"({"status":true,"playerId":"p2"})", false, true},
      {"playAgainRequestRecivedAction", P::GamePlayPanel, R"({"status":true,"playerId":"p2"})",
       false, false},
      {"playAgainRequestRecivedAction", P::GameOverResultOnlineOpponentBotPanel,
       R"({"status":true,"playerId":"p1"})", true, false},
      {"emojiAnswerAction", P::GamePlayPanel, R"({"status":true,"playerId":"p2"})", false, true},
      {"emojiAnswerAction", P::GamePlayPanel, R"({"status":true,"playerId":"p9"})", false, false},
      {"emojiAnswerAction", P::GamePlayPanel, R"({"status":true})", false, false},
      {"emojiAnswerAction", P::GamePlayPanel, R"({"status":true,"playerId":"bot-7"})", true, true},
      {"emojiAnswerAction", P::GamePlayPanel, R"({"status":true,"playerId":"p2"})", true, false},
      {"turnAction", P::GamePlayPanel, R"({"playerData":{"playerId":"p1"}})", false, true},
      {"turnAction", P::GamePlayPanel, R"({"playerData":{"playerId":""}})", false, false},
      {"reciveChatMessage", P::GamePlayPanel, R"({"chatData":{"playerId":"p3"}})", false, false},
      {"playerExitRoomAction", P::LoadingPanel, R"({"status":true,"playerId":"p2"})", false, true},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.event) + " on " + std::string(ToString(c.screen)) +
                             " " + c.payload;
    // The result is dereferenced directly, so an event named in cases must be in
    // SERVER_EVENT_ROUTES.
    const ServerEventRoute& route = *std::find_if(
        SERVER_EVENT_ROUTES.begin(), SERVER_EVENT_ROUTES.end(),
        [&c](const ServerEventRoute& r) { return r.event == c.event; });
    auto& probe = Probe(NetworkActionManager::Get().*route.channel);
    panels.Alone(c.screen);
    StaticData::isPlayingWithBot = c.bot;
    ::testing::internal::CaptureStderr();
    server.Last().Deliver(c.event, c.payload);
    const std::string warned = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(probe.received.size(), c.passes ? 1u : 0u) << what;
    // An ignored event must print its warning and nothing after it: the text is cut at the first
    // "; ignored" and must equal that part plus the ending. Without the ending, find gives npos,
    // the whole text is kept and the comparison fails.
    EXPECT_EQ(warned, c.passes ? "" : warned.substr(0, warned.find("; ignored")) + "; ignored\n")
        << what;
    EXPECT_EQ(warned.rfind("warning: [NetworkListner] " + std::string(c.event), 0) == 0,
              !c.passes)
        << what << ": " << warned;
    probe.SetEnabled(false);
  }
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
  // Two registrations on the same socket, yet the single delivery below must be recorded once, so
  // registering again must not add a second handler that fires.
  EXPECT_EQ(server.Last().registrations["userConnect"], 2);
  server.Last().Deliver("userConnect", "{}");
  EXPECT_EQ(probe.received.size(), 1u);

  NetworkActionManager::Get().DisconnectSocketManually.Publish();
  NetworkActionManager::Get().ReconnectSocketManually.Publish();
  server.Last().Connect();  // a new socket
  EXPECT_EQ(server.connections.size(), 2u);
  server.Last().Deliver("userConnect", "{}");
  // The probe listens on the channel, not on a socket, so it carries over; its second entry is the
  // new socket's one delivery.
  EXPECT_EQ(probe.received.size(), 2u);
}

}  // namespace
}  // namespace vg::testing
