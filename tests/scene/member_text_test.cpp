// Every screen that shows a member's name or a value the server sends, played with names, cities,
// questions, messages and counts that are tags and line breaks: each shows as typed, and no tag
// of the program's own shows as characters.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <regex>
#include <utility>
#include <vector>

#include "core/constants.h"
#include "platform/text/rich_text.h"
#include "tests/gameplay/gameplay_fixture.h"

namespace vg::testing {
namespace {

using nlohmann::json;

// Every outside text is a tag that would make its text nine times larger, a word of its own and
// the two characters of a line break: "<size=900%>Qav\n". The words appear in no text of the
// program, so each occurrence on screen is one of these.
const char* const SIZE_TAG = "<size=900%>";
// In C++ source "\\n" is a backslash and the letter n, so Marked("Qav") is 16 characters: 11 of
// tag, 3 of word, 2 of line break. dump() escapes the backslash again, so a JSON reader gets back
// those same two characters and not a real newline.
std::string Marked(const std::string& word) {
  return SIZE_TAG + word + "\\n";
}
// Each word is Q and two lower-case letters. ExpectLiteral relies on that form: it looks three
// characters past a word's start for the line break, and its regular expression removes only words
// of this shape. A word passed to Marked must also be listed here, or its tag and line break go
// unchecked.
const char* const WORDS[] = {"Qow", "Qoc", "Qav", "Qct", "Qbt", "Qqs", "Qcm", "Qms", "Qsv", "Qhx"};

const std::string OWN_ID = "u1", PARTNER_ID = "u2", BOT_ID = "bot-7";

// A label's text as the text engine reads it.
RichText ShownText(const Label& label) {
  // The font size is passed along because a size in percent needs a base: 900% of a 40 point label
  // is 360. With rich text off, the label's tags are plain characters, so the text is taken
  // literally.
  return label.RichText() ? ParseRichText(label.Text(), label.FontSize())
                          : LiteralText(label.Text());
}

// The parameter is the language, true for Hindi. Each test runs whole in both, since a name may
// reach a label through a different field or sentence in each.
struct MemberTextTest : GameplayFixture, ::testing::WithParamInterface<bool> {
  bool Hindi() const { return GetParam(); }

  void StartWithMarkedOwnPlayer() {
    // The English and the Hindi fields carry the same marked word, so one list of expectations
    // serves both languages whichever field a screen reads.
    const json own = {{"user_id", OWN_ID},
                      {"player_name_en", Marked("Qow")},
                      {"player_name_hi", Marked("Qow")},
                      {"gender", "Female"},
                      {"interest", "Male"},
                      {"age", 24},
                      {"city_name_en", Marked("Qoc")},
                      {"city_name_hi", Marked("Qoc")},
                      {"language", Hindi() ? "हिंदी" : "English"},
                      {"profile_photo", "own.png"}};
    SceneFixture::StartAs(own.dump());
  }
  void MarkedPartnerFound() {
    // The picture is registered before the event that names it, so that a download started by the
    // event finds it.
    web->AddPicture(PARTNER_PICTURE_URL, 48, 48);
    const json partner = {{"playerId", PARTNER_ID},
                          {"playerName", Marked("Qav")},
                          {"playerNameHindi", Marked("Qav")},
                          {"playerGender", "Male"},
                          {"profile_pic", "partner.png"},
                          {"age", 27},
                          {"city_name", Marked("Qct")},
                          {"city_name_hindi", Marked("Qct")},
                          {"ex_partner", true}};
    Event("playerFoundAction", json{{"status", true}, {"playerData", partner}}.dump());
    Frames(2);
  }

  // Every label on screen shows each outside text as typed (its tag and line break as
  // characters, however much of it a cut leaves) and none of the program's own tags as
  // characters; and each (label name, word) pair names a label on screen that shows that word.
  void ExpectLiteral(const std::vector<std::pair<std::string, std::string>>& expected) {
    // A copy to strike from: each pair found on screen is erased, and whatever is left after the
    // walk is a failure.
    std::vector<std::pair<std::string, std::string>> missing = expected;
    // Breadth-first walk over the scene. The vector grows while it is walked, which is why the
    // loop goes by index: push_back may move the storage and would invalidate an iterator.
    std::vector<GameObject*> queue{&scene->Root()};
    for (std::size_t i = 0; i < queue.size(); ++i) {
      GameObject& o = *queue[i];
      // Children are queued only after this test, so a hidden panel drops out with everything
      // below it, and a label on it can't satisfy an expected pair.
      if (!o.ActiveInHierarchy()) continue;
      for (std::size_t c = 0; c < o.ChildCount(); ++c) queue.push_back(&o.Child(c));
      const Label* label = o.GetComponent<Label>();
      if (!label || label->Text().empty()) continue;
      const RichText shown = ShownText(*label);
      const std::string where = o.Path() + ": \"" + shown.plain + "\"";
      // An outside tag that was read would leave a span nine times the label's size. The
      // comparison is with the label's own size, so markup of the program that enlarges text
      // beyond it fails here too, while smaller or equal sizes pass.
      for (const StyleSpan& span : shown.spans)
        EXPECT_FALSE(span.kind == StyleSpan::Kind::Size && span.size > label->FontSize())
            << where << ": an outside tag took effect";
      // The search resumes one character after each hit, so every occurrence in a label is
      // checked, as when a sentence names the same player twice.
      for (const char* word : WORDS)
        for (auto at = shown.plain.find(word); at != std::string::npos;
             at = shown.plain.find(word, at + 1)) {
          // 11 is the length of "<size=900%>". In "Hi <size=900%>Qav" the word is at 14, and the
          // comparison starts at 3. The test of at >= 11 must come first: the position is
          // unsigned, and the subtraction would wrap round for a word near the start.
          EXPECT_TRUE(at >= 11 && shown.plain.compare(at - 11, 11, SIZE_TAG) == 0)
              << where << ": the tag before " << word << " was read";
          // The character right after the three-letter word must not be a real newline. If a cut
          // ends the text with the word, the index equals the string's length, where std::string
          // gives a null character, so the check still holds.
          EXPECT_NE(shown.plain[at + 3], '\n')
              << where << ": the \\n after " << word << " was read";
        }
      // Takes the outside texts out so that the tags left over can only be the program's. The line
      // break is optional in the pattern because a cut may have removed it: "<size=900%>Qav\n won"
      // and "<size=900%>Qav won" both leave " won".
      const std::string program =
          std::regex_replace(shown.plain, std::regex("<size=900%>Q[a-z][a-z](\\\\n)?"), "");
      for (const char* tag : {"<b>", "</", "<color=", "<size=", "<br>"})
        EXPECT_EQ(program.find(tag), std::string::npos) << where << ": a tag shows as text";
      // Pairs match by the object's own name, not its path, so any visible label of that name will
      // do. One label can strike several pairs, such as a name and a city in the same sentence.
      // The word counts only with its tag still in front.
      std::erase_if(missing, [&](const auto& e) {
        return e.first == o.Name() && shown.plain.find(SIZE_TAG + e.second) != std::string::npos;
      });
    }
    // ADD_FAILURE doesn't stop the test, so one run reports every missing pair and goes on to the
    // later screens.
    for (const auto& [name, word] : missing)
      ADD_FAILURE() << "no label " << name << " on screen shows " << word;
  }

  void NextGame(const std::string& game) {
    Event("nextGameWillPlayedAction", json{{"StartNextGame", game}}.dump());
    Frames(1);
  }
};

// One session played from pairing to the own profile, each step building on the state the last one
// left, so the order of events matters. Each ExpectLiteral checks every visible label, not just
// those listed; the list proves that the screen meant to be tested is really up. Clicks are
// asserted because the steps after them need the panel they open or close.
TEST_P(MemberTextTest, APartnersTextsShowAsTypedOnEveryScreen) {
  StartWithMarkedOwnPlayer();
  MarkedPartnerFound();
  ExpectLiteral({{"playerProfileNameTxt", "Qow"},
                 {"matchedPartnerProfileNameTxt", "Qav"},
                 {"MatchDetailsTxt", "Qav"},
                 {"MatchDetailsTxt", "Qct"},
                 {"PlayedWithMatchedPartnerTxt", "Qav"}});

  ASSERT_TRUE(Click(pair::PROFILE_BUTTON));
  Frames(1);
  ExpectLiteral({{"matchedPlayerNameAgeCityTxt", "Qav"}, {"matchedPlayerNameAgeCityTxt", "Qct"}});
  ASSERT_TRUE(Click("MatchedPartnerProfilePanel/Card/closeBtn"));
  // The same label is read again after this step: before it the details held the partner's name
  // and city, now they must hold both players' names.
  PairData();
  ExpectLiteral({{"MatchDetailsTxt", "Qow"}, {"MatchDetailsTxt", "Qav"}});

  // Round 1: Yes or No, with a question and a comment from the server, and a chat message.
  FirstRound("yesOrNoGame");
  // Only the question and the comment are marked. The answers stay plain, because the
  // selectedOption sent below repeats the one for the language being played.
  const json question = {{"id", 1},
                         {"questionEnglish", Marked("Qqs")},
                         {"EnglishAnswer", "Yes"},
                         {"commentsEnglish", Marked("Qcm")},
                         {"questionHindi", Marked("Qqs")},
                         {"HindiAnswer", "हाँ"},
                         {"commentsHindi", Marked("Qcm")}};
  Event("newQuestionInYesNoGameAction",
        json{{"status", true}, {"question", question}, {"currentQuestion", 1}, {"totalQuestion", 5}}
            .dump());
  Frames(1);
  ExpectLiteral({{"matchedPartnerNameGamePanelTxt", "Qav"}, {"currentQuestionYesOrNoText", "Qqs"}});
  const std::string yes = Hindi() ? "हाँ" : "Yes";
  // The own answer goes first, then the partner's, with a frame after each, so both response
  // labels are filled by the time they are checked.
  for (const std::string& id : {OWN_ID, PARTNER_ID}) {
    Event("answerAction", json{{"status", true},
                               {"answer", true},
                               {"playerId", id},
                               {"selectedOption", yes},
                               {"correctAnswerCount", 1},
                               {"gamePoints", 10}}
                              .dump());
    Frames(1);
  }
  Relay({{"playerId", PARTNER_ID}, {"message", Marked("Qms")}});
  ExpectLiteral({{"receivedAnswerResponseTxt", "Qow"},
                 {"opponentVerdictTxt", "Qav"},
                 {"commentOnQuestionTxt", "Qcm"},
                 {"messageDataTxt", "Qms"}});
  // These events turn the label that showed the question into a waiting message naming the
  // partner, so the same label is now expected to hold Qav in place of Qqs.
  Event("timerForNextQuestionBTNAction", R"({"timerForNextQuestionBTNTimer":5})");
  Event("waitingForPartnerToPressBtnYesNoGameAction", R"({"status":true})");
  Frames(1);
  ExpectLiteral({{"currentQuestionYesOrNoText", "Qav"}});

  RoundOver("yesOrNoQuestionRoundOverAction", {Entry(OWN_ID, 1, 10), Entry(PARTNER_ID, 2, 20)});
  Event("playerWaitToPartnerPressBTNAction", R"({"status":true})");
  Frames(1);
  ExpectLiteral({{"GameplayRoundTxt", "Qav"},
                 {"answeredAlikeTxt", "Qav"},
                 {"nextMatchStartingTimerTxt", "Qav"}});

  // Round 2: Tikora, the partner's turn and the partner's win.
  NextGame("tikora");
  // In nlohmann's brace notation a list of pairs that start with a string becomes an object, and a
  // list of such objects an array. Here playerData is an array of two players; in "turnAction"
  // below it is a single object.
  Event(
      "yourTikoraSymbolAction",
      json{{"status", true},
           {"tikoraRound", 1},
           {"playerData",
            {{{"playerId", OWN_ID}, {"symbol", "X"}}, {{"playerId", PARTNER_ID}, {"symbol", "O"}}}}}
          .dump());
  Frames(1);
  Event("turnAction", json{{"playerData", {{"playerId", PARTNER_ID}, {"symbol", "O"}}}}.dump());
  Frames(1);
  ExpectLiteral({{"tikoraTurnIndicatorTxt", "Qav"}});
  Event("updateBoardAction", R"({"status":true,"index":0,"symbol":"O"})");
  Seconds(1.1f);
  Event("gameRoundOverAction", json{{"status", true},
                                    {"message", "Game Win......"},
                                    {"Winner", {0, 1, 2}},
                                    {"playerData", {{"playerId", PARTNER_ID}, {"gamePoints", 30}}}}
                                   .dump());
  Seconds(0.6f);
  Event("delayBetweenTwoRoundAction", R"({"delayBetweenTwoRoundTimer":3})");
  Frames(1);
  ExpectLiteral({{"tikoramatchRoundResultDeclaraionTxt", "Qav"}});
  RoundOver("TikoraGameRoundOverAction", {Entry(OWN_ID, 0, 10), Entry(PARTNER_ID, 1, 30)});

  // Round 3: Glyphara, the partner answering first.
  NextGame("guess the emoji");
  web->AddPicture("http://pictures.test/emoji/1.png", 32, 32);
  Event("newQuestionForGuessTheEmojiGameAction",
        json{{"status", true},
             {"currentQuestion", 1},
             {"totalQuestion", 5},
             {"question", {{"id", 9}, {"image", {"emoji/1.png"}}, {"answer", "CAT"}}}}
            .dump());
  Frames(1);
  Event("emojiAnswerAction", json{{"status", true},
                                  {"playerId", PARTNER_ID},
                                  {"correctAnswerCount", 1},
                                  {"gamePoints", 40},
                                  {"playerEmojiAnswerCount", 1}}
                                 .dump());
  Frames(1);
  ExpectLiteral({{"emojiGameplayGuessTitleTxt", "Qav"}});
  RoundOver("GuessTheEmojiQuestionRoundOverAction",
            {Entry(OWN_ID, 0, 10), Entry(PARTNER_ID, 1, 40)});

  // Game over, with the pair's history as texts, then the partner's invitation to play again.
  Game().playerDataObject.Round1Game = EnumGameplay::YesOrNo;
  // The counts come as marked strings, where a server would normally send numbers, so the history
  // lines are tested with outside text in the place of a count.
  const json history = {{"status", true},
                        {"playerData",
                         {{{"playerId", OWN_ID}, {"gamePoints", 10}},
                          {{"playerId", PARTNER_ID}, {"gamePoints", 40}}}},
                        {"BothPlayerTotalPlayed", Marked("Qsv")},
                        {"historyPlayer1", {{"playerId", OWN_ID}, {"won", Marked("Qsv")}}},
                        {"historyPlayer2", {{"playerId", PARTNER_ID}, {"won", Marked("Qsv")}}}};
  Event("GameOverAction", history.dump());
  Frames(2);
  ExpectLiteral({{"gameWinnerTxt", "Qav"},
                 {"nextGameInviteTextTxt", "Qow"},
                 {"nextGameInviteTextTxt", "Qav"},
                 {"matchedPartnerFirstname", "Qav"},
                 {"bothPlayersTotalGameplayCountTxt", "Qav"},
                 {"bothPlayersTotalGameplayCountTxt", "Qsv"},
                 {"playerGameHistoryWonCountTxt", "Qsv"},
                 {"matchedPartnerGameHistoryWonCountTxt", "Qsv"}});
  // The same event serves both directions, and playerId says who asked: the own id brings up the
  // sent invitation, the partner's id the received one. The first overlay is closed in between.
  Event("playAgainRequestRecivedAction", json{{"status", true}, {"playerId", OWN_ID}}.dump());
  Frames(1);
  ExpectLiteral({{"inviteSentTxt", "Qav"}});
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::GameplayInviteSent);
  Event("playAgainRequestRecivedAction", json{{"status", true}, {"playerId", PARTNER_ID}}.dump());
  Frames(1);
  ExpectLiteral({{"inviteReceivedTxt", "Qav"}});

  // The own profile, with the history of opponents.
  web->routes[NetworkConstants::ProfileDataEndpoint()] = InMemoryWebClient::Route{
      200,
      json{{"status", 1},
           {"userGameHistory",
            {{{"opponent_player_name", Marked("Qhx")}, {"emoji_total_count", 1}}}}}
          .dump(),
      nullptr, false};
  ASSERT_TRUE(Click("GameOverResultOnlineOpponentPlayerPanel/ownPlayerProfileBtn"));
  Frames(2);
  ExpectLiteral({{"ownPlayerFirstNameAgeCityTxt", "Qow"},
                 {"ownPlayerFirstNameAgeCityTxt", "Qoc"},
                 {"opponentPlayerNameTxt", "Qhx"}});
}

// The bot's name arrives only in the offer. None of the later events written out here carries it,
// so each later screen must show the name kept from the offer, still as typed.
TEST_P(MemberTextTest, TheBotsNameShowsAsTypedOnEveryScreen) {
  StartWithMarkedOwnPlayer();
  BotOffered(Marked("Qbt"));
  ExpectLiteral({{"MatchDetailsTxt", "Qbt"}, {"matchedPartnerProfileNameTxt", "Qbt"}});
  ShowAlone(UIPanelEnum::FindingPartnerPanel);
  ActionManager::Get().OnNoMatchingPartnerFound.Publish();
  Frames(1);
  ExpectLiteral({{"SearchingMsgTxt", "Qbt"}, {"playWithBotTxt", "Qbt"}});
  // The search screen was shown by hand, so the pairing panel is brought back and the bot offered
  // once more before Play Now is pressed.
  ShowAlone(UIPanelEnum::PairMatchingPanel);
  BotOffered(Marked("Qbt"));
  ASSERT_TRUE(Click(pair::PLAY_NOW));
  Event("gameStartPlayerDataAction",
        json{{"status", true},
             {"playerData",
              {{{"playerId", BOT_ID}, {"playerIsBot", true}, {"BotPlayerGender", "Female"}}}}}
            .dump());
  Frames(1);
  ExpectLiteral({{"MatchDetailsTxt", "Qbt"}});

  FirstRound("yesOrNoGame");
  ExpectLiteral({{"matchedPartnerNameGamePanelTxt", "Qbt"}});
  Event("answerAction", json{{"status", true},
                             {"answer", true},
                             {"playerId", BOT_ID},
                             {"botAnswer", true},
                             {"gamePoints", 10}}
                            .dump());
  Frames(1);
  ExpectLiteral({{"receivedAnswerResponseTxt", "Qbt"}});
  RoundOver("yesOrNoQuestionRoundOverAction", {Entry(OWN_ID, 0, 0), Entry(BOT_ID, 1, 10, true)});
  ExpectLiteral({{"GameplayRoundTxt", "Qbt"}});

  // No history is sent with a bot game, and the name is looked for in the bot panel's own label,
  // botPlayerFirstname.
  Event("GameOverAction", json{{"status", true},
                               {"playerData",
                                {{{"playerId", OWN_ID}, {"gamePoints", 0}},
                                 {{"playerId", BOT_ID}, {"gamePoints", 10}}}}}
                              .dump());
  Frames(2);
  ExpectLiteral({{"gameWinnerTxt", "Qbt"}, {"botPlayerFirstname", "Qbt"}});
}

INSTANTIATE_TEST_SUITE_P(Languages, MemberTextTest, ::testing::Bool(), LanguageName);

}  // namespace
}  // namespace vg::testing
