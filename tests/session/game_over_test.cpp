// The game-over result on the real scene: records, winner sentence, score table, pair history.
#include "core/static_data.h"
#include "platform/text/rich_text.h"
#include "tests/screens/game_over_fixture.h"

namespace vg::testing {
namespace {

using GameOverResultTest = GameOverFixture;

// The order is Yes or No, Tikora, emoji, as the score table test below reads them back. Within
// each set the three values differ, so points put in the wrong round show up. Tikora is 20 in both
// sets, so mixed-up players show in the other two games and in the totals.
const Points OWN{30, 20, 10};      // 60
const Points PARTNER{10, 20, 40};  // 70

// The size argument applies to the word "with" alone; the score line stays at 50%. The total is
// passed in, not added up here, so each case states by hand whose points the sentence must name.
std::string Winner(const std::string& size, const std::string& lead, long long total) {
  return lead + "\n<size=" + size + ">with</size>\n<size=50%><color=#01CEFF>" +
         std::to_string(total) + "</color> Points</size>";
}
std::string HindiWinner(const std::string& size, const std::string& lead, long long total) {
  return lead + "\n<size=" + size + ">जिन्होंने</size>\n<size=50%><color=#01CEFF>" +
         std::to_string(total) + "</color> अंक प्राप्त किए हैं।</size>";
}

struct SentenceCase {
  const char* name;
  bool hindi;
  bool bot;
  // Read for a person only: the bot cases leave it empty because WithPartner is not called for
  // them.
  const char* partnerGender;  // the bot is always Riya, female
  // Own points come first, so a case in which the own player wins passes PARTNER (70) before OWN
  // (60).
  Points own, opponent;
  std::string expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure;
// without it the parameter would appear as raw bytes.
void PrintTo(const SentenceCase& c, std::ostream* os) {
  *os << c.name;
}

class WinnerSentenceTest : public GameOverFixture,
                           public ::testing::WithParamInterface<SentenceCase> {};

TEST_P(WinnerSentenceTest, OnTheRightPanelWithItsSizeVariant) {
  const SentenceCase& c = GetParam();
  // Language and opponent must be in place before the result arrives: the language picks the
  // words, the opponent picks the panel.
  c.hindi ? StartAsHindiPlayer() : StartAsEnglishPlayer();
  c.bot ? WithBot() : WithPartner(c.partnerGender);
  GameOver(c.own, c.bot ? BOT_ID : PARTNER_ID, c.opponent);
  const char* panel = c.bot ? BOT : PERSON;
  EXPECT_TRUE(PanelShown(c.bot ? UIPanelEnum::GameOverResultOnlineOpponentBotPanel
                               : UIPanelEnum::GameOverResultOnlineOpponentPlayerPanel));
  // The two result panels exclude each other. Checking just the expected one would miss a result
  // that opened both.
  EXPECT_FALSE(PanelShown(c.bot ? UIPanelEnum::GameOverResultOnlineOpponentPlayerPanel
                                : UIPanelEnum::GameOverResultOnlineOpponentBotPanel));
  EXPECT_FALSE(PanelShown(UIPanelEnum::PairMatchingPanel));
  EXPECT_EQ(TextIn(panel, "gameWinnerTxt"), c.expected);
}

// Sizes follow the panel: 30% against a person, 40% against the bot. The number is the winner's
// total, or the own total in a draw: OwnWinsEnglish sets 10 + 20 + 40 = 70 against 30 + 20 + 10 =
// 60. The closing lambda makes the case name part of the test name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WinnerSentenceTest,
    ::testing::Values(SentenceCase{"OwnWinsEnglish", false, false, "Male", PARTNER, OWN,
                                   Winner("30%", "You are the winner of game", 70)},
                      SentenceCase{"PartnerWinsEnglish", false, false, "Male", OWN, PARTNER,
                                   Winner("30%", "Rohan is the winner of game", 70)},
                      SentenceCase{"DrawShowsTheOwnTotal", false, false, "Male", OWN, OWN,
                                   Winner("30%", "You both are unbeatable", 60)},
                      SentenceCase{"BotWinsEnglish", false, true, "", OWN, PARTNER,
                                   Winner("40%", "Riya is the winner of game", 70)},
                      SentenceCase{"DrawAgainstTheBot", false, true, "", PARTNER, PARTNER,
                                   Winner("40%", "You both are unbeatable", 70)},
                      // The own Hindi player is male: "के".
                      SentenceCase{"OwnWinsHindi", true, false, "Male", PARTNER, OWN,
                                   HindiWinner("30%", "आप हैं खेल के विजेता हैं", 70)},
                      SentenceCase{"FemalePartnerWinsHindi", true, false, "Female", OWN, PARTNER,
                                   HindiWinner("30%", "रोहन खेल की विजेता हैं", 70)},
                      // "के " with its blank: two blanks before the word.
                      SentenceCase{"MalePartnerWinsHindi", true, false, "Male", OWN, PARTNER,
                                   HindiWinner("30%", "रोहन खेल के  विजेता हैं", 70)},
                      SentenceCase{"FemaleBotWinsHindi", true, true, "", OWN, PARTNER,
                                   HindiWinner("40%", "Riya खेल की विजेता हैं", 70)},
                      SentenceCase{"DrawHindi", true, false, "Male", OWN, OWN,
                                   HindiWinner("30%", "तुम दोनों अप्रतिम हो", 60)}),
    [](const auto& info) { return info.param.name; });

// The rounds are played in another order than the Points fields, so the table has to look up the
// game of each round: round 1 is Tikora and shows 20, round 2 is Yes or No and shows 30. The
// partner's columns follow the same own record, which gives 20, 10 and 40.
TEST_F(GameOverResultTest, RoundScoresFollowTheOwnRecordsGamesAndTheRecordsTakeThePoints) {
  StartAsEnglishPlayer();
  WithPartner();
  // Rounds Tikora, Yes or No, and a round with no game named: the emoji points stand for it.
  UserDataObject& own = Game().playerDataObject;
  own.Round1Game = EnumGameplay::Tikora;
  own.Round2Game = EnumGameplay::YesOrNo;
  own.Round3Game = EnumGameplay::DefaultNone;
  GameOver(OWN, PARTNER_ID, PARTNER);
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"playerRound1GameScoreTxt", "20"},         {"playerRound2GameScoreTxt", "30"},
      {"playerRound3GameScoreTxt", "10"},         {"playerTotalGameScoreTxt", "60"},
      {"matchedPartnerRound1GameScoreTxt", "20"}, {"matchedPartnerRound2GameScoreTxt", "10"},
      {"matchedPartnerRound3GameScoreTxt", "40"}, {"matchedPartnerTotalGameScoreTxt", "70"}};
  for (const auto& [name, value] : expected) EXPECT_EQ(TextIn(PERSON, name), value) << name;
  // The variable refers to the live record, so these checks see what the result wrote into it.
  EXPECT_EQ(own.TotalGameplayPoints, 60);
  EXPECT_EQ(own.TikoraGamePoints, 20);
  EXPECT_EQ(own.LastPlayedGameplay, EnumGameplay::Emoji);
  EXPECT_EQ(Game().matchingPartnerDataObject.EmojiGamePoints, 40);
}

// The bot receives the PARTNER points under its own id, 10 + 20 + 40 = 70, and they must land in
// its own record, not the partner's. No round games are set in this test, and the table is then
// expected to show Yes or No first and emoji last.
TEST_F(GameOverResultTest, BotScoresGoToTheBotRecordAndColumn) {
  StartAsEnglishPlayer();
  WithBot();
  GameOver(OWN, BOT_ID, PARTNER);
  EXPECT_EQ(Game().botPlayerDataObject.botGamePoints, 70);
  EXPECT_EQ(Game().botPlayerDataObject.botTikoraGamePoints, 20);
  EXPECT_EQ(TextIn(BOT, "botPlayerRound1GameScoreTxt"), "10");  // Yes or No
  EXPECT_EQ(TextIn(BOT, "botPlayerRound3GameScoreTxt"), "40");  // emoji
  EXPECT_EQ(TextIn(BOT, "botPlayerTotalGameScoreTxt"), "70");
  EXPECT_EQ(TextIn(BOT, "playerTotalGameScoreTxt"), "60");
}

TEST_F(GameOverResultTest, HistoryIsReadEitherWayRoundAndIgnoredWhenItNamesSomebodyElse) {
  StartAsEnglishPlayer();
  WithPartner();
  // The partner (u2) stands first and the own player (u1) second, so the wins must be matched by
  // id: by position the own player would be shown 4 instead of 1.
  GameOver(OWN, PARTNER_ID, PARTNER, R"("BothPlayerTotalPlayed":5,
      "historyPlayer1":{"playerId":"u2","won":4},"historyPlayer2":{"playerId":"u1","won":1})");
  EXPECT_EQ(TextIn(PERSON, "bothPlayersTotalGameplayCountTxt"),
            "You and Rohan Played Total <color=#FF9C00>5 Matches</color>");
  EXPECT_EQ(TextIn(PERSON, "playerGameHistoryWonCountTxt"), "You won 1");
  EXPECT_EQ(TextIn(PERSON, "matchedPartnerGameHistoryWonCountTxt"), "Rohan won 4");

  // Here u7 is neither player. The match total still moves to 6, but both win counts keep the
  // values of the first message; a 9 in either label would mean the pair was taken over.
  GameOver(OWN, PARTNER_ID, PARTNER, R"("BothPlayerTotalPlayed":6,
      "historyPlayer1":{"playerId":"u1","won":9},"historyPlayer2":{"playerId":"u7","won":9})");
  EXPECT_EQ(TextIn(PERSON, "bothPlayersTotalGameplayCountTxt"),
            "You and Rohan Played Total <color=#FF9C00>6 Matches</color>");
  EXPECT_EQ(TextIn(PERSON, "playerGameHistoryWonCountTxt"), "You won 1");
  EXPECT_EQ(TextIn(PERSON, "matchedPartnerGameHistoryWonCountTxt"), "Rohan won 4");
}

TEST_F(GameOverResultTest, AFalseStatusChangesNothingAndAMissingSideKeepsItsLastPoints) {
  StartAsEnglishPlayer();
  WithPartner();
  LastRoundResult();
  // The payload carries 60 own points, so a total that is still 0 shows the status was checked
  // before the points were stored.
  Event("GameOverAction", R"({"status":false,"playerData":[)" + PlayerEntry(OWN_ID, OWN) + "]}");
  Frames(1);
  EXPECT_TRUE(PanelShown(UIPanelEnum::ResultGameplayRoundOverPanel));
  EXPECT_EQ(Game().playerDataObject.TotalGameplayPoints, 0);

  // 80 is the total of neither Points set, so it can reach the screen only from this record. The
  // second message has no partner entry, and the stored 80 must still beat the own 60.
  Game().matchingPartnerDataObject.TotalGameplayPoints = 80;  // from the last round's update
  Event("GameOverAction", R"({"status":true,"playerData":[)" + PlayerEntry(OWN_ID, OWN) + "]}");
  Frames(1);
  EXPECT_TRUE(PanelShown(UIPanelEnum::GameOverResultOnlineOpponentPlayerPanel));
  EXPECT_EQ(TextIn(PERSON, "gameWinnerTxt"), Winner("30%", "Rohan is the winner of game", 80));
  EXPECT_EQ(TextIn(PERSON, "matchedPartnerTotalGameScoreTxt"), "80");
}

TEST_F(GameOverResultTest, APartnersNameCannotTurnIntoMarkup) {
  StartAsEnglishPlayer();
  web->AddPicture("http://pictures.test/partner.png", 64, 64);
  // The JSON escape leaves a backslash followed by the letter n in the name. With no blank in it
  // the name is not shortened, so the whole tag gets as far as the labels.
  Event("playerFoundAction", R"({"status":true,"playerData":{"playerId":"u2",
      "playerName":"<size=900%>Eve\\n","playerGender":"Female","profile_pic":"partner.png"}})");
  Frames(3);
  GameOver(OWN, PARTNER_ID, PARTNER);
  for (const char* name : {"gameWinnerTxt", "bothPlayersTotalGameplayCountTxt",
                           "matchedPartnerGameHistoryWonCountTxt", "nextGameInviteTextTxt"}) {
    const Label& label = LabelIn(PERSON, name);
    // A label without rich text shows its string as it is; the others are parsed at a base size of
    // 40, where a working 900% tag would give a span of 360.
    const RichText shown =
        label.RichText() ? ParseRichText(label.Text(), 40) : LiteralText(label.Text());
    EXPECT_NE(shown.plain.find("<"), std::string::npos) << name << ": " << shown.plain;
    EXPECT_NE(shown.plain.find("\\"), std::string::npos) << name << ": " << shown.plain;
    for (const StyleSpan& span : shown.spans)
      EXPECT_NE(span.size, 360.f) << name << ": the partner's tag took effect";
  }
}

// After the game over nothing of the session can open its screens again.
TEST_F(GameOverResultTest, LateEventsOfTheSessionLeaveTheGameOverOnScreen) {
  StartAsEnglishPlayer();
  WithPartner();
  GameOver(OWN, PARTNER_ID, PARTNER);
  ASSERT_TRUE(PanelShown(UIPanelEnum::GameOverResultOnlineOpponentPlayerPanel));
  // Taken before the late events because the Tikora one brings a gamePoints of 1 for u1: an event
  // that was still handled could change the total without opening a panel.
  const std::int64_t points = Game().playerDataObject.TotalGameplayPoints;
  Event("counterOverGameStartAction", R"({"status":true})");
  Event("yourTikoraSymbolAction", R"({"status":true,"tikoraRound":2,"playerData":[
      {"playerId":"u1","symbol":"X","gamePoints":1},{"playerId":"u2","symbol":"O"}]})");
  Event("nextGameWillPlayedAction", R"({"status":true,"StartNextGame":"tikora"})");
  Frames(2);
  EXPECT_TRUE(PanelShown(UIPanelEnum::GameOverResultOnlineOpponentPlayerPanel));
  EXPECT_FALSE(PanelShown(UIPanelEnum::GamePlayPanel));
  EXPECT_EQ(Game().playerDataObject.TotalGameplayPoints, points);
}

}  // namespace
}  // namespace vg::testing
