/*
 * Runs NetworkManager with the host-app bridge against an in-memory socket server, and checks
 * which connection it opens and which panels and warnings follow. In most tests Start loads the
 * services with a handshake text, server.Last() plays the server by calling Connect, Error or
 * Disconnect on the newest connection, and Frames moves the time on by 0.1 s a frame. Manual
 * disconnects and reconnects come in as NetworkActionManager events or as direct calls on the
 * manager. The two table tests build a fresh Scene and server for every row, so that no connection
 * or warning carries over from the row before.
 */
#include "net/network_manager.h"

#include "core/constants.h"
#include "tests/support/net_fixture.h"
#include "tests/support/probes.h"

namespace vg::testing {
namespace {

using ConnectQueryTest = NetFixture;

// The opponent id goes out only with the exact text "gamechallenge": "GameChallenge" falls back to
// matchfinding and loses its opponentid. A numeric playerId is sent as text, 42 as "42". A
// handshake without an id, or one that is not JSON, still connects, with an empty userid.
TEST_F(ConnectQueryTest, HandshakeDecidesTheQuery) {
  struct Case {
    const char* handshake;
    QueryParameters expected;
  };
  const Case cases[] = {
      {R"({"gametype":"gamechallenge","playerId":"p1","opponentId":"p2"})",
       {{"gametype", "gamechallenge"}, {"userid", "p1"}, {"opponentid", "p2"}}},
      {R"({"gametype":"gamechallenge","playerId":"p1"})",
       {{"gametype", "gamechallenge"}, {"userid", "p1"}}},
      {R"({"playerId":"p1"})", {{"gametype", "matchfinding"}, {"userid", "p1"}}},
      {R"({"gametype":"GameChallenge","playerId":"p1","opponentId":"p2"})",
       {{"gametype", "matchfinding"}, {"userid", "p1"}}},
      {R"({"gametype":"matchfinding","playerId":"p1","opponentId":"p2"})",
       {{"gametype", "matchfinding"}, {"userid", "p1"}}},
      {R"({"playerId":42})", {{"gametype", "matchfinding"}, {"userid", "42"}}},
      {"not json at all", {{"gametype", "matchfinding"}, {"userid", ""}}},
      {"{}", {{"gametype", "matchfinding"}, {"userid", ""}}},
  };
  for (const Case& c : cases) {
    // This value is static and outlives the row's Scene. The second row ends with gamechallenge,
    // and the third names no gametype and expects matchfinding, so it has to start from a known
    // value.
    StaticData::gameType = EnumGameType::matchfinding;
    InMemorySocketServer local;
    Scene s;
    GameObject& o = s.Root().AddChild("Services");
    auto& m = o.AddComponent<NetworkManager>();
    auto& h = o.AddComponent<GameInNativeAndroidManager>();
    // The factory and the host callback are set before Load, because the connection must already
    // exist after the single 16 ms tick below.
    m.connectionFactory = local.Factory();
    std::string text = c.handshake;
    h.getcustomerId = [&] { return text; };
    // SetGameType has no subscriber here (the coordinator serves it); mirror what it does.
    struct GameTypeSink : Component {
      void OnEnable() override { Subscribe<&GameTypeSink::Set>(ActionManager::Get().SetGameType); }
      void Set(EnumGameType t) { StaticData::gameType = t; }
    };
    o.AddComponent<GameTypeSink>();
    s.Load();
    s.Tick(0.016f);
    ASSERT_EQ(local.connections.size(), 1u) << c.handshake;
    // The whole query is compared, so a key too many fails just as a missing one does.
    EXPECT_EQ(local.Last().query, c.expected) << c.handshake;
    EXPECT_EQ(local.Last().endpoint, NetworkConstants::SocketEndpoint());
    EXPECT_EQ(local.Last().openCount, 1);
  }
}

// An empty text means that the host has no answer yet, unlike "{}", which connects with an empty
// userid. The first ask comes at the start, the second between 1.9 s and 2.1 s, and the third
// within the 20 frames after that, by 4.1 s.
TEST_F(ConnectQueryTest, EmptyHandshakeKeepsAskingEveryTwoSecondsThenConnects) {
  bool loadingShown = false;
  struct PanelProbe : Component {
    bool* shown;
    void OnEnable() override {
      Subscribe<&PanelProbe::On>(ActionManager::Get().OnEnableOneUIPanel);
    }
    // Or-ing keeps the flag set once the cover was asked for, whichever panel is requested
    // afterwards.
    void On(UIPanelEnum p) { *shown |= p == UIPanelEnum::LoadingPanel; }
  };
  // Added before Start, as the loading cover is asked for while the services start and a later
  // subscriber would miss it. On writes through this pointer, so it is set before anything can be
  // published.
  services.AddComponent<PanelProbe>().shown = &loadingShown;
  Start("");
  EXPECT_TRUE(loadingShown);
  EXPECT_EQ(hostAsked, 1);
  Frames(19);  // 1.9 s
  EXPECT_EQ(hostAsked, 1);
  Frames(2);
  EXPECT_EQ(hostAsked, 2);
  EXPECT_TRUE(server.connections.empty());
  // The host callback hands out the current text at the next ask, so the change has no effect
  // until the third one.
  handshake = R"({"playerId":"late"})";
  Frames(20);
  EXPECT_EQ(hostAsked, 3);
  ASSERT_EQ(server.connections.size(), 1u);
  EXPECT_EQ(server.Last().QueryValue("userid"), "late");
}

// The opponent id belongs to the first connection only. The handshake still names p2, but the
// second query carries just the two keys.
TEST_F(ConnectQueryTest, ReconnectAfterAChallengeSendsOnlyGametypeAndUserid) {
  StaticData::gameType = EnumGameType::gamechallenge;
  Start(R"({"gametype":"gamechallenge","playerId":"p1","opponentId":"p2"})");
  server.Last().Connect();
  NetworkActionManager::Get().DisconnectSocketManually.Publish();
  NetworkActionManager::Get().ReconnectSocketManually.Publish();
  ASSERT_EQ(server.connections.size(), 2u);
  EXPECT_EQ(server.Last().query,
            (QueryParameters{{"gametype", "gamechallenge"}, {"userid", "p1"}}));
}

// The handshake gives no id, so the reconnection has to fall back to User_Custom_Id, which is
// filled in only after the first connection was opened.
TEST_F(ConnectQueryTest, ReconnectWithoutAHandshakeIdUsesTheOwnRecordsCustomId) {
  Start("{}");
  user.User_Custom_Id = "custom-9";
  NetworkActionManager::Get().ReconnectSocketManually.Publish();
  EXPECT_EQ(server.Last().QueryValue("userid"), "custom-9");
  EXPECT_EQ(manager.ReturnOpwnPlayerCustomID(), "custom-9");
}

TEST_F(ConnectQueryTest, DisconnectTwiceOrBeforeAnyConnectionChangesNothing) {
  NetworkActionManager::Get().DisconnectSocketManually.Publish();  // nothing exists yet
  Start(R"({"playerId":"p1"})");
  server.Last().Connect();
  // Added after the early publish, so it counts only the two that follow: the first closes the
  // connection and resets the game data, and the second finds it closed and must not reset again.
  auto& resets = services.AddComponent<PublicationCounter>(
      ActionManager::Get().OnSocketDisconnectResetGameData);
  NetworkActionManager::Get().DisconnectSocketManually.Publish();
  NetworkActionManager::Get().DisconnectSocketManually.Publish();
  EXPECT_FALSE(server.Last().connected);
  EXPECT_EQ(resets.count, 1);
  EXPECT_EQ(server.connections.size(), 1u);
}

TEST_F(ConnectQueryTest, AReplacedConnectionNoLongerSpeaksForTheModule) {
  Start(R"({"playerId":"p1"})");
  // The reference is used after a second connection was added, so the server must keep old
  // connections at a fixed address.
  InMemorySocket& first = server.Last();
  first.Connect();
  NetworkActionManager::Get().ReconnectSocketManually.Publish();  // without closing first
  EXPECT_FALSE(first.connected);  // closed, so two connections never both reconnect
  auto& connects = services.AddComponent<PublicationCounter>(
      NetworkActionManager::Get().OnSuccessfulConnectionToServer);
  first.Connect();  // a late report from the old one
  EXPECT_EQ(connects.count, 0);
  server.Last().Connect();
  EXPECT_EQ(connects.count, 1);
}

// One event has to do both: call the host's exit once and leave the connection closed.
TEST_F(ConnectQueryTest, LeavingForTheHostCallsItThenCloses) {
  Start(R"({"playerId":"p1"})");
  server.Last().Connect();
  NetworkActionManager::Get().CallToInitiateGameToNativeAndroid.Publish();
  EXPECT_EQ(hostExits, 1);
  EXPECT_FALSE(server.Last().connected);
}

// Records which panels the connection manager asks to show and to hide.
struct PanelRequests : Component {
  // One entry for each request, in the order of publishing, so back() is the latest request.
  std::vector<std::string> log;
  void OnEnable() override {
    Subscribe<&PanelRequests::Shown>(ActionManager::Get().OnEnableOneUIPanel);
    Subscribe<&PanelRequests::Hidden>(ActionManager::Get().OnDisableOneUIPanel);
  }
  void Shown(UIPanelEnum p) { log.push_back("show " + std::string(ToString(p))); }
  void Hidden(UIPanelEnum p) { log.push_back("hide " + std::string(ToString(p))); }
};

// With nothing listening at the server's address the player would sit on the loading cover for
// ever, and a developer would see nothing without --verbose.
TEST_F(ConnectQueryTest, AServerThatCannotBeReachedIsSaidOnceAndShownAfterTenSeconds) {
  auto& panels = services.AddComponent<PanelRequests>();
  ::testing::internal::CaptureStderr();
  Start(R"({"playerId":"p1"})");
  // Three failures, one second apart, bring the time to 3 s. The exact comparison of the captured
  // text below shows that only the first of them was reported.
  for (int attempt = 0; attempt < 3; ++attempt) {
    server.Last().Error(SocketErrorCode::Internal, "connect: Connection refused");
    Frames(10);
  }
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "warning: [NetworkManager] cannot reach the game server at " +
                      NetworkConstants::GAME_SERVER_BASE_URL +
                      ": connect: Connection refused; retrying\n");
  EXPECT_EQ(panels.log, std::vector<std::string>{"show LoadingPanel"}) << "shown before 10 s";
  // The 30 frames above and these 71 make 10.1 s without a connection, just over the limit.
  Frames(71);  // 10.1 s
  EXPECT_EQ(panels.log.back(), "show ServerDisconnected");
  EXPECT_EQ(server.Last().closeCount, 0) << "the retries go on";

  // A success takes the panel away and also ends the outage, so the next failure counts as a new
  // one and is reported again.
  server.Last().Connect();
  EXPECT_EQ(panels.log.back(), "hide ServerDisconnected");
  // A later outage is said again, once.
  server.Last().Disconnect();
  ::testing::internal::CaptureStderr();
  server.Last().Error(SocketErrorCode::Internal, "connect time-out");
  server.Last().Error(SocketErrorCode::Internal, "connect time-out");
  said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("connect time-out; retrying"), std::string::npos) << said;
  // The first and the last match at the same place mean that the word occurs once, although two
  // errors were reported.
  EXPECT_EQ(said.find("retrying"), said.rfind("retrying")) << said;
}

TEST_F(ConnectQueryTest, TheHandshakesTokenGoesWithEveryConnectionAndNeverInTheQuery) {
  Start(R"({"playerId":"p1","token":"t.o.k"})");
  ASSERT_EQ(server.connections.size(), 1u);
  EXPECT_EQ(server.Last().token, "t.o.k");
  EXPECT_FALSE(server.Last().HasQueryKey("token"));
  EXPECT_EQ(ActionManager::Get().GetOwnPlayerAuthToken.AskOr(std::string{}), "t.o.k");
  manager.ManageDisconnectingSocket();
  manager.ManageReconnectingSocket();
  ASSERT_EQ(server.connections.size(), 2u);
  EXPECT_EQ(server.Last().token, "t.o.k") << "a reconnection carries it too";
}

TEST_F(ConnectQueryTest, WithoutATokenNoneIsSent) {
  Start(R"({"playerId":"p1"})");
  EXPECT_EQ(server.Last().token, "");
  // The fallback differs from the expected text, so the empty result must be a real answer and not
  // the fallback.
  EXPECT_EQ(ActionManager::Get().GetOwnPlayerAuthToken.AskOr(std::string{"unset"}), "");
}

// A refused connection is not tried again by the client: without a word the player would wait on
// the loading cover for ever.
TEST_F(ConnectQueryTest, ARefusedConnectionShowsTheRefusalAndSaysTheServersReason) {
  auto& panels = services.AddComponent<PanelRequests>();
  Start(R"({"playerId":"p1","token":"expired"})");
  ::testing::internal::CaptureStderr();
  // The error code decides the course: Custom is taken as the server's own refusal and gets its
  // panel at once, while Internal, used in the unreachable-server test, counts as a failed attempt
  // that is retried and shown only after 10 s.
  server.Last().Error(SocketErrorCode::Custom, "not signed in: the token has expired");
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said,
            "warning: [NetworkManager] the game server refused the connection: not signed in: the "
            "token has expired\n");
  EXPECT_EQ(panels.log.back(), "show ConnectionRefusedPanel");
  Frames(110);  // 11 s: the refusal stays the one status, no "reconnecting" over it
  EXPECT_EQ(panels.log.back(), "show ConnectionRefusedPanel");
  // A later connection that the server takes (the app came back with a fresh token) hides it.
  manager.ManageDisconnectingSocket();
  manager.ManageReconnectingSocket();
  server.Last().Connect();
  EXPECT_EQ(panels.log.back(), "hide ConnectionRefusedPanel");
}

// The connection succeeds at 5 s, before the limit of 10 s. The further 100 frames run to 15 s and
// show that the pending notice was dropped with the success.
TEST_F(ConnectQueryTest, AServerThatAnswersInTimeShowsNoPanel) {
  auto& panels = services.AddComponent<PanelRequests>();
  Start(R"({"playerId":"p1"})");
  Frames(50);
  server.Last().Connect();
  Frames(100);
  EXPECT_EQ(panels.log, std::vector<std::string>{"show LoadingPanel"});
}

TEST_F(ConnectQueryTest, AHandshakeThatIsNotAJsonObjectIsReadLenientlyWithAWarning) {
  struct Case {
    const char* handshake;
    const char* warning;  // nullptr: none
  };
  const Case cases[] = {
      {R"({"playerId":"p1"})", nullptr},
      {"playerId=p1",
       "the handshake from the host app is not JSON; read as an object without keys: playerId=p1"},
      {R"(["p1"])", "the handshake from the host app is JSON but not an object"},
  };
  for (const Case& c : cases) {
    InMemorySocketServer local;
    Scene s;
    GameObject& o = s.Root().AddChild("Services");
    auto& m = o.AddComponent<NetworkManager>();
    auto& h = o.AddComponent<GameInNativeAndroidManager>();
    m.connectionFactory = local.Factory();
    h.getcustomerId = [&] { return std::string(c.handshake); };
    ::testing::internal::CaptureStderr();
    s.Load();
    s.Tick(0.016f);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // A row without a warning must leave standard error empty, so a well-formed handshake causes
    // no output at all while loading and connecting.
    if (c.warning)
      EXPECT_NE(said.find(c.warning), std::string::npos) << said;
    else
      EXPECT_EQ(said, "");
    ASSERT_EQ(local.connections.size(), 1u) << "the lenient reading goes on: " << c.handshake;
  }
}

}  // namespace
}  // namespace vg::testing
