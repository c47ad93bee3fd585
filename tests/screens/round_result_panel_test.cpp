// The round result on the real scene: what it shows after each round, its entry animation, its
// two buttons and the server's answers to them.
#include "screens/result_gameplay_round_over_panel_handler.h"

#include "platform/ui/image.h"
#include "tests/gameplay/gameplay_fixture.h"

namespace vg::testing {
namespace {

// Ends rounds through the gameplay fixture and checks the panel that opens after each one.
// ToResultOfRound starts a bot or partner round, sets the round count, then sends the round-over
// event; the tests read the panel, click its buttons and feed in the server's answers. The count
// has to be set before that event, because the title and the choice between the two buttons follow
// it. Reopening tests go back to the gameplay panel first, so that the next round-over event opens
// the result afresh.
struct RoundResultTest : GameplayFixture {
  // Round `round` of a partner game ends; the own player leads 2 to 1.
  void ToResultOfRound(int round, bool bot = false, bool hindi = false) {
    if (bot)
      BotRound("yesOrNoGame", hindi);
    else
      PartnerRound("yesOrNoGame", hindi);
    // Written by hand so that a test can land on a later round without playing the earlier ones; 3
    // gives the last round.
    Game().totalGameCategoriesPlayedTillNow = round;
    // The last number of an entry is the total: 12 for "u1" is shown as "Points: 12". The
    // opponent's id has to match the kind of round started above.
    RoundOver("yesOrNoQuestionRoundOverAction",
              {Entry("u1", 2, 12), Entry(bot ? "bot-7" : "u2", 1, 8, bot)});
    ASSERT_TRUE(PanelShown(UIPanelEnum::ResultGameplayRoundOverPanel));
  }
  // A Label on the object itself is taken first, otherwise an Image is searched for among its
  // children, so the path must lead to one of the two.
  float Alpha(const std::string& path) {
    const GameObject& o = Get(path);
    if (const Graphic* g = o.GetComponent<Label>()) return g->ColorAlpha();
    return o.GetComponentInChildren<Image>()->ColorAlpha();
  }
  bool Interactable(const std::string& path) {
    return Get(path).GetComponent<Button>()->Interactable();
  }
  // Own frame far to the left, partner's far to the right, texts and crown nearly transparent. The
  // 0.05 leaves room for the little that one frame of fading adds.
  void ExpectStartOfAnimation() {
    // One frame has passed since the opening: the frames have barely begun to move.
    EXPECT_LT(AnchorX(result::OWN_FRAME), -1000);
    EXPECT_GT(AnchorX(result::PARTNER_FRAME), 1000);
    // Compared exactly, unlike its neighbours: the heart's growth has not begun after one frame.
    EXPECT_EQ(ScaleOf(result::HEART), 0);
    for (const std::string& text : {result::TEXT, result::OWN_ROUND, result::PARTNER_TOTAL})
      EXPECT_LT(Alpha(text), 0.05f) << text;
    EXPECT_LT(Alpha(result::OWN_CROWN), 0.05f);
  }
};

TEST_F(RoundResultTest, AfterRoundsOneAndTwoItOffersNextRoundAndAfterThreeShowResult) {
  for (int round : {1, 2, 3}) {
    SCOPED_TRACE(round);
    // Only round 1 sets up a game. Rounds 2 and 3 reopen the panel in the same game, so title,
    // hint and buttons must be refreshed at every opening.
    if (round == 1) {
      ToResultOfRound(1);
    } else {
      ShowAlone(UIPanelEnum::GamePlayPanel);
      Game().totalGameCategoriesPlayedTillNow = round;
      RoundOver("yesOrNoQuestionRoundOverAction", {Entry("u1", 2, 12), Entry("u2", 1, 8)});
    }
    const bool last = round == 3;
    EXPECT_EQ(TextAt(result::TITLE), "Round " + std::to_string(round));
    EXPECT_EQ(Shown(result::NEXT_OBJECT), !last);
    EXPECT_EQ(Shown(result::SHOW_OBJECT), last);
    EXPECT_EQ(TextAt(result::HINT),
              last ? "Check the game result by \nclicking \"<color=#FF9C00>Show Result</color>\""
                   : "Start another game of romance and strategy \nby clicking "
                     "\"<color=#FF9C00>Next Round</color>\"");
  }
  // Read after the loop, so these values belong to the third opening.
  EXPECT_EQ(PictureName(result::OWN_PICTURE), "http://pictures.test/own.png");
  EXPECT_EQ(PictureName(result::PARTNER_PICTURE), "http://pictures.test/partner.png");
  EXPECT_EQ(TextAt(result::OWN_TOTAL), "Points: 12");
  EXPECT_FALSE(Shown(result::ANSWERED_ALIKE)) << "hidden until a game section sets it";
}

TEST_F(RoundResultTest, EveryOpeningReplaysTheEntryAnimationFromOffScreen) {
  ToResultOfRound(1);
  ExpectStartOfAnimation();
  // At 1.1 s the frames have arrived, while the decoration is still fading and the texts have
  // hardly started.
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(AnchorX(result::OWN_FRAME), 0);
  EXPECT_FLOAT_EQ(AnchorX(result::PARTNER_FRAME), 0);
  EXPECT_LT(Alpha(result::WIN_DECORATION), 1.f) << "the decoration fades over 1.5 s";
  EXPECT_LT(Alpha(result::TEXT), 0.2f) << "the texts wait for the frames";
  // Now 2.7 s in total: decoration, heart and texts are done, but the own crown is still on its
  // way and needs the further second below.
  Seconds(1.6f);
  EXPECT_FLOAT_EQ(Alpha(result::WIN_DECORATION), 1.f);
  EXPECT_FLOAT_EQ(ScaleOf(result::HEART), 1);
  EXPECT_FLOAT_EQ(Alpha(result::TEXT), 1);
  EXPECT_FLOAT_EQ(Alpha(result::PARTNER_TOTAL), 1);
  EXPECT_GT(Alpha(result::OWN_CROWN), 0.1f) << "the winner's crown fades in after the heart";
  Seconds(1);
  EXPECT_FLOAT_EQ(Alpha(result::OWN_CROWN), 1);
  EXPECT_FLOAT_EQ(Alpha(result::PARTNER_CROWN), 0) << "a hidden crown is not faded";

  // The first run left the texts opaque and the frames at 0, so the second opening must put them
  // back to the start before it animates.
  ShowAlone(UIPanelEnum::GamePlayPanel);
  RoundOver("yesOrNoQuestionRoundOverAction", {Entry("u1", 2, 12), Entry("u2", 1, 8)});
  ExpectStartOfAnimation();
}

TEST_F(RoundResultTest, NextRoundAndShowResultGoToTheServerOnce) {
  ToResultOfRound(1);
  EXPECT_TRUE(Click(result::NEXT));
  // The first click locks the button, so the second one reports false and the count of sent
  // messages stays at 1.
  EXPECT_FALSE(Interactable(result::NEXT));
  EXPECT_FALSE(Click(result::NEXT));
  EXPECT_EQ(CountSent("nextGamePlayStartButtonPress"), 1);

  // The same game goes on to the third round, where the other button must work and lock in the
  // same way.
  ShowAlone(UIPanelEnum::GamePlayPanel);
  Game().totalGameCategoriesPlayedTillNow = 3;
  RoundOver("yesOrNoQuestionRoundOverAction", {Entry("u1", 2, 12), Entry("u2", 1, 8)});
  EXPECT_TRUE(Click(result::SHOW));
  EXPECT_FALSE(Click(result::SHOW));
  EXPECT_EQ(CountSent("showFinalResultScreen"), 1);
}

// Against the bot the click sends a message name of its own, ending in "AI", and the picture shown
// is the default male one.
TEST_F(RoundResultTest, ShowResultAgainstTheBotUsesTheBotsMessage) {
  ToResultOfRound(3, /*bot=*/true);
  EXPECT_EQ(PictureName(result::PARTNER_PICTURE), "default-male");
  EXPECT_TRUE(Click(result::SHOW));
  EXPECT_EQ(CountSent("showFinalResultScreenAI"), 1);
}

TEST_F(RoundResultTest, TheWaitingHintNamesThePartnerButNeverTheBot) {
  ToResultOfRound(1);
  Click(result::NEXT);
  // A false status leaves the hint as it was; the true one below replaces it with a text that
  // names the partner.
  Event("playerWaitToPartnerPressBTNAction", R"({"status":false})");
  EXPECT_NE(TextAt(result::HINT).find("Start another game"), std::string::npos);
  Event("playerWaitToPartnerPressBTNAction", R"({"status":true})");
  EXPECT_EQ(TextAt(result::HINT),
            "Wait for Rohan to click on \"<color=#FF9C00>Next Round</color>\"");
}

TEST_F(RoundResultTest, TheWaitingHintIsUnchangedInABotGame) {
  ToResultOfRound(1, /*bot=*/true);
  // Compared with the hint read before the event, so the test does not depend on its wording.
  const std::string before = TextAt(result::HINT);
  Event("playerWaitToPartnerPressBTNAction", R"({"status":true})");
  EXPECT_EQ(TextAt(result::HINT), before);
}

struct NextGameCase {
  const char* payload;
  EnumGameplay game;
  // True when the gameplay panel replaces the result at once; false when the result stays open
  // after the event.
  bool opensGameplay;
};

// GoogleTest finds this overload by argument type and prints the payload of a failing case instead
// of its raw bytes.
void PrintTo(const NextGameCase& c, std::ostream* os) {
  *os << c.payload;
}

struct NextGames : RoundResultTest, ::testing::WithParamInterface<NextGameCase> {};

TEST_P(NextGames, TheNamedGameIsStoredAndOnlyTheBoardGameWaitsForItsSymbols) {
  const NextGameCase& c = GetParam();
  ToResultOfRound(1);
  Click(result::NEXT);
  Event("nextGameWillPlayedAction", c.payload);
  Frames(1);
  EXPECT_EQ(StaticData::nextGameToBePlayed, c.game);
  // ToResultOfRound set the count to 1 and the event raises it to 2, which is why the game is
  // stored as that of round 2.
  EXPECT_EQ(Game().totalGameCategoriesPlayedTillNow, 2);
  EXPECT_EQ(Game().playerDataObject.Round2Game, c.game);
  EXPECT_EQ(PanelShown(UIPanelEnum::GamePlayPanel), c.opensGameplay);
  EXPECT_EQ(PanelShown(UIPanelEnum::ResultGameplayRoundOverPanel), !c.opensGameplay);
}

// Names are matched by case: "tikora" gives Tikora and keeps the result open, while "Tikora" gives
// Emoji, as does a payload without the key.
INSTANTIATE_TEST_SUITE_P(
    Games, NextGames,
    ::testing::Values(
        NextGameCase{R"({"StartNextGame":"yesOrNoGame"})", EnumGameplay::YesOrNo, true},
        NextGameCase{R"({"StartNextGame":"guess the emoji"})", EnumGameplay::Emoji, true},
        NextGameCase{R"({"StartNextGame":"tikora"})", EnumGameplay::Tikora, false},
        NextGameCase{R"({"StartNextGame":"Tikora"})", EnumGameplay::Emoji, true},
        NextGameCase{R"({})", EnumGameplay::Emoji, true}));

// With the count at 2 the next game belongs to round 3, and the field of round 2 keeps its
// default.
TEST_F(RoundResultTest, TheThirdRoundsGameIsStoredAsSuch) {
  ToResultOfRound(2);
  Click(result::NEXT);
  Event("nextGameWillPlayedAction", R"({"StartNextGame":"guess the emoji"})");
  EXPECT_EQ(Game().playerDataObject.Round3Game, EnumGameplay::Emoji);
  EXPECT_EQ(Game().playerDataObject.Round2Game, EnumGameplay::DefaultNone);
}

TEST_F(RoundResultTest, InHindiTheCaptionsAndTextsAreHindi) {
  ToResultOfRound(1, /*bot=*/false, /*hindi=*/true);
  EXPECT_EQ(TextAt(result::TITLE), "राउंड 1");
  EXPECT_EQ(TextAt(result::OWN_TOTAL), "अंक: 12");
  EXPECT_EQ(TextAt(result::NEXT_CAPTION), "अगला राउंड");
  EXPECT_EQ(TextAt(result::SHOW_CAPTION), "परिणाम दिखाएं");
  EXPECT_EQ(TextAt(result::EXIT_CAPTION), "बाहर निकलें");
  // Only the families are compared, so the rest of the font handle is left open.
  EXPECT_EQ(LabelAt(result::HINT).Font().families, FontHandle::HindiRegular().families);
  Click(result::NEXT);
  Event("playerWaitToPartnerPressBTNAction", R"({"status":true})");
  EXPECT_EQ(TextAt(result::HINT),
            "रोहन के \"<color=#FF9C00>अगला राउंड</color>\" पर क्लिक करने की प्रतीक्षा करें।");
}

TEST_F(RoundResultTest, TheAnsweredAlikeLineShowsForTheRoundItWasWrittenFor) {
  PartnerRound("yesOrNoGame");
  auto& h = *Get(result::PANEL).GetComponent<ResultGameplayRoundOverPanelHandler>();
  // Set before the round ends, so the opening that follows must keep the line and show it.
  h.SetAnsweredAlikeLine("You answered 3 of 5 questions alike");
  RoundOver("yesOrNoQuestionRoundOverAction", {Entry("u1", 2, 12), Entry("u2", 1, 8)});
  EXPECT_TRUE(Shown(result::ANSWERED_ALIKE));
  EXPECT_EQ(TextAt(result::ANSWERED_ALIKE), "You answered 3 of 5 questions alike");
  Click(result::NEXT);
  Event("nextGameWillPlayedAction", R"({"StartNextGame":"guess the emoji"})");
  // No new line was set for this round, so the one from the previous round must be gone.
  RoundOver("GuessTheEmojiQuestionRoundOverAction", {Entry("u1", 2, 12), Entry("u2", 1, 8)});
  EXPECT_FALSE(Shown(result::ANSWERED_ALIKE));
}

TEST_F(RoundResultTest, ExitOpensTheExitConfirmation) {
  ToResultOfRound(1);
  EXPECT_TRUE(Click(result::EXIT));
  EXPECT_TRUE(PanelShown(UIPanelEnum::ConfirmExitGameplayRoundPanel));
}

}  // namespace
}  // namespace vg::testing
