/*
 * Publishes player actions on NetworkActionManager and checks the event name and exact JSON text
 * that come out at the in-memory socket. EmitterTest connects one socket before a test begins, and
 * SendOne wraps a single publish and hands back the message it caused. Around that, the tests
 * change shared state: StaticData::isPlayingWithBot picks between two event names, the user's
 * language picks the answer word, and the socket's connection decides whether a message goes out.
 */
#include "net/network_emitter.h"

#include <functional>

#include "tests/support/net_fixture.h"

namespace vg::testing {
namespace {

struct EmitterTest : NetFixture {
  void SetUp() override {
    // The messages carry this id, not the one given to Start: the tests expect "u7" although Start
    // is handed "p1".
    user.User_Id = "u7";
    Start(R"({"playerId":"p1"})");
    server.Last().Connect();
  }
  // One publish has to give exactly one message, so the count is compared before and after. A
  // mismatch doesn't stop the test; when nothing was added an empty Sent comes back, which keeps
  // back() off an empty list.
  InMemorySocket::Sent SendOne(const std::function<void(NetworkActionManager&)>& publish) {
    auto& sent = server.Last().sent;
    const std::size_t before = sent.size();
    publish(NetworkActionManager::Get());
    EXPECT_EQ(sent.size(), before + 1);
    return sent.size() > before ? sent.back() : InMemorySocket::Sent{};
  }
};

TEST_F(EmitterTest, EveryMessageWithItsKeysInOrderAndItsBotVariant) {
  struct Row {
    std::function<void(NetworkActionManager&)> publish;
    std::string event, botEvent, text;
  };
  using N = NetworkActionManager;
  // The text is the same in both modes; a bot only changes the event name, and only in four of the
  // rows, such as checkMoveTikoraGame to checkMoveTikoraGameAI. In the second chat row the
  // published string holds a real newline and plain quotes, while the expected raw literal holds
  // backslash escapes, so it pins the JSON escaping, with the Hindi letters left as they are.
  const std::vector<Row> rows = {
      {[](N& n) { n.OnPlayerGameSelection.Publish(std::string("tikora")); }, "playerGameSelect",
       "playerGameSelect", R"({"playerId":"u7","selectedGameName":"tikora"})"},
      {[](N& n) { n.OnSelectingYesOrNoAnswer.Publish(true); }, "checkYesOrNoGameAnswer",
       "checkYesOrNoGameAnswer", R"({"playerId":"u7","answer":"Yes"})"},
      {[](N& n) { n.OnExitFromGameRound.Publish(); }, "exitFromGame", "exitFromGameAI",
       R"({"playerId":"u7"})"},
      {[](N& n) { n.OnFindingNewPartner.Publish(); }, "findNewPartener", "findNewPartener",
       R"({"playerId":"u7"})"},
      {[](N& n) { n.OnPlayWithAISelection.Publish(std::string("Riya")); }, "PlayWithAI",
       "PlayWithAI", R"({"playerId":"u7","BotPlayerName":"Riya"})"},
      {[](N& n) { n.OnSendChatMessageString.Publish(std::string("")); }, "sendChatMessage",
       "sendChatMessage", R"({"playerId":"u7","message":""})"},
      {[](N& n) { n.OnSendChatMessageString.Publish(std::string("say \"hi\"\n\\ नमस्ते")); },
       "sendChatMessage", "sendChatMessage",
       R"({"playerId":"u7","message":"say \"hi\"\n\\ नमस्ते"})"},
      {[](N& n) { n.OnSendChatEmojiIndex.Publish(0); }, "sendChatMessage", "sendChatMessage",
       R"({"playerId":"u7","emojiIndex":0})"},
      {[](N& n) { n.OnNextQuestionBtnPress.Publish(); }, "nextQuestionButtonPressYesNoGame",
       "nextQuestionButtonPressYesNoGame", R"({"playerId":"u7"})"},
      {[](N& n) { n.OnClickTikoraBoxGame.Publish(4); }, "checkMoveTikoraGame",
       "checkMoveTikoraGameAI", R"({"playerId":"u7","index":4})"},
      {[](N& n) { n.OnTimerPauseInGame.Publish(); }, "timerPauseInGame", "timerPauseInGame",
       R"({"playerId":"u7"})"},
      {[](N& n) { n.OnTimerResumeInGame.Publish(); }, "timerResumeInGame", "timerResumeInGame",
       R"({"playerId":"u7"})"},
      {[](N& n) { n.OnNextRoundStartButtonClick.Publish(); }, "nextGamePlayStartButtonPress",
       "nextGamePlayStartButtonPress", R"({"playerId":"u7"})"},
      {[](N& n) { n.OnSendingPlayAgainResquest.Publish(); }, "playAgainRequestSent",
       "playAgainRequestSent", R"({"playerId":"u7"})"},
      {[](N& n) { n.OnAcceptingPlayAgainResquest.Publish(); }, "playAgainRequestAccept",
       "playAgainRequestAccept", R"({"playerId":"u7"})"},
      {[](N& n) { n.OnRejectingPlayAgainResquest.Publish(); }, "playAgainRequestReject",
       "playAgainRequestReject", R"({"playerId":"u7"})"},
      {[](N& n) { n.OnCheckingInputAnswerEmojiGame.Publish(std::string("ice cream")); },
       "checkGuessTheEmojiGameAnswer", "checkGuessTheEmojiGameAnswerAI",
       R"({"playerId":"u7","answer":"ice cream"})"},
      {[](N& n) { n.OnShowGameResultButtonClick.Publish(); }, "showFinalResultScreen",
       "showFinalResultScreenAI", R"({"playerId":"u7"})"},
  };
  for (bool bot : {false, true}) {
    StaticData::isPlayingWithBot = bot;
    for (const Row& row : rows) {
      const auto sent = SendOne(row.publish);
      EXPECT_EQ(sent.event, bot ? row.botEvent : row.event) << row.text;
      EXPECT_EQ(sent.text, row.text);
    }
  }
}

TEST_F(EmitterTest, HindiPlayersAnswerInHindiAndTheBotFlagIsReadAtEachPress) {
  // The socket is already connected here, so the Hindi words show that the language is read when
  // the answer is published, not when the connection is made.
  user.selectedLanguage = EnumSelectedLanguage::Hindi;
  auto yes = SendOne([](NetworkActionManager& n) { n.OnSelectingYesOrNoAnswer.Publish(true); });
  EXPECT_EQ(yes.text, R"({"playerId":"u7","answer":"हाँ"})");
  auto no = SendOne([](NetworkActionManager& n) { n.OnSelectingYesOrNoAnswer.Publish(false); });
  EXPECT_EQ(no.text, R"({"playerId":"u7","answer":"नहीं"})");

  auto human = SendOne([](NetworkActionManager& n) { n.OnClickTikoraBoxGame.Publish(4); });
  StaticData::isPlayingWithBot = true;
  auto bot = SendOne([](NetworkActionManager& n) { n.OnClickTikoraBoxGame.Publish(4); });
  EXPECT_EQ(human.event, "checkMoveTikoraGame");
  EXPECT_EQ(bot.event, "checkMoveTikoraGameAI");
}

TEST_F(EmitterTest, MessagesWithoutAConnectedSocketAreDropped) {
  server.Last().Disconnect();
  NetworkActionManager::Get().OnFindingNewPartner.Publish();
  EXPECT_TRUE(server.Last().sent.empty());
  server.Last().Connect();
  NetworkActionManager::Get().OnFindingNewPartner.Publish();
  // One message, not two: the one published while disconnected was dropped, not kept for the next
  // connect.
  EXPECT_EQ(server.Last().sent.size(), 1u);
}

}  // namespace
}  // namespace vg::testing
