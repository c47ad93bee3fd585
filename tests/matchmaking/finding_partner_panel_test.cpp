// The finding-partner screen on the real scene. No step of the flow opens it, so the tests show it.
#include "matchmaking/finding_partner_panel_handler.h"

#include <cmath>

#include "matchmaking/partner_data_manager.h"
#include "platform/scene/random.h"
#include "tests/matchmaking/matchmaking_fixture.h"

namespace vg::testing {
namespace {

namespace finding {
// The paths below are built from this one as the program loads, top to bottom, so it has to stay
// first in the block.
const std::string PANEL = "FindingPartnerPanel";
const std::string TIMER = PANEL + "/TimerDisplayText";
const std::string MESSAGE = PANEL + "/SearchingMsgTxt";
const std::string EX_PARTNER = PANEL + "/PlayedWithMatchedPartnerTxt";
const std::string TITLE = PANEL + "/VelloraTitleObject";
// The picture, both circles and the marker are looked up below this object; renaming it in the
// scene breaks four paths at once.
const std::string CENTRE = PANEL + "/SearchedPartnerCircleTransform";
const std::string PICTURE = CENTRE + "/PlayerProfilePicImage";
const std::string CIRCLE1 = CENTRE + "/SearchingCircle1";
const std::string CIRCLE2 = CENTRE + "/SearchingCircle2";
const std::string MARKER = CENTRE + "/MatchedPartner";
const std::string BOT_TEXT = PANEL + "/playWithBotTxt";
// The object is what is switched on and off, while the button inside it holds the interactable
// state. The tests check the two separately.
const std::string BOT_BUTTON_OBJECT = PANEL + "/playWithBotButtonObject";
const std::string BOT_BUTTON = BOT_BUTTON_OBJECT + "/playWithBotBtn";
}  // namespace finding

struct FindingPartnerTest : MatchmakingFixture {
  FindingPartnerPanelHandler& Handler() {
    return *refs.Panel(UIPanelEnum::FindingPartnerPanel).GetComponent<FindingPartnerPanelHandler>();
  }
  // Publishes the panel switch and then runs one frame, so that the work of activation is done
  // before a test reads the screen.
  void Open() {
    ShowAlone(UIPanelEnum::FindingPartnerPanel);
    Frames(1);
  }
  // Searches the whole scene by tag instead of by path, so a marker left over from an earlier
  // offer counts as a second entry; a lookup by path would return one object and hide it.
  std::vector<GameObject*> Markers() {
    return scene->FindAllWithTag(FindingPartnerPanelHandler::MARKER_TAG);
  }
  // The width alone, which the pulse test compares with the x of the handler's target size.
  float Size(const std::string& path) { return Get(path).Rect().Size().x; }
  float ImageAlpha(const std::string& path) {
    return Get(path).GetComponent<Image>()->ColorAlpha();
  }
};

// The panel is opened twice on one scene, first as the first round and then as a later one, so the
// second pass also shows that activation runs again on a panel already open.
TEST_F(FindingPartnerTest, ActivationAsksForASearchOnlyAfterTheFirstRound) {
  StartAsEnglishPlayer();
  for (bool notFirst : {false, true}) {
    // Set to true before each opening; otherwise the check for false below would pass even if
    // activation left the flag alone.
    StaticData::isPlayingWithBot = true;
    Handler().SetNotTheFirstGameRound(notFirst);
    // Sent messages pile up over both passes, so the check takes the difference and not the total.
    const int before = CountSent("findNewPartener");
    Open();
    EXPECT_EQ(CountSent("findNewPartener") - before, notFirst ? 1 : 0) << notFirst;
    EXPECT_FALSE(StaticData::isPlayingWithBot);
    EXPECT_EQ(TextAt(finding::MESSAGE), "Searching for Game Partner...");
    EXPECT_EQ(PictureName(finding::PICTURE), "http://pictures.test/own.png");
  }
}

TEST_F(FindingPartnerTest, SearchTimerShowsMinutesAndSeconds) {
  struct Case {
    const char* payload;
    const char* shown;
  };
  // Fractions of a second are cut off, not rounded: 59.9 gives 0:59. Minutes are whole sixties, so
  // 75 is 1 and 15, and the seconds are padded to two digits. A payload without a timer reads as
  // zero.
  const Case cases[] = {{R"({"timer":59.9})", "0:59"}, {R"({"timer":60})", "1:00"},
                        {R"({"timer":75})", "1:15"},   {R"({"timer":5})", "0:05"},
                        {R"({"timer":600})", "10:00"}, {R"({})", "0:00"}};
  StartAsEnglishPlayer();
  Open();
  for (const Case& c : cases) {
    Event("partnerSearchingTimerAction", c.payload);
    EXPECT_EQ(TextAt(finding::TIMER), c.shown) << c.payload;
  }
}

struct FindingPartnerLanguageTest : FindingPartnerTest, ::testing::WithParamInterface<bool> {};

TEST_P(FindingPartnerLanguageTest, PartnerFoundPlacesAMarkerWithThePartnersPicture) {
  const bool hindi = GetParam();
  {
    StartAs(hindi);
    Open();
    PartnerFound(/*exPartner=*/true);
    EXPECT_EQ(TextAt(finding::MESSAGE),
              hindi ? "रोहन 27 जयपुर से, के साथ खेल शुरू" : "Starting Game With Rohan, 27 Jaipur");
    // Checked in Hindi as well: the text is translated, but the label stays on the Latin regular
    // font, unlike the game-selection labels, which change family.
    EXPECT_EQ(LabelAt(finding::MESSAGE).Font(), FontHandle::LatinRegular())
        << "this screen keeps its fonts";
    EXPECT_TRUE(Shown(finding::EX_PARTNER));
    EXPECT_EQ(TextAt(finding::EX_PARTNER), hindi ? "वाह! यहाँ रोहन तुम्हारे साथ प्रतिस्पर्धा करेगी"
                                                 : "Wow! Rohan will compete with you here.");
    EXPECT_FALSE(Shown(finding::TITLE));
    ASSERT_EQ(Markers().size(), 1u);
    // The tagged object and the one found by path must be the same, or the other tests would be
    // reading a different marker.
    EXPECT_EQ(Markers()[0], Find(finding::MARKER));
    EXPECT_EQ(Handler().spawnedMatchedPartnerFound->MatchedPartnerProfilePic()->name,
              "http://pictures.test/partner.png");
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, FindingPartnerLanguageTest, ::testing::Bool(), LanguageName);

TEST_F(FindingPartnerTest, BotMarkerLiesOnTheRingWithTheOppositeGendersPicture) {
  // A fixed seed makes the 200 random positions the same on every run, so the spread checks at the
  // end cannot fail now and then.
  Random::Seed(7);
  StartAsEnglishPlayer();  // a female player
  Open();
  // Both start outside the possible radii, so the first offer replaces them.
  float nearest = 1e9f, farthest = 0;
  for (int i = 0; i < 200; ++i) {
    BotOffered();
    ASSERT_EQ(Markers().size(), 1u) << "each offer replaces the marker";
    const Vec2 p = Get(finding::MARKER).Rect().AnchoredPosition();
    const float r = std::hypot(p.x, p.y);
    EXPECT_GE(r, 350 - 1e-3f);
    EXPECT_LT(r, 450);
    EXPECT_NEAR(r, std::round(r), 1e-3f) << "whole-number radii";
    nearest = std::min(nearest, r);
    farthest = std::max(farthest, r);
    // The event names a female bot, yet the picture is male: it follows from the player's own
    // gender and not from the gender in the offer.
    EXPECT_EQ(Handler().spawnedMatchedPartnerFound->MatchedPartnerProfilePic()->name,
              "default-male");
  }
  // The radii run over whole numbers from 350 to 449. Over 200 offers one has to fall in 350 to
  // 359 and one in 441 to 449, which a draw stuck in part of the range would miss.
  EXPECT_LT(nearest, 360);
  EXPECT_GT(farthest, 440);
  EXPECT_EQ(TextAt(finding::MESSAGE), "Riya is available to play");
  EXPECT_EQ(TextAt(finding::BOT_TEXT), "Want to play game with Riya");
}

TEST_F(FindingPartnerTest, BotButtonSendsOnceAndHidingThePanelResetsIt) {
  StartAsHindiPlayer();  // a male player
  Open();
  BotOffered();
  EXPECT_EQ(Handler().spawnedMatchedPartnerFound->MatchedPartnerProfilePic()->name,
            "default-female");
  EXPECT_EQ(TextAt(finding::MESSAGE), "Riya खेलने के लिए उपलब्ध है");
  EXPECT_EQ(TextAt(finding::BOT_TEXT), "Riya के साथ खेलना चाहते हैं?");
  EXPECT_TRUE(Shown(finding::BOT_TEXT));
  EXPECT_TRUE(Click(finding::BOT_BUTTON));
  EXPECT_EQ(Sent().back(), "PlayWithAI");
  EXPECT_EQ(LastSent()["BotPlayerName"], "Riya");
  // The first click switched the button off, so a second one is refused and cannot send the
  // request twice.
  EXPECT_FALSE(Click(finding::BOT_BUTTON));

  ShowAlone(UIPanelEnum::PairMatchingPanel);
  Frames(1);  // the marker is freed at the end of the frame
  EXPECT_EQ(Find(finding::MARKER), nullptr);
  EXPECT_EQ(Handler().spawnedMatchedPartnerFound, nullptr);
  EXPECT_EQ(TextAt(finding::MESSAGE), "खेल संगी खोज रहा है...");
  // Reads the object's own flag. The panel is hidden by now, so a check that took the parents into
  // account would pass even if nothing had been reset.
  EXPECT_FALSE(Get(finding::BOT_TEXT).ActiveSelf());
  EXPECT_FALSE(Get(finding::BOT_BUTTON_OBJECT).ActiveSelf());
  EXPECT_FALSE(Get(finding::EX_PARTNER).ActiveSelf());
  EXPECT_TRUE(Get(finding::BOT_BUTTON).GetComponent<Button>()->Interactable());
}

// Each circle grows and fades over 3 s and starts again at once; the second runs half a pulse
// behind, its delay applied to the first pulse only. Hiding the panel does not stop them.
TEST_F(FindingPartnerTest, CirclesPulseHalfAPulseApartAndKeepGoingWhileHidden) {
  StartAsEnglishPlayer();
  // Read before the panel opens, because the width starts to change with the first pulse.
  const float start = Size(finding::CIRCLE1);
  const float target = Handler().targetSizeAnimateCircle.x;
  // The width at a fraction of a pulse, on a straight line from start to target: 0 gives the
  // start, 0.5 the middle and 1 the target.
  auto at = [&](float fraction) { return start + (target - start) * fraction; };
  Open();
  Seconds(1.5f);
  EXPECT_NEAR(Size(finding::CIRCLE1), at(0.5f), 30);
  // The alpha falls in a straight line from 0.4 to nothing, so halfway through the pulse it is
  // 0.2.
  EXPECT_NEAR(ImageAlpha(finding::CIRCLE1), 0.4f * 0.5f, 0.02f);
  // The second circle waits 1.5 s, half of the 3 s pulse, and is only now about to grow.
  EXPECT_NEAR(Size(finding::CIRCLE2), start, 30);
  Seconds(1.8f);  // 3.3 s: the first circle is 0.3 s into its second pulse
  EXPECT_NEAR(Size(finding::CIRCLE1), at(0.1f), 30);
  // Its delay taken off, it has run for 1.8 of 3 s, which is 0.6 of a pulse.
  EXPECT_NEAR(Size(finding::CIRCLE2), at(0.6f), 30);
  ShowAlone(UIPanelEnum::PairMatchingPanel);
  Seconds(1.5f);  // 4.8 s: the second circle is 0.3 s into its second pulse, with no new delay
  EXPECT_NEAR(Size(finding::CIRCLE2), at(0.1f), 30);
  EXPECT_NEAR(Size(finding::CIRCLE1), at(0.6f), 30);
  // The flag lets a running pulse finish and prevents the next. At 4.8 s the first circle has 1.2
  // s left and the second 2.7 s, so 3.1 s covers both.
  Handler().endSearchingCirclesAnimation = true;
  Seconds(3.1f);
  EXPECT_FLOAT_EQ(Size(finding::CIRCLE1), target) << "ended: it stays grown";
  EXPECT_FLOAT_EQ(Size(finding::CIRCLE2), target);
}

// Mixes both kinds of offer without a frame of its own between them, so a marker made for a bot
// must also give way to one made for a person.
TEST_F(FindingPartnerTest, EachPartnerOrBotOfferReplacesTheMarker) {
  StartAsEnglishPlayer();
  Open();
  BotOffered();
  PartnerFound(/*exPartner=*/false);
  PartnerFound(/*exPartner=*/true);
  Frames(1);  // a replaced marker is freed at the end of the frame
  ASSERT_EQ(Markers().size(), 1u);
  ShowAlone(UIPanelEnum::PairMatchingPanel);
  Frames(1);
  EXPECT_EQ(Find(finding::MARKER), nullptr) << "hiding the panel leaves no marker behind";
}

}  // namespace
}  // namespace vg::testing
