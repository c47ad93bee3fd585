// The connection manager, listener and emitter on a headless scene, against the npm socket.io
// server: the connect query of each kind of session, and every client message as the server
// receives it.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include <thread>

#include "core/action_manager.h"
#include "core/constants.h"
#include "core/network_action_manager.h"
#include "core/static_data.h"
#include "net/game_in_native_android_manager.h"
#include "net/network_emitter.h"
#include "net/network_listner.h"
#include "net/network_manager.h"
#include "net/socket_io_connection.h"
#include "platform/json/json.h"
#include "platform/scene/scene.h"
#include "tests/protocol/peer.h"
#include "tests/support/probes.h"

namespace vg::test {
namespace {

// Mirrors what the coordinator does with SetGameType, which it serves in the real scene.
struct GameTypeSink : Component {
  void OnEnable() override { Subscribe<&GameTypeSink::Set>(ActionManager::Get().SetGameType); }
  void Set(EnumGameType t) { StaticData::gameType = t; }
};

// Member order matters here. `io` comes first and so is destroyed last, and `server` is up before
// the constructor body needs its port. `services` and the component references below it point into
// the scene built here, so a test that replaces `scene` must not use them afterwards.
struct ConnectedModule : ::testing::Test {
  boost::asio::io_context io;
  NodeServer server;
  UserDataObject user;
  std::string handshake;
  std::unique_ptr<Scene> scene = std::make_unique<Scene>();
  GameObject& services = scene->Root().AddChild("Services");
  NetworkManager& manager = services.AddComponent<NetworkManager>();
  GameInNativeAndroidManager& host = services.AddComponent<GameInNativeAndroidManager>();
  NetworkListner& listener = services.AddComponent<NetworkListner>();
  NetworkEmitter& emitter = services.AddComponent<NetworkEmitter>();

  // StaticData is process-wide, so it is reset before this fixture's user object is stored in it;
  // the other order could undo the assignment. Nothing connects yet: components are only wired up
  // here, and Load starts the scene once the test has chosen its handshake.
  ConnectedModule() {
    StaticData::Reset();
    StaticData::userDataStaticObject = &user;
    NetworkConstants::GAME_SERVER_BASE_URL = "http://127.0.0.1:" + std::to_string(server.port);
    manager.connectionFactory = SocketIoConnectionFactory(io, {});
    // Reads `handshake` when called, not when assigned, so the text that Load stores later is the
    // one the host returns.
    host.getcustomerId = [this] { return handshake; };
    listener.networkManager = &manager;
    emitter.networkManager = &manager;
    services.AddComponent<GameTypeSink>();
  }
  // The scene goes first, while the io_context, server, user and handshake that its components use
  // are still alive. StaticData is reset after that because it was given the address of `user`,
  // which dies with this fixture.
  ~ConnectedModule() override {
    scene.reset();
    StaticData::Reset();
  }

  // Frames of the main loop (network poll, then the scene) until `done` or 10 s.
  bool Frames(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < end) {
      PollNetwork(io);
      // Each frame advances scene time by a fixed 16 ms but sleeps only 2 ms, so scene time can
      // run up to about eight times faster than the clock. The 10 s limit is real time.
      scene->Tick(0.016f);
      // Tested after the poll and the tick, so at least one frame runs even if the condition
      // already holds.
      if (done()) return true;
      std::this_thread::sleep_for(2ms);
    }
    return false;
  }
  // The rest of the server's next output line that starts with prefix, running frames meanwhile.
  std::optional<std::string> ServerSays(const std::string& prefix) {
    std::optional<std::string> found;
    Frames([&] {
      // Drains the lines that are ready, dropping those with another prefix, and stops at the
      // first match so later lines stay buffered in the peer. Successive calls must therefore ask
      // for lines in the order the server prints them. The optional converts to true even when
      // nothing follows the prefix.
      while (auto line = server.peer.ReadLine(1ms))
        if (line->rfind(prefix, 0) == 0) return bool(found = line->substr(prefix.size()));
      return false;
    });
    return found;
  }
  // The text is stored before the scene loads, so it is in place whenever a component asks the
  // host for it.
  void Load(std::string text) {
    handshake = std::move(text);
    scene->Load();
  }
};

TEST_F(ConnectedModule, ConnectQueryOfEachKindOfSession) {
  struct Case {
    const char* handshake;
    const char* query;  // as the server parsed it
  };
  // An opponent is sent only for a challenge that names one. The type is matched case-sensitively:
  // "GameChallenge" falls back to matchfinding and its opponentId is left out. The last row has no
  // type at all, and its id shows that &, = and a space survive the URL.
  const Case cases[] = {
      {R"({"gametype":"gamechallenge","playerId":"p1","opponentId":"p2"})",
       R"({"gametype":"gamechallenge","userid":"p1","opponentid":"p2"})"},
      {R"({"gametype":"gamechallenge","playerId":"p1"})",
       R"({"gametype":"gamechallenge","userid":"p1"})"},
      {R"({"gametype":"GameChallenge","playerId":"p1","opponentId":"p2"})",
       R"({"gametype":"matchfinding","userid":"p1"})"},
      {R"({"playerId":"a&b=c d"})", R"({"gametype":"matchfinding","userid":"a&b=c d"})"},
  };
  for (const Case& c : cases) {
    // The game type outlives a scene, so without this the "GameChallenge" row would start from the
    // gamechallenge left by the row before it and could not show the fallback.
    StaticData::gameType = EnumGameType::matchfinding;
    handshake = c.handshake;
    scene = std::make_unique<Scene>();  // a fresh module for each session
    GameObject& o = scene->Root().AddChild("Services");
    auto& m = o.AddComponent<NetworkManager>();
    m.connectionFactory = SocketIoConnectionFactory(io, {});
    o.AddComponent<GameInNativeAndroidManager>().getcustomerId = [this] { return handshake; };
    o.AddComponent<GameTypeSink>();
    scene->Load();
    EXPECT_EQ(ServerSays("CONNECTION ").value_or("<none>"), c.query) << c.handshake;
  }
}

// AUTH is asked for before CONNECTION because ServerSays throws away the lines it skips. The
// second check also shows that the token stays out of the query.
TEST_F(ConnectedModule, TheHandshakesTokenIsTheAuthPayloadOfTheConnect) {
  Load(R"({"playerId":"p1","token":"h.p.s"})");
  EXPECT_EQ(ServerSays("AUTH ").value_or("<none>"), R"({"token":"h.p.s"})");
  EXPECT_EQ(ServerSays("CONNECTION ").value_or("<none>"), R"({"gametype":"matchfinding","userid":"p1"})");
}

TEST_F(ConnectedModule, AReconnectAfterAChallengeAsksOnlyForTheOwnPlayer) {
  Load(R"({"gametype":"gamechallenge","playerId":"p1","opponentId":"p2"})");
  // Consumes the first connection's line, so the check at the end can only be met by the
  // reconnect. There the game type is still gamechallenge, but opponentid is gone.
  ASSERT_TRUE(ServerSays("CONNECTION "));
  NetworkActionManager::Get().DisconnectSocketManually.Publish();
  NetworkActionManager::Get().ReconnectSocketManually.Publish();
  EXPECT_EQ(ServerSays("CONNECTION ").value_or("<none>"),
            R"({"gametype":"gamechallenge","userid":"p1"})");
}

TEST_F(ConnectedModule, EveryClientMessageAsTheServerReceivesIt) {
  user.User_Id = "u7";
  // With Hindi selected, the `true` published for the yes-or-no answer is expected on the wire as
  // "हाँ".
  user.selectedLanguage = EnumSelectedLanguage::Hindi;
  Load(R"({"playerId":"u7"})");
  // The emitter's socket may still be null in the first frames, hence the null test before
  // IsConnected. Publishing starts only once the connection is up.
  ASSERT_TRUE(Frames([&] { return emitter.socket && emitter.socket->IsConnected(); }));
  using N = NetworkActionManager;
  struct Row {
    std::function<void(N&)> publish;
    // Copied to StaticData::isPlayingWithBot before publishing. It selects the event name: box 4
    // against the bot goes out as checkMoveTikoraGameAI, box 8 against a person as
    // checkMoveTikoraGame.
    bool bot;
    // The single argument is itself JSON text inside a string, so it is escaped twice. A quote in
    // the chat message becomes \" in the inner object and \\\" in the printed array; a line break
    // becomes \n and then \\n. Devanagari and emoji stay as they are.
    std::string line;  // "<event> <arguments as JSON>"
  };
  const std::vector<Row> rows = {
      {[](N& n) { n.OnPlayerGameSelection.Publish(std::string("guess the emoji")); }, false,
       R"(playerGameSelect ["{\"playerId\":\"u7\",\"selectedGameName\":\"guess the emoji\"}"])"},
      {[](N& n) { n.OnSelectingYesOrNoAnswer.Publish(true); }, false,
       R"(checkYesOrNoGameAnswer ["{\"playerId\":\"u7\",\"answer\":\"हाँ\"}"])"},
      {[](N& n) { n.OnExitFromGameRound.Publish(); }, true,
       R"(exitFromGameAI ["{\"playerId\":\"u7\"}"])"},
      {[](N& n) { n.OnFindingNewPartner.Publish(); }, false,
       R"(findNewPartener ["{\"playerId\":\"u7\"}"])"},
      {[](N& n) { n.OnPlayWithAISelection.Publish(std::string("Riya")); }, false,
       R"(PlayWithAI ["{\"playerId\":\"u7\",\"BotPlayerName\":\"Riya\"}"])"},
      {[](N& n) { n.OnSendChatMessageString.Publish(std::string("\"hi\" \\ नमस्ते\n😀")); }, false,
       R"(sendChatMessage ["{\"playerId\":\"u7\",\"message\":\"\\\"hi\\\" \\\\ नमस्ते\\n😀\"}"])"},
      {[](N& n) { n.OnSendChatEmojiIndex.Publish(0); }, false,
       R"(sendChatMessage ["{\"playerId\":\"u7\",\"emojiIndex\":0}"])"},
      {[](N& n) { n.OnNextQuestionBtnPress.Publish(); }, false,
       R"(nextQuestionButtonPressYesNoGame ["{\"playerId\":\"u7\"}"])"},
      {[](N& n) { n.OnClickTikoraBoxGame.Publish(4); }, true,
       R"(checkMoveTikoraGameAI ["{\"playerId\":\"u7\",\"index\":4}"])"},
      {[](N& n) { n.OnClickTikoraBoxGame.Publish(8); }, false,
       R"(checkMoveTikoraGame ["{\"playerId\":\"u7\",\"index\":8}"])"},
      {[](N& n) { n.OnTimerPauseInGame.Publish(); }, false,
       R"(timerPauseInGame ["{\"playerId\":\"u7\"}"])"},
      {[](N& n) { n.OnTimerResumeInGame.Publish(); }, false,
       R"(timerResumeInGame ["{\"playerId\":\"u7\"}"])"},
      {[](N& n) { n.OnNextRoundStartButtonClick.Publish(); }, false,
       R"(nextGamePlayStartButtonPress ["{\"playerId\":\"u7\"}"])"},
      {[](N& n) { n.OnSendingPlayAgainResquest.Publish(); }, false,
       R"(playAgainRequestSent ["{\"playerId\":\"u7\"}"])"},
      {[](N& n) { n.OnAcceptingPlayAgainResquest.Publish(); }, false,
       R"(playAgainRequestAccept ["{\"playerId\":\"u7\"}"])"},
      {[](N& n) { n.OnRejectingPlayAgainResquest.Publish(); }, false,
       R"(playAgainRequestReject ["{\"playerId\":\"u7\"}"])"},
      {[](N& n) { n.OnCheckingInputAnswerEmojiGame.Publish(std::string("ICE CREAM")); }, true,
       R"(checkGuessTheEmojiGameAnswerAI ["{\"playerId\":\"u7\",\"answer\":\"ICE CREAM\"}"])"},
      {[](N& n) { n.OnShowGameResultButtonClick.Publish(); }, false,
       R"(showFinalResultScreen ["{\"playerId\":\"u7\"}"])"},
  };
  // Each row waits for its own line before the flag changes for the next. ServerSays takes the
  // first EVENT line it meets, so a surplus message from one row would show up as a mismatch in
  // the following one.
  for (const Row& row : rows) {
    StaticData::isPlayingWithBot = row.bot;
    row.publish(NetworkActionManager::Get());
    EXPECT_EQ(ServerSays("EVENT ").value_or("<nothing>"), row.line);
  }
}

TEST_F(ConnectedModule, ServerEventsReachTheirChannelsWithEveryCharacter) {
  // Added before Load, so the recorder is part of the scene when it starts and the event cannot
  // arrive ahead of it.
  auto& recorder = services.AddComponent<testing::ServerEventRecorder>(
      NetworkActionManager::Get().UserConnectData);
  const auto& received = recorder.received;
  Load(R"({"playerId":"u7"})");
  ASSERT_TRUE(Frames([&] { return emitter.socket && emitter.socket->IsConnected(); }));
  const std::string payload = R"({"user":[{"player_name_hi":"आशा \"वर्मा\"","emoji":"😀"}]})";
  // Asks the server to send userConnect back with the payload as its one string argument. The text
  // is compared whole afterwards, so a changed escape or a second delivery fails the test.
  emitter.socket->Emit("emitToClient",
                       DumpJson(nlohmann::json{{"event", "userConnect"}, {"args", {payload}}}));
  ASSERT_TRUE(Frames([&] { return !received.empty(); }));
  EXPECT_EQ(received, std::vector<std::string>{payload});
}

}  // namespace
}  // namespace vg::test
