// The gameplay frame on the real scene: the players, the round's game, the countdown, the
// progress slider, the round over with the round result, and the chat pause.
#include "gameplay/game_play_panel_handler.h"

#include "platform/ui/image.h"
#include "screens/result_gameplay_round_over_panel_handler.h"
#include "tests/gameplay/gameplay_fixture.h"
#include "tests/support/probes.h"

namespace vg::testing {
namespace {

using GamePlayPanelTest = GameplayFixture;

// What one game in one language must show when its round opens. The counters are off only for
// Tikora, whose players are told apart by their board symbols instead.
struct GameCase {
  const char* wire;
  bool hindi;
  const char* title;
  const char* section;  // the one section that is active
  bool counters;        // per-round counters shown (else the board symbols)
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// GameCase; a failing case is then named by its game and language and not by its raw bytes.
void PrintTo(const GameCase& c, std::ostream* os) {
  *os << c.wire << (c.hindi ? " in Hindi" : "");
}

struct RoundGames : GameplayFixture, ::testing::WithParamInterface<GameCase> {};

TEST_P(RoundGames, OpeningShowsThePlayersAndStartsTheRoundsGame) {
  const GameCase& c = GetParam();
  PartnerRound(c.wire, c.hindi);
  ASSERT_TRUE(PanelShown(UIPanelEnum::GamePlayPanel));
  EXPECT_EQ(TextAt(play::TITLE), c.title);
  // The own player is called "Me" in the chosen language, while the partner appears under the name
  // given for that language.
  EXPECT_EQ(TextAt(play::OWN_NAME), c.hindi ? "मैं" : "Me");
  EXPECT_EQ(TextAt(play::OPPONENT_NAME), c.hindi ? "रोहन" : "Rohan");
  EXPECT_EQ(TextAt(play::OWN_POINTS), c.hindi ? "अंक: 0" : "Points: 0");
  EXPECT_EQ(PictureName(play::OWN_PICTURE), "http://pictures.test/own.png");
  EXPECT_EQ(PictureName(play::OPPONENT_PICTURE), "http://pictures.test/partner.png");
  // All three sections are looked at and not just the expected one, so a section left on from
  // another game fails the test too.
  for (const std::string& s : {play::YES_OR_NO, play::TIKORA, play::EMOJI})
    EXPECT_EQ(Shown(s), s == play::PANEL + "/" + c.section) << s;
  EXPECT_EQ(Shown(play::OWN_SCORE_OBJECT), c.counters);
  EXPECT_EQ(Shown(play::OPPONENT_SCORE_OBJECT), c.counters);
  EXPECT_EQ(Shown(play::OWN_SYMBOL_OBJECT), !c.counters);
  EXPECT_EQ(Shown(play::OPPONENT_SYMBOL_OBJECT), !c.counters);
  // Read only where the counters are shown; a Tikora round opens with them hidden.
  if (c.counters) {
    EXPECT_EQ(TextAt(play::OWN_SCORE), "0");
  }
  EXPECT_TRUE(Shown(play::CHAT));
  // The strip and this title exclude each other: a round against a partner shows the chat, one
  // against the bot shows the title.
  EXPECT_FALSE(Shown(play::VELLORA_TITLE));
  EXPECT_FALSE(Shown(play::PAUSE_INDICATOR));
  if (c.hindi) {
    // The title's font has to change along with its language, and not its text alone.
    EXPECT_EQ(LabelAt(play::TITLE).Font(), FontHandle::HindiBold());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Games, RoundGames,
    ::testing::Values(GameCase{"yesOrNoGame", false, "Yes Or No Game", "YesOrNoGameplaySection",
                               true},
                      GameCase{"tikora", false, "Tikora", "TikoraGameplaySection", false},
                      GameCase{"guess the emoji", false, "Glyphara", "EmojiGameplaySection", true},
                      GameCase{"yesOrNoGame", true, "हाँ या नहीं खेल", "YesOrNoGameplaySection", true},
                      GameCase{"tikora", true, "टिकोरा", "TikoraGameplaySection", false},
                      GameCase{"guess the emoji", true, "ग्लिफारा", "EmojiGameplaySection", true}));

// The parameter says whether the round is played in Hindi; the own player differs between the two
// runs, which is what changes the bot's picture below.
struct BotRounds : GameplayFixture, ::testing::WithParamInterface<bool> {};

TEST_P(BotRounds, TheBotIsNamedAsGivenAndTheChatGivesWayToTheTitle) {
  const bool hindi = GetParam();
  BotRound("yesOrNoGame", hindi);
  // The bot has a single name, so it reads the same in both languages, whereas a partner's name
  // follows the language.
  EXPECT_EQ(TextAt(play::OPPONENT_NAME), "Riya");
  // Asha is female, Arjun male: the bot gets the default picture of the other gender.
  EXPECT_EQ(PictureName(play::OPPONENT_PICTURE), hindi ? "default-female" : "default-male");
  EXPECT_FALSE(Shown(play::CHAT));
  EXPECT_TRUE(Shown(play::VELLORA_TITLE));
}

INSTANTIATE_TEST_SUITE_P(Languages, BotRounds, ::testing::Bool(), LanguageName);

TEST_F(GamePlayPanelTest, TheSymbolsShowTheHeartForXAndTheSmileyForO) {
  StartAs(false);
  PartnerFound();
  PairData();
  // The symbols are written straight into the game state, after the pairing data and before the
  // round opens, so the panel finds them when it first draws. The own player gets O here and the
  // partner X, which must come out as smiley and heart.
  Game().playerDataObject.tikoraSymbolAssigned = EnumTikoraSymbol::O;
  Game().matchingPartnerDataObject.tikoraSymbolAssigned = EnumTikoraSymbol::X;
  FirstRound("tikora");
  auto sprite = [&](const std::string& path) {
    return Get(path).GetComponent<Image>()->GetSprite().texture->name;
  };
  EXPECT_EQ(sprite(play::OWN_SYMBOL), "symbol-smiley");
  EXPECT_EQ(sprite(play::OPPONENT_SYMBOL), "symbol-heart");
}

// One timer event sent during a round of the given game, with the countdown text it must leave and
// how often it may announce that the turn is over.
struct TimerCase {
  const char* game;
  const char* event;
  const char* payload;
  const char* shown;
  int expiries;
};

void PrintTo(const TimerCase& c, std::ostream* os) {
  *os << c.game << " " << c.event << " " << c.payload;
}

struct Countdowns : GameplayFixture, ::testing::WithParamInterface<TimerCase> {};

TEST_P(Countdowns, TheKeyFollowsTheRoundsGameAndZeroEndsTheTurnOnce) {
  const TimerCase& c = GetParam();
  PartnerRound(c.game);
  // The counter is attached once the round is running, so it counts only what the single event
  // below sets off.
  auto& expired =
      Get(play::PANEL)
          .AddComponent<PublicationCounter>(ActionManager::Get().OnCurrentQuestionOrTurnTimerOver);
  Event(c.event, c.payload);
  EXPECT_EQ(TextAt(play::TIMER), c.shown);
  EXPECT_EQ(expired.count, c.expiries);
}

// Seconds are cut and not rounded: 59.9 shows 0:59, and 75 shows 1:15. The end of the turn depends
// on the value and not on the text, so 0.5 shows 0:00 without ending anything, while 0 ends it. A
// value that is not a number, such as "ten", is read as 0 and so ends the turn as well.
INSTANTIATE_TEST_SUITE_P(
    Timers, Countdowns,
    ::testing::Values(
        TimerCase{"yesOrNoGame", "questionTimerAction", R"({"questionTimer":59.9})", "0:59", 0},
        TimerCase{"yesOrNoGame", "questionTimerAction", R"({"questionTimer":60})", "1:00", 0},
        TimerCase{"yesOrNoGame", "questionTimerAction", R"({"questionTimer":75})", "1:15", 0},
        TimerCase{"yesOrNoGame", "questionTimerAction", R"({"questionTimer":9})", "0:09", 0},
        TimerCase{"yesOrNoGame", "questionTimerAction", R"({"questionTimer":0})", "0:00", 1},
        TimerCase{"yesOrNoGame", "questionTimerAction", R"({"questionTimer":0.5})", "0:00", 0},
        TimerCase{"guess the emoji", "questionTimerAction", R"({"questionTimer":"ten"})", "0:00",
                  1},
        // A board timer during a Yes-or-No round is read for the question's key: absent, 0.
        TimerCase{"yesOrNoGame", "tikoraTimerAction", R"({"tikoraTimer":7})", "0:00", 1},
        TimerCase{"tikora", "tikoraTimerAction", R"({"tikoraTimer":7})", "0:07", 0},
        TimerCase{"tikora", "questionTimerAction", R"({"questionTimer":7})", "0:00", 1}));

TEST_F(GamePlayPanelTest, TheSliderJumpsToTheQuestionBeforeAndFillsATenthAFrame) {
  PartnerRound("yesOrNoGame");
  auto& a = ActionManager::Get();
  EXPECT_EQ(ProgressSlider().MaxValue(), 0);
  a.OnSetGameRoundProgressSliderMaxvalue.Publish(5);
  a.OnSetGameRoundProgressSliderValue.Publish(3);
  // Publishing 3 puts the slider at 2 at once, and it then climbs by 0.1 a frame: 2.5 after five
  // frames.
  EXPECT_FLOAT_EQ(ProgressSlider().Value(), 2);
  Frames(5);
  EXPECT_NEAR(ProgressSlider().Value(), 2.5f, 1e-4);
  auto& h = *Get(play::PANEL).GetComponent<GamePlayPanelHandler>();
  EXPECT_TRUE(h.isSliderValueUpdated);
  // From 2 to 3 takes ten steps; with the five before, this makes eleven frames, one to spare for
  // the rounding of repeated additions of 0.1.
  Frames(6);
  EXPECT_GE(ProgressSlider().Value(), 3 - 1e-4);
  EXPECT_FALSE(h.isSliderValueUpdated);
  // On arrival the target is cleared together with the flag, so nothing of this move is left for
  // the next one.
  EXPECT_EQ(h.targetValueToSetOnSlider, 0);
  // A target past the maximum ends at the maximum instead of approaching for ever.
  a.OnSetGameRoundProgressSliderValue.Publish(9);
  Frames(3);
  // The published 9 is above the maximum of 5, a value the slider can't reach. It has to stop at 5
  // and clear its flag there, or it would go on filling in every later frame.
  EXPECT_FLOAT_EQ(ProgressSlider().Value(), 5);
  EXPECT_FALSE(h.isSliderValueUpdated);
}

TEST_F(GamePlayPanelTest, PointsChannelsFillTheLabels) {
  PartnerRound("guess the emoji", /*hindi=*/true);
  auto& a = ActionManager::Get();
  a.OnSetPlayerTotalGameplayPointsValue.Publish(40);
  // More than a 32-bit integer can hold, whose largest value is 2147483647, so the total has to
  // stay 64 bits wide all the way to the label.
  a.OnSetMatchedPartnerTotalGameplayPointsValue.Publish(5000000000LL);
  // The counts of the round are shown as bare numbers, unlike the totals, which carry the word for
  // points in the player's language.
  a.OnSetPlayerCurrentGameRoundPointsValue.Publish(3);
  a.OnSetMatchedPartnerCurrentGameRoundPointsValue.Publish(2);
  EXPECT_EQ(TextAt(play::OWN_POINTS), "अंक: 40");
  EXPECT_EQ(TextAt(play::OPPONENT_POINTS), "अंक: 5000000000");
  EXPECT_EQ(TextAt(play::OWN_SCORE), "3");
  EXPECT_EQ(TextAt(play::OPPONENT_SCORE), "2");
}

// One finished round: the game with the event that ends it, the language, the kind of opponent and
// the points of both, followed by what the result screen must make of them.
struct OutcomeCase {
  const char* game;
  const char* event;
  bool hindi;
  bool bot;
  int own, opponent;
  const char* text;
  const char* crown;  // the one shown
  // In the table, 30 goes with the long texts of a decided Tikora or Glyphara round, and 45 with
  // draws and the yes-or-no game.
  float size;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
  *os << c.game << " " << c.own << ":" << c.opponent << (c.bot ? " bot" : "")
      << (c.hindi ? " Hindi" : "");
}

struct Outcomes : GameplayFixture, ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(Outcomes, TheRoundPointsDecideTheTextTheCrownAndTheBackground) {
  const OutcomeCase& c = GetParam();
  if (c.bot)
    BotRound(c.game, c.hindi);
  else
    PartnerRound(c.game, c.hindi);
  const std::string opponent = c.bot ? "bot-7" : "u2";
  // The totals are chosen to differ from the round's points and to mislead: at 4 to 1 the own
  // total is 14 against 20, yet the own player has won. Deciding by the totals would fail that
  // row, and so would showing a total where the round's points belong.
  RoundOver(c.event, {Entry("u1", c.own, 10 + c.own), Entry(opponent, c.opponent, 20, c.bot)});
  ASSERT_TRUE(PanelShown(UIPanelEnum::ResultGameplayRoundOverPanel));
  EXPECT_FALSE(PanelShown(UIPanelEnum::GamePlayPanel));
  EXPECT_EQ(TextAt(result::TEXT), c.text);
  EXPECT_FLOAT_EQ(LabelAt(result::TEXT).FontSize(), c.size);
  EXPECT_EQ(TextAt(result::OWN_ROUND), std::to_string(c.own));
  EXPECT_EQ(TextAt(result::PARTNER_ROUND), std::to_string(c.opponent));
  EXPECT_EQ(TextAt(result::PARTNER_TOTAL), c.hindi ? "अंक: 20" : "Points: 20");
  for (const std::string& crown : {result::OWN_CROWN, result::PARTNER_CROWN, result::DRAW_CROWN})
    EXPECT_EQ(Get(crown).ActiveSelf(), crown == result::PANEL + c.crown) << crown;
  // A draw is judged by equal points in the round, 0 to 0 included, and exactly one of the two
  // decorations may be on.
  const bool draw = c.own == c.opponent;
  EXPECT_EQ(Shown(result::DRAW_DECORATION), draw);
  EXPECT_EQ(Shown(result::WIN_DECORATION), !draw);
  // The totals must also reach the stored game state and not only the labels, since the next
  // round's panel shows them again.
  EXPECT_EQ(Game().playerDataObject.TotalGameplayPoints, 10 + c.own);
  // The bot and a human partner are kept in separate objects, so the place to look for the
  // opponent's total depends on the kind of round.
  if (c.bot)
    EXPECT_EQ(Game().botPlayerDataObject.botGamePoints, 20);
  else
    EXPECT_EQ(Game().matchingPartnerDataObject.TotalGameplayPoints, 20);
}

// The rows cover a draw, a win and a loss. A decided yes-or-no round has a text of its own, while
// Tikora and Glyphara share a longer one that names the game. In Hindi the verb follows the
// winner's gender: जीतता for Rohan, जीतती for Riya, whose name stays in Latin letters.
INSTANTIATE_TEST_SUITE_P(
    Rounds, Outcomes,
    ::testing::Values(
        OutcomeCase{"yesOrNoGame", "yesOrNoQuestionRoundOverAction", false, false, 0, 0,
                    "Play another game to challenge", "/Frames/drawCrownObject", 45},
        OutcomeCase{"tikora", "TikoraGameRoundOverAction", false, false, 2, 2,
                    "Play another game to challenge", "/Frames/drawCrownObject", 45},
        OutcomeCase{"yesOrNoGame", "yesOrNoQuestionRoundOverAction", false, false, 4, 1,
                    "You have won this round.\nPlay another game to challenge",
                    "/Frames/ownPlayerProfilePicFrame/playerCrownObject", 45},
        OutcomeCase{"tikora", "TikoraGameRoundOverAction", false, false, 1, 2,
                    "<b>Rohan wins this round.\nYour love is unbeatable, just like your\nTikora "
                    "skills.</b>",
                    "/Frames/matchedPartnerProfilePicFrame/matchingPartnerCrownObject", 30},
        OutcomeCase{"guess the emoji", "GuessTheEmojiQuestionRoundOverAction", false, true, 1, 3,
                    "<b>Riya wins this round.\nYour love is unbeatable, just like your\nGlyphara "
                    "skills.</b>",
                    "/Frames/matchedPartnerProfilePicFrame/matchingPartnerCrownObject", 30},
        OutcomeCase{"yesOrNoGame", "yesOrNoQuestionRoundOverAction", true, false, 0, 0,
                    "एक और खेल खेलें चुनौती देने के लिए", "/Frames/drawCrownObject", 45},
        // The partner Rohan is male; the bot Riya is female.
        OutcomeCase{"yesOrNoGame", "yesOrNoQuestionRoundOverAction", true, false, 1, 3,
                    "रोहन इस राउंड को जीतता है।\nएक और खेल खेलें और चुनौती दें।",
                    "/Frames/matchedPartnerProfilePicFrame/matchingPartnerCrownObject", 45},
        OutcomeCase{"guess the emoji", "GuessTheEmojiQuestionRoundOverAction", true, true, 0, 2,
                    "<b>Riya इस राउंड को जीतती है।\nतुम्हारा प्यार अप्रतिम है, बिल्कुल जैसे तुम्हारे "
                    "'ग्लिफारा' कौशल।</b>",
                    "/Frames/matchedPartnerProfilePicFrame/matchingPartnerCrownObject", 30},
        OutcomeCase{"tikora", "TikoraGameRoundOverAction", true, false, 3, 0,
                    "<b>आपने इस राउंड को जीता है।\nतुम्हारा प्यार अप्रतिम है, बिल्कुल जैसे "
                    "तुम्हारे\n'टिकोरा' कौशल।</b>",
                    "/Frames/ownPlayerProfilePicFrame/playerCrownObject", 30}));

TEST_F(GamePlayPanelTest, TheRoundsGameChoosesWhichCountIsTheRoundsPoints) {
  PartnerRound("tikora");
  nlohmann::json own = Entry("u1", 0, 0);
  own["correctAnswerCount"] = 9;  // not the board game's count
  own["tikoraGamePoints"] = 2;
  RoundOver("TikoraGameRoundOverAction", {own, Entry("u2", 1, 0)});
  // The entry holds two counts that disagree, 9 correct answers and 2 board points; since the
  // round was Tikora, the 2 is shown. Both are stored below all the same.
  EXPECT_EQ(TextAt(result::OWN_ROUND), "2");
  EXPECT_EQ(Game().playerDataObject.CorrectAnswerCount, 9);
  EXPECT_EQ(Game().playerDataObject.TikoraGamePoints, 2);
}

TEST_F(GamePlayPanelTest, EntriesAreMatchedToThePlayersOrIgnored) {
  PartnerRound("yesOrNoGame");
  // Against a person an unknown id counts for nobody, whatever its bot flag says.
  RoundOver("yesOrNoQuestionRoundOverAction",
            {Entry("u1", 2, 2), Entry("stranger", 5, 50, true), Entry("u2", 1, 1)});
  // Had the stranger's 5 been taken for the partner's, the own 2 would have lost. With u2's 1 the
  // own player wins, as the text further down confirms.
  EXPECT_EQ(TextAt(result::PARTNER_ROUND), "1");
  EXPECT_EQ(Game().matchingPartnerDataObject.TotalGameplayPoints, 1);
  // The stranger's entry carries the bot flag with a total of 50, and the bot's stored points must
  // still be untouched in a round against a person.
  EXPECT_EQ(Game().botPlayerDataObject.botGamePoints, 0);
  EXPECT_EQ(TextAt(result::TEXT), "You have won this round.\nPlay another game to challenge");
}

TEST_F(GamePlayPanelTest, AgainstTheBotOnlyTheBotFlagDecides) {
  BotRound("yesOrNoGame");
  RoundOver("yesOrNoQuestionRoundOverAction",
            {Entry("u1", 1, 1), Entry("any-id", 3, 30, /*isBot=*/true), Entry("u2", 9, 90)});
  // The flagged entry counts although its id is arbitrary. The entry of u2 comes later and has
  // higher points, 9, but without the flag it is passed over.
  EXPECT_EQ(TextAt(result::PARTNER_ROUND), "3");
  EXPECT_EQ(Game().botPlayerDataObject.botGamePoints, 30);
  EXPECT_EQ(Game().botPlayerDataObject.botCorrectAnswerCount, 3);
}

TEST_F(GamePlayPanelTest, SymbolsAndGamesAreReadByTheirExactTexts) {
  PartnerRound("tikora");
  nlohmann::json own = Entry("u1", 1, 1);
  // Only the capital X is read as X. The small letter is not recognised and gives O, as the check
  // below shows, so the comparison must stay sensitive to case.
  own["symbol"] = "x";
  own["currentPlayingGame"] = "tikora";
  // The game's name is spelled "tikora" in the events, as in the line above. With a capital it
  // matches no game and falls to Emoji, so the two fields of one entry end up different.
  own["lastPlayedGame"] = "Tikora";
  nlohmann::json partner = Entry("u2", 1, 1);
  partner["symbol"] = "X";
  RoundOver("TikoraGameRoundOverAction", {own, partner});
  EXPECT_EQ(Game().playerDataObject.tikoraSymbolAssigned, EnumTikoraSymbol::O);
  EXPECT_EQ(Game().matchingPartnerDataObject.tikoraSymbolAssigned, EnumTikoraSymbol::X);
  EXPECT_EQ(Game().playerDataObject.currentGameBeingPlayed, EnumGameplay::Tikora);
  EXPECT_EQ(Game().playerDataObject.LastPlayedGameplay, EnumGameplay::Emoji);
}

TEST_F(GamePlayPanelTest, MissingOrMistypedKeysLeaveWhatWasThere) {
  PartnerRound("yesOrNoGame");
  // This round lays down the values that the damaged one must keep or replace: 3 and 30 for the
  // own player, 1 and 10 for the partner.
  RoundOver("yesOrNoQuestionRoundOverAction", {Entry("u1", 3, 30), Entry("u2", 1, 10)});
  ASSERT_TRUE(Click(result::NEXT));
  Event("nextGameWillPlayedAction", R"({"StartNextGame":"yesOrNoGame"})");
  Frames(1);
  ASSERT_TRUE(PanelShown(UIPanelEnum::GamePlayPanel));
  // The partner's entry has no count and a total that is not a number; the own has a text count.
  RoundOver("yesOrNoQuestionRoundOverAction",
            {{{"playerId", "u1"}, {"correctAnswerCount", "0"}},
             {{"playerId", "u2"}, {"gamePoints", "lots"}, {"correctAnswerCount", nullptr}}});
  // A number written as text is accepted, so "0" replaces the 3. The partner's null count is not a
  // number and leaves the 1 in place.
  EXPECT_EQ(TextAt(result::OWN_ROUND), "0");
  EXPECT_EQ(TextAt(result::PARTNER_ROUND), "1") << "kept from the last round";
  EXPECT_EQ(TextAt(result::PARTNER_TOTAL), "Points: 10");
  EXPECT_EQ(Game().matchingPartnerDataObject.TotalGameplayPoints, 10);
  // The own entry has no total at all, which must leave the 30 alone and not reset it to zero.
  EXPECT_EQ(Game().playerDataObject.TotalGameplayPoints, 30);
  // The text follows from the mixed values, a new 0 against a kept 1, so the partner wins a round
  // for which no count of theirs arrived.
  EXPECT_EQ(TextAt(result::TEXT), "Rohan wins this round.\nPlay another game to challenge");

  // A round over with status false opens the result as it stood, and a payload that is not JSON
  // too.
  ShowAlone(UIPanelEnum::GamePlayPanel);
  RoundOver("yesOrNoQuestionRoundOverAction", {Entry("u1", 9, 99), Entry("u2", 0, 0)}, false);
  EXPECT_TRUE(PanelShown(UIPanelEnum::ResultGameplayRoundOverPanel));
  // Still the 0 of the round before: with status false the 9 in the entries is not taken over,
  // though the result panel opens.
  EXPECT_EQ(TextAt(result::OWN_ROUND), "0");
  ShowAlone(UIPanelEnum::GamePlayPanel);
  Event("yesOrNoQuestionRoundOverAction", "not json");
  Frames(1);
  EXPECT_TRUE(PanelShown(UIPanelEnum::ResultGameplayRoundOverPanel));
}

TEST_F(GamePlayPanelTest, ChatPauseShowsTheIndicatorAndResumeHidesIt) {
  PartnerRound("yesOrNoGame", /*hindi=*/true);
  EXPECT_EQ(TextAt(play::PAUSE_TEXT), "खेल ठहराया गया है!\nचैट का उपयोग किया जा रहा है");
  // A pause counts only with status true, and so does a resume: further down an empty payload
  // leaves the indicator on.
  Event("gamePauseAction", R"({"status":false})");
  EXPECT_FALSE(Shown(play::PAUSE_INDICATOR));
  Event("gamePauseAction", R"({"status":true})");
  EXPECT_TRUE(Shown(play::PAUSE_INDICATOR));
  EXPECT_TRUE(Shown(play::PAUSE_BACKDROP));
  // The chat manager keeps a flag of its own for the pause, which has to change together with the
  // indicator in both directions.
  EXPECT_TRUE(Chat().isChatOnAndGamePause);
  // The indicator is a panel of its own: the panel manager knows it is open.
  EXPECT_TRUE(ActionManager::Get().CheckIfUIPanelIsEnabled.AskOr(
      false, UIPanelEnum::ChatPauseResumeIndicator));
  Event("gameResumeAction", R"({})");
  EXPECT_TRUE(Shown(play::PAUSE_INDICATOR));
  Event("gameResumeAction", R"({"status":true})");
  EXPECT_FALSE(Shown(play::PAUSE_INDICATOR));
  EXPECT_FALSE(Shown(play::PAUSE_BACKDROP));
  EXPECT_FALSE(Chat().isChatOnAndGamePause);
}

TEST_F(GamePlayPanelTest, ClosingTearsTheSectionDownAndNextRoundOpensTheNextGame) {
  PartnerRound("yesOrNoGame");
  Event("gamePauseAction", R"({"status":true})");
  RoundOver("yesOrNoQuestionRoundOverAction", {Entry("u1", 1, 1), Entry("u2", 1, 1)});
  // This asks for the section's own active flag: the panel around it is closed by now, which hides
  // the section whether or not it was switched off itself.
  EXPECT_FALSE(Get(play::YES_OR_NO).ActiveSelf());
  EXPECT_EQ(TextAt(play::TITLE), "");
  EXPECT_FALSE(Get(play::OWN_SCORE_OBJECT).ActiveSelf());
  EXPECT_FALSE(Get(play::PAUSE_INDICATOR).ActiveSelf())
      << "a pause is not carried into the next round";
  ASSERT_TRUE(Click(result::NEXT));
  Event("nextGameWillPlayedAction", R"({"StartNextGame":"guess the emoji"})");
  Frames(1);
  EXPECT_TRUE(PanelShown(UIPanelEnum::GamePlayPanel));
  EXPECT_TRUE(Shown(play::EMOJI));
  // The section of the game before must not come back when the panel reopens with another game, or
  // two games would lie on top of each other.
  EXPECT_FALSE(Shown(play::YES_OR_NO));
  EXPECT_EQ(TextAt(play::TITLE), "Glyphara");
  // The total of 1 from the round before is carried over into the new round, although the panel
  // has cleared its title and closed its section in between.
  EXPECT_EQ(TextAt(play::OWN_POINTS), "Points: 1");
}

TEST_F(GamePlayPanelTest, TheChatIsClearedOnlyAtTheFirstRoundOfASession) {
  PartnerRound("yesOrNoGame");
  Relay({{"playerId", "u2"}, {"message", "hello"}});
  RoundOver("yesOrNoQuestionRoundOverAction", {Entry("u1", 1, 1), Entry("u2", 0, 0)});
  Click(result::NEXT);
  Event("nextGameWillPlayedAction", R"({"StartNextGame":"guess the emoji"})");
  Frames(2);
  EXPECT_EQ(ActiveChildren(play::MESSAGES), 1u) << "round 2 keeps the chat";
  EXPECT_EQ(Message(0), "hello");

  // A new session with the same partner: the pairing screen, its countdown, round 1 again.
  ShowAlone(UIPanelEnum::PairMatchingPanel);
  // The pairing data and a first round have to run again here, since it is the start of a session
  // and not the change of game that empties the chat; above, a change of game kept it.
  PairData();
  FirstRound("tikora");
  EXPECT_EQ(ActiveChildren(play::MESSAGES), 0u);
  // The first round uses this flag up, so that the rounds after it find it false and leave the
  // messages alone.
  EXPECT_FALSE(Game().isThisBeginingOfGameplay);
}

TEST_F(GamePlayPanelTest, TheExitButtonOpensTheExitConfirmation) {
  PartnerRound("yesOrNoGame");
  EXPECT_TRUE(Click(play::EXIT));
  EXPECT_TRUE(PanelShown(UIPanelEnum::ConfirmExitGameplayRoundPanel));
  // The confirmation opens on top and the game panel stays open beneath it, so asking to leave
  // does not yet end or tear down the round.
  EXPECT_TRUE(PanelShown(UIPanelEnum::GamePlayPanel));
}

}  // namespace
}  // namespace vg::testing
