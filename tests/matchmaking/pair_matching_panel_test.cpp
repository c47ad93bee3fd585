// The pair-matching screen on the real scene: search, partner, bot, challenge, same opponent,
// greeting and countdown, driven by server events and button presses.
#include "matchmaking/pair_matching_panel_handler.h"

#include <gmock/gmock.h>

#include "core/network_action_manager.h"
#include "platform/anim/motion.h"
#include "tests/matchmaking/matchmaking_fixture.h"
#include "tests/support/probes.h"

namespace vg::testing {
namespace {

using ::testing::ElementsAre;

// Both cards use the same distance from the middle, the own card with a minus sign and the
// partner's with a plus.
constexpr float SHOWN_X = PairMatchingPanelHandler::CARD_SHOWN_X;
constexpr float HIDDEN_X = PairMatchingPanelHandler::CARD_HIDDEN_X;

using PairMatchingTest = MatchmakingFixture;

// Follows the opening along its timeline: the cards slide for about a second, and only then does
// the strip start. The checks before and after that moment hold the order in place.
TEST_F(PairMatchingTest, OpeningSlidesTheCardsInAndThenRunsTheStrip) {
  StartAsEnglishPlayer();
  EXPECT_TRUE(PanelShown(UIPanelEnum::PairMatchingPanel));
  EXPECT_EQ(TextAt(pair::DETAILS), "Searching for Game Partner...");
  EXPECT_EQ(TextAt(pair::OWN_NAME), "Asha");
  // The own card comes from the left and the partner's from the right, so on the way in both lie
  // further out than where they rest.
  EXPECT_LT(AnchorX(pair::OWN_CARD), -SHOWN_X);  // still sliding in
  EXPECT_GT(AnchorX(pair::PARTNER_CARD), SHOWN_X);
  const float stripBefore = StripY();
  Seconds(0.5f);
  EXPECT_EQ(PictureName(pair::OWN_PICTURE), "http://pictures.test/own.png");
  EXPECT_EQ(StripY(), stripBefore) << "the strip waits for the cards";

  // Now 1.1 s after the start, just past the end of the slide.
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(AnchorX(pair::OWN_CARD), -SHOWN_X);
  EXPECT_FLOAT_EQ(AnchorX(pair::PARTNER_CARD), SHOWN_X);
  EXPECT_FLOAT_EQ(ColorAlpha(pair::OWN_NAME), 1);
  // There is a card but no partner yet, so its name stays transparent while the own name is
  // already visible.
  EXPECT_FLOAT_EQ(ColorAlpha(pair::PARTNER_NAME), 0);
  Seconds(0.3f);
  EXPECT_GT(StripY(), stripBefore) << "the strip moves up once the cards are in";
  for (const std::string& hidden :
       {pair::PARTNER_PICTURE, pair::MASK, pair::PLAY_NOW_OBJECT, pair::FIND_NEW_OBJECT,
        pair::TIMER_OBJECT, pair::GAME_TEXT_OBJECT, pair::CONNECTING, pair::EX_PARTNER})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  EXPECT_TRUE(Shown(pair::TITLE));
  // The heart is hidden by its scale and not by switching it off, hence no check with Shown.
  EXPECT_EQ(ScaleOf(pair::HEART), 0);
  EXPECT_FALSE(Interactable(pair::PROFILE_BUTTON));
  EXPECT_EQ(CountSent("findNewPartener"), 0)
      << "the first pairing after connecting needs no request";

  EXPECT_TRUE(Click(pair::EXIT));
  EXPECT_TRUE(PanelShown(UIPanelEnum::ConfirmExitGameplayRoundPanel));
}

TEST_F(PairMatchingTest, OpeningSetsTheRoundCounterToZero) {
  StartAsEnglishPlayer();
  // A value other than zero, so that the check shows the opening reset it.
  Game().totalGameCategoriesPlayedTillNow = 3;
  ShowAlone(UIPanelEnum::PairMatchingPanel);
  EXPECT_EQ(Game().totalGameCategoriesPlayedTillNow, 0);
}

// A new session asks the server for a search once the cards are in; the same opponent again
// (after an accepted play-again) asks for nothing, runs no strip and greets at once.
TEST_F(PairMatchingTest, NewSessionAsksForASearchAndTheSameOpponentDoesNot) {
  // Two openings on one scene. The first goes through the search and leaves a partner behind; the
  // second depends on that partner still being known.
  StartAsEnglishPlayer();
  Game().isThisBeginingOfGameplay = true;
  ShowAlone(UIPanelEnum::PairMatchingPanel);
  Seconds(0.5f);
  // Halfway through the slide nothing has been sent; by 1.2 s the request has gone out once. A
  // request sent at the opening itself would fail here.
  EXPECT_EQ(CountSent("findNewPartener"), 0);
  Seconds(0.7f);
  EXPECT_EQ(CountSent("findNewPartener"), 1);
  PartnerFound();  // stops the strip

  // Set before the panel opens, because the opening is what chooses between a search and the
  // greeting.
  Game().isGameplayWithSameOpponent = true;
  ShowAlone(UIPanelEnum::PairMatchingPanel);
  // Read without running a frame: the greeting and the partner are set during the opening itself.
  EXPECT_EQ(TextAt(pair::DETAILS),
            "Hi Asha and Rohan,\nLet's see how compatible you are \n by playing a fun game.");
  EXPECT_TRUE(Shown(pair::PARTNER_PICTURE));
  EXPECT_EQ(PictureName(pair::PARTNER_PICTURE), "http://pictures.test/partner.png");
  EXPECT_EQ(TextAt(pair::PARTNER_NAME), "Rohan");
  EXPECT_TRUE(Shown(pair::EX_PARTNER)) << "shown again after a play-again, whatever the flag";
  EXPECT_EQ(TextAt(pair::EX_PARTNER), "Wow! Rohan will compete with you here.");
  EXPECT_FALSE(Shown(pair::TITLE));
  const float strip = StripY();
  Seconds(1.05f);
  EXPECT_FLOAT_EQ(AnchorX(pair::OWN_CARD), -SHOWN_X);
  EXPECT_FLOAT_EQ(AnchorX(pair::PARTNER_CARD), SHOWN_X);
  EXPECT_LT(ColorAlpha(pair::PARTNER_NAME), 0.5f) << "the names fade in after both slides";
  // In total 3.15 s after the opening, when the slides, the fades and the heart's growth are over.
  Seconds(2.1f);
  EXPECT_FLOAT_EQ(ColorAlpha(pair::OWN_NAME), 1);
  EXPECT_FLOAT_EQ(ColorAlpha(pair::PARTNER_NAME), 1);
  EXPECT_FLOAT_EQ(ScaleOf(pair::HEART), 1);
  EXPECT_EQ(StripY(), strip);
  // Still the one request from the first opening.
  EXPECT_EQ(CountSent("findNewPartener"), 1);
}

// The settings' reduced motion: the strip stands, the heart shows at once and fades in, the
// greeting's timing is the same.
TEST_F(PairMatchingTest, WithReducedMotionTheStripStandsAndTheHeartFadesInAtItsSize) {
  StartAs(false);
  // Switched on before any time has passed, so the strip has not begun to move.
  Motion::Of(*scene).SetReduced(true);
  const float strip = StripY();
  Seconds(1.5f);
  EXPECT_EQ(StripY(), strip) << "no scrolling";
  PartnerFound();
  Frames(2);
  // The scale is full at once and the alpha does the work instead. Checking both tells a fade from
  // a heart that simply appears.
  EXPECT_FLOAT_EQ(ScaleOf(pair::HEART), 1) << "no bounce";
  EXPECT_LT(Get(pair::HEART).Rect().Alpha(), 1) << "a short fade";
  Seconds(Motion::FADE_SECONDS);
  EXPECT_FLOAT_EQ(Get(pair::HEART).Rect().Alpha(), 1);
}

// One found partner and the texts expected for it. The details hold the name, age and city, while
// the name is the first name alone, in the player's language.
struct PartnerCase {
  bool hindi;
  bool exPartner;
  const char* details;
  const char* exLine;  // null: the title shows instead
  const char* name;
};

struct PairMatchingPartnerTest : MatchmakingFixture, ::testing::WithParamInterface<PartnerCase> {};

TEST_P(PairMatchingPartnerTest, PartnerFoundStopsTheStripAndRevealsThePartner) {
  const PartnerCase& c = GetParam();
  StartAs(c.hindi);
  Seconds(1.2f);
  PartnerFound(c.exPartner);
  EXPECT_EQ(TextAt(pair::DETAILS), c.details);
  // The line about an earlier partner and the title exclude each other, so a null line expects the
  // title in its place.
  EXPECT_EQ(Shown(pair::EX_PARTNER), c.exLine != nullptr);
  EXPECT_EQ(Shown(pair::TITLE), c.exLine == nullptr);
  if (c.exLine) {
    EXPECT_EQ(TextAt(pair::EX_PARTNER), c.exLine);
  }
  EXPECT_TRUE(Shown(pair::PARTNER_PICTURE));
  EXPECT_EQ(PictureName(pair::PARTNER_PICTURE), "http://pictures.test/partner.png");
  // Checked twice: the mask is there when the partner appears and gone 2.1 s later, once the
  // reveal is over.
  EXPECT_TRUE(Shown(pair::MASK));
  EXPECT_EQ(TextAt(pair::PARTNER_NAME), c.name);
  EXPECT_TRUE(Interactable(pair::PROFILE_BUTTON));
  const float strip = StripY();
  Seconds(2.1f);
  EXPECT_EQ(StripY(), strip);
  EXPECT_FLOAT_EQ(ScaleOf(pair::HEART), 1);
  EXPECT_FLOAT_EQ(ColorAlpha(pair::PARTNER_NAME), 1);
  EXPECT_FALSE(Shown(pair::MASK)) << "the layout's reveal hides the mask when it is done";

  // The greeting replaces the details only when the pair data arrives, which is why they could be
  // checked above.
  PairData();
  EXPECT_EQ(TextAt(pair::DETAILS),
            c.hindi
                ? "नमस्ते अर्जुन और रोहन, देखते हैं कि तुम कितने मेल खाते हो एक मजेदार खेल के जरिए।"
                : "Hi Asha and Rohan,\nLet's see how compatible you are \n by playing a fun game.");
}

// The first two cases differ in the earlier-partner flag alone, so a difference between them comes
// from that flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, PairMatchingPartnerTest,
    ::testing::Values(PartnerCase{false, false, "Starting Game With Rohan, 27 Jaipur", nullptr,
                                  "Rohan"},
                      PartnerCase{false, true, "Starting Game With Rohan, 27 Jaipur",
                                  "Wow! Rohan will compete with you here.", "Rohan"},
                      PartnerCase{true, true, "रोहन 27 जयपुर से, के साथ खेल शुरू",
                                  "वाह! यहाँ रोहन तुम्हारे साथ प्रतिस्पर्धा करेगी", "रोहन"}),
    [](const auto& info) {
      return std::string(info.param.hindi ? "Hindi" : "English") +
             (info.param.exPartner ? "ExPartner" : "New");
    });

TEST_F(PairMatchingTest, PartnerProfileButtonOpensTheProfileOfAPerson) {
  // Attached before the player starts, so that no publication goes uncounted.
  auto& opened = refs.services->AddComponent<PublicationCounter>(
      ActionManager::Get().OnMatchedPlayerProfileBtnClick);
  StartAsEnglishPlayer();
  PartnerFound();
  EXPECT_TRUE(Click(pair::PROFILE_BUTTON));
  EXPECT_EQ(opened.count, 1);
}

// One offer for each player. The bot's name is shown as the server sent it, so it stays in Latin
// letters inside the Hindi texts.
struct BotCase {
  bool hindi;
  const char* details;
  const char* greeting;
  const char* picture;  // the default picture of the gender opposite to the own player's
  const char* playNow;
  const char* findNew;
};

struct PairMatchingBotTest : MatchmakingFixture, ::testing::WithParamInterface<BotCase> {};

// Walks through the offer, the press and the greeting in order. The captions are checked first, as
// they are already set while their buttons are still hidden.
TEST_P(PairMatchingBotTest, BotOfferedThenPlayNowThenGreeting) {
  const BotCase& c = GetParam();
  StartAs(c.hindi);
  EXPECT_EQ(TextAt(pair::PLAY_NOW_CAPTION), c.playNow);
  EXPECT_EQ(TextAt(pair::FIND_NEW_CAPTION), c.findNew);
  const FontHandle captionFont = c.hindi ? FontHandle::HindiBold() : FontHandle::LatinBold();
  EXPECT_EQ(LabelAt(pair::PLAY_NOW_CAPTION).Font(), captionFont);
  EXPECT_EQ(LabelAt(pair::FIND_NEW_CAPTION).Font(), captionFont);
  Seconds(1.2f);
  BotOffered();
  EXPECT_TRUE(StaticData::isPlayingWithBot);
  EXPECT_EQ(TextAt(pair::DETAILS), c.details);
  EXPECT_TRUE(Shown(pair::PLAY_NOW));
  EXPECT_TRUE(Shown(pair::FIND_NEW));
  // The offer says Female in both cases; the picture still differs, because it goes by the
  // player's gender.
  EXPECT_EQ(PictureName(pair::PARTNER_PICTURE), c.picture);
  EXPECT_TRUE(Shown(pair::PARTNER_PICTURE));
  EXPECT_EQ(TextAt(pair::PARTNER_NAME), "Riya");
  EXPECT_FALSE(Interactable(pair::PROFILE_BUTTON)) << "the bot has no profile";
  const float strip = StripY();
  Seconds(0.5f);
  EXPECT_EQ(StripY(), strip);

  EXPECT_TRUE(Click(pair::PLAY_NOW));
  // The first check reads the event name and the next the content of the same message, so nothing
  // else may be sent in between.
  EXPECT_EQ(Sent().back(), "PlayWithAI");
  EXPECT_EQ(LastSent()["BotPlayerName"], "Riya");
  EXPECT_FALSE(Click(pair::PLAY_NOW)) << "sent once per offer";
  // Accepting the bot locks the other button as well, so a search cannot be started after the bot
  // has been accepted.
  EXPECT_FALSE(Click(pair::FIND_NEW));
  EXPECT_EQ(CountSent("PlayWithAI"), 1);

  PairData();
  EXPECT_EQ(TextAt(pair::DETAILS), c.greeting);
  // The buttons were locked by the press but stayed visible; the pair data is what takes them
  // away.
  EXPECT_FALSE(Shown(pair::PLAY_NOW_OBJECT));
  EXPECT_FALSE(Shown(pair::FIND_NEW_OBJECT));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PairMatchingBotTest,
    ::testing::Values(
        BotCase{false, "Riya is available to play the game.",
                "Hi Asha and Riya,\nLet's see how compatible you are \n by playing a fun game.",
                "default-male", "Play Now", "Find New Partner"},
        BotCase{true, "Riya खेलने के लिए उपलब्ध है।",
                "नमस्ते अर्जुन और Riya, देखते हैं कि तुम कितने मेल खाते हो एक मजेदार खेल के जरिए।",
                "default-female", "अब खेलें", "नया साथी ढूंढें"}),
    [](const auto& info) { return info.param.hindi ? "HindiMalePlayer" : "EnglishFemalePlayer"; });

TEST_F(PairMatchingTest, FindNewPartnerAfterTheBotSearchesAgainOnTheSameScreen) {
  StartAsEnglishPlayer();
  Seconds(1.2f);
  BotOffered();
  // Long enough for the name and the heart to appear in full, so that finding both at zero later
  // shows they were taken back.
  Seconds(2.1f);
  EXPECT_TRUE(Click(pair::FIND_NEW));
  EXPECT_EQ(Sent().back(), "findNewPartener");
  EXPECT_EQ(TextAt(pair::DETAILS), "Searching for Game Partner...");
  EXPECT_FALSE(Shown(pair::PARTNER_PICTURE));
  EXPECT_FALSE(Shown(pair::PLAY_NOW_OBJECT));
  EXPECT_FALSE(Shown(pair::FIND_NEW_OBJECT));
  const float strip = StripY();
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(ScaleOf(pair::HEART), 0);
  EXPECT_FLOAT_EQ(ColorAlpha(pair::PARTNER_NAME), 0);
  EXPECT_NE(StripY(), strip) << "the strip runs again";
  // The card does not slide out and in again; only its content is cleared.
  EXPECT_FLOAT_EQ(AnchorX(pair::PARTNER_CARD), SHOWN_X);

  // A different name from the first offer, so the message below shows that the latest offer is
  // used and not the earlier one.
  BotOffered("Kabir");
  EXPECT_TRUE(Interactable(pair::PLAY_NOW)) << "the buttons work again for the next offer";
  EXPECT_TRUE(Click(pair::PLAY_NOW));
  EXPECT_EQ(LastSent()["BotPlayerName"], "Kabir");
}

// Records the game type each time a new search is asked for.
struct SearchProbe : Component {
  // Points to a vector that belongs to the test and must outlive the scene's last search. It is
  // set right after the component is added, so no search may be published before that.
  std::vector<EnumGameType>* types;
  void OnEnable() override {
    Subscribe<&SearchProbe::On>(NetworkActionManager::Get().OnFindingNewPartner);
  }
  // Reads the type at the moment of the request. Reading it after the click would give the new
  // type even if it had been changed too late.
  void On() { types->push_back(StaticData::gameType); }
};

struct ChallengeCase {
  bool hindi;
  const char* connecting;
  const char* failed;
};

struct PairMatchingChallengeTest : MatchmakingFixture,
                                   ::testing::WithParamInterface<ChallengeCase> {};

// A challenge that fails and becomes a random match. The type has to change before the search is
// announced, or listeners would still treat it as a challenge.
TEST_P(PairMatchingChallengeTest, ChallengeFailsAndFindNewPartnerTurnsItIntoARandomMatchFirst) {
  const ChallengeCase& c = GetParam();
  std::vector<EnumGameType> searches;
  refs.services->AddComponent<SearchProbe>().types = &searches;
  StartChallengeAs(c.hindi);
  EXPECT_EQ(StaticData::gameType, EnumGameType::gamechallenge);
  EXPECT_EQ(TextAt(pair::DETAILS), c.connecting);
  EXPECT_TRUE(Shown(pair::CONNECTING));
  // Taken at the start and compared twice: unchanged while connecting, different once the random
  // search runs.
  const float strip = StripY();
  Seconds(2);
  EXPECT_FLOAT_EQ(AnchorX(pair::OWN_CARD), -SHOWN_X);
  EXPECT_FLOAT_EQ(AnchorX(pair::PARTNER_CARD), HIDDEN_X) << "the partner's card waits off-screen";
  EXPECT_EQ(StripY(), strip);

  // A false status means that no bot is offered either, so the screen shows only the button for a
  // new search.
  Event("playerNotFoundAction", R"({"status":false})");
  EXPECT_FALSE(Shown(pair::CONNECTING));
  EXPECT_EQ(TextAt(pair::DETAILS), c.failed);
  EXPECT_FALSE(Shown(pair::PLAY_NOW_OBJECT));
  EXPECT_TRUE(Shown(pair::FIND_NEW));
  EXPECT_FALSE(StaticData::isPlayingWithBot);

  EXPECT_TRUE(Click(pair::FIND_NEW));
  // Exactly one search, with the type already changed. Had the order been reversed, the list would
  // hold gamechallenge.
  EXPECT_THAT(searches, ElementsAre(EnumGameType::matchfinding));
  EXPECT_EQ(Sent().back(), "findNewPartener");
  Seconds(1.05f);
  EXPECT_FLOAT_EQ(AnchorX(pair::PARTNER_CARD), SHOWN_X)
      << "the partner's card comes in for the search";
  EXPECT_NE(StripY(), strip);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PairMatchingChallengeTest,
    ::testing::Values(
        ChallengeCase{false, "Connecting with Game Challenge Partner...",
                      "Game Challenge partner is currently unavailable to play the game."},
        ChallengeCase{true, "गेम चुनौती के लिए साथी से कनेक्ट कर रहे हैं...",
                      "गेम चुनौती साथी वर्तमान में खेलने के लिए अनुपलब्ध है।"}),
    [](const auto& info) { return info.param.hindi ? "Hindi" : "English"; });

// The counterpart of the failing challenge: the partner's card, kept off-screen until now, comes
// in when the partner arrives.
TEST_F(PairMatchingTest, ChallengedPartnerArrivesAndSlidesIn) {
  StartChallengeAs(false);
  Seconds(1.5f);
  PartnerFound();
  EXPECT_FALSE(Shown(pair::CONNECTING));
  EXPECT_EQ(TextAt(pair::DETAILS), "Starting Game With Rohan, 27 Jaipur");
  EXPECT_TRUE(Shown(pair::PARTNER_PICTURE));
  // The mask belongs to the reveal on a card already in place. Here the card slides in with the
  // picture on it, so there is nothing to uncover.
  EXPECT_FALSE(Shown(pair::MASK));
  EXPECT_EQ(TextAt(pair::PARTNER_NAME), "Rohan");
  EXPECT_FALSE(Interactable(pair::PROFILE_BUTTON)) << "until the card is in";
  Seconds(1.05f);
  EXPECT_FLOAT_EQ(AnchorX(pair::PARTNER_CARD), SHOWN_X);
  EXPECT_TRUE(Interactable(pair::PROFILE_BUTTON));
  // The name and the heart come after the slide, so they need this further time.
  Seconds(2.1f);
  EXPECT_FLOAT_EQ(ColorAlpha(pair::PARTNER_NAME), 1);
  EXPECT_FLOAT_EQ(ScaleOf(pair::HEART), 1);
}

// A countdown message and what it should lead to: the time on the clock, the line naming the game
// and the game stored for the first round.
struct CountdownCase {
  bool hindi;
  double seconds;
  const char* game;
  const char* timer;
  const char* gameText;  // null: an unknown game changes nothing after the timer
  EnumGameplay next;
};

struct PairMatchingCountdownTest : MatchmakingFixture,
                                   ::testing::WithParamInterface<CountdownCase> {};

TEST_P(PairMatchingCountdownTest, CountdownShowsTheTimeAndNamesTheFirstGame) {
  const CountdownCase& c = GetParam();
  StartAs(c.hindi);
  BotOffered();
  PairData();
  // Both start as YesOrNo. The Tikora and Emoji cases show that the countdown writes them, and the
  // unknown game that it leaves them alone; the yesOrNoGame case is told apart by its text only.
  StaticData::nextGameToBePlayed = EnumGameplay::YesOrNo;
  Game().playerDataObject.Round1Game = EnumGameplay::YesOrNo;
  Countdown(c.seconds, c.game);
  EXPECT_TRUE(Shown(pair::TIMER));
  EXPECT_TRUE(Shown(pair::GAME_TEXT));
  EXPECT_EQ(TextAt(pair::TIMER), c.timer);
  // For an unknown game the text object is shown but stays empty.
  EXPECT_EQ(TextAt(pair::GAME_TEXT), c.gameText ? c.gameText : "");
  EXPECT_EQ(StaticData::nextGameToBePlayed, c.next);
  EXPECT_EQ(Game().playerDataObject.Round1Game, c.next);
}

// The clock uses minutes and seconds, so 75 reads 1:15. "Tikora" with a capital is not the wire
// name "tikora" and counts as unknown: its timer runs, but no game is chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, PairMatchingCountdownTest,
    ::testing::Values(
        CountdownCase{false, 9, "tikora", "0:09", "Tikora Game starts...", EnumGameplay::Tikora},
        CountdownCase{false, 75, "guess the emoji", "1:15", "Glyphara Game starts...",
                      EnumGameplay::Emoji},
        CountdownCase{false, 4, "yesOrNoGame", "0:04", "Yes or No Game starts...",
                      EnumGameplay::YesOrNo},
        CountdownCase{false, 3, "Tikora", "0:03", nullptr, EnumGameplay::YesOrNo},
        CountdownCase{true, 9, "tikora", "0:09", "टिकोरा गेम शुरू होता है...", EnumGameplay::Tikora},
        CountdownCase{true, 5, "guess the emoji", "0:05", "ग्लिफारा, गेम शुरू होता है...",
                      EnumGameplay::Emoji}),
    [](const auto& info) {
      // Adds the index because several cases share a language, and test names in a suite must be
      // unique.
      return std::string(info.param.hindi ? "Hindi" : "English") + std::to_string(info.index);
    });

// Plays one round up to the gameplay panel and opens the pairing screen again. Everything the
// first pass changed, from card positions to locked buttons, must be back at its starting state.
TEST_F(PairMatchingTest, FirstRoundOpensTheGameplayPanelAndTheNextOpeningStartsAfresh) {
  StartAsEnglishPlayer();
  Seconds(0.5f);  // the cards are halfway in when the panel goes
  BotOffered();
  EXPECT_TRUE(Click(pair::PLAY_NOW));
  PairData();
  Countdown(1, "tikora");
  Event("counterOverGameStartAction", R"({"status":true})");
  EXPECT_TRUE(PanelShown(UIPanelEnum::GamePlayPanel));
  EXPECT_FALSE(PanelShown(UIPanelEnum::PairMatchingPanel));
  EXPECT_EQ(Game().totalGameCategoriesPlayedTillNow, 1);
  // Time goes by while the panel is hidden. A slide left running would have brought the cards to
  // rest by now, and the positions below would show it.
  Seconds(1);

  ShowAlone(UIPanelEnum::PairMatchingPanel);
  // Within 100 of the hidden position, so the slide begins anew and does not go on from where it
  // was cut off.
  EXPECT_LT(AnchorX(pair::OWN_CARD), -HIDDEN_X + 100) << "the cards slide in again from off-screen";
  EXPECT_GT(AnchorX(pair::PARTNER_CARD), HIDDEN_X - 100);
  EXPECT_EQ(TextAt(pair::DETAILS), "Searching for Game Partner...");
  EXPECT_EQ(TextAt(pair::GAME_TEXT), "");
  for (const std::string& hidden :
       {pair::TIMER_OBJECT, pair::GAME_TEXT_OBJECT, pair::PARTNER_PICTURE, pair::PLAY_NOW_OBJECT,
        pair::FIND_NEW_OBJECT})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  EXPECT_EQ(ScaleOf(pair::HEART), 0);
  EXPECT_EQ(ColorAlpha(pair::PARTNER_NAME), 0);
  EXPECT_FALSE(StaticData::isPlayingWithBot);
  BotOffered();
  // Play Now was locked by the press in the first round; a new offer after reopening must find it
  // working.
  EXPECT_TRUE(Interactable(pair::PLAY_NOW));
}

}  // namespace
}  // namespace vg::testing
