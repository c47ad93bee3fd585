// The Tikora board section on the real scene, as a match ends: the result with its highlight
// and line, a draw, the wait for the last symbol to grow, the pause, the third match's hold, the
// turn timer and leaving the panel.
#include <gmock/gmock.h>

#include "platform/text/rich_text.h"
#include "tests/games/board/tikora_fixture.h"

namespace vg::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using TikoraTest = TikoraFixture;

TEST_F(TikoraTest, AWinHighlightsTheThreeBoxesAndDrawsTheLineThenPulses) {
  AgainstBot();
  Symbols(1);
  Place(8, "X");
  Seconds(1.1f);
  const int before = vibrations;
  Win({0, 4, 8}, OWN, 30);
  Seconds(0.45f);
  EXPECT_THAT(HighlightedBoxes(), IsEmpty()) << "the result waits 0.5 s after the grow";
  while (HighlightedBoxes().empty() && scene->Time() < 10) Frames(1);
  EXPECT_THAT(HighlightedBoxes(), ElementsAre(0, 4, 8));
  EXPECT_TRUE(Shown(board::LINE));
  const float a = 828 / 2.f - 45, b = 828 / 2.f - 45;
  EXPECT_EQ(Line().Point(0), (Vec2{-a, -b})) << "top left, in the renderer's y-down units";
  const float duration = Section().lineDrawingDuration;
  Seconds(duration / 2);
  const Vec2 mid = Line().Point(1);
  EXPECT_NEAR(mid.x, 0, a * 0.1f) << "half-way after half the time";
  EXPECT_NEAR(mid.y, 0, b * 0.1f);
  EXPECT_EQ(vibrations, before);
  Seconds(duration / 2 + 0.05f);
  EXPECT_EQ(Line().Point(1), (Vec2{a, b}));
  EXPECT_EQ(vibrations, before + 1);
  Seconds(0.5f);
  EXPECT_EQ(vibrations, before + 1) << "one pulse";

  const UserDataObject& own = Game().playerDataObject;
  EXPECT_EQ(own.TotalGameplayPoints, 30);
  EXPECT_EQ(own.TikoraGamePoints, 30);
  EXPECT_EQ(own.LastPlayedGameplay, EnumGameplay::Tikora);
  EXPECT_FALSE(Shown(board::RESULT_OBJECT)) << "matches 1 and 2 wait for the pause";
}

// Every one of the eight lines passes through the centres of its three boxes.
TEST_F(TikoraTest, EachWinningLineRunsThroughItsThreeBoxes) {
  AgainstBot();
  Symbols(1);
  const std::vector<std::array<int, 3>> lines = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                                 {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
  for (const auto& line : lines) {
    std::string pattern;
    for (int i : line) pattern += std::to_string(i);
    Section().DrawLineOnWinningPattern(pattern);
    Seconds(Section().lineDrawingDuration + 0.1f);
    const Vec2 p0 = Line().Point(0), p1 = Line().Point(1);
    for (int i : line) {
      const Vec2 c = Get(board::Box(i)).Rect().AnchoredPosition();  // from the holder's centre
      const Vec2 d = p1 - p0, e = c - p0;
      const float cross = d.x * e.y - d.y * e.x;
      const float along = (d.x * e.x + d.y * e.y) / (d.x * d.x + d.y * d.y);
      EXPECT_NEAR(cross / std::hypot(d.x, d.y), 0, 0.5f) << pattern << " box " << i;
      EXPECT_GT(along, 0) << pattern << " box " << i;
      EXPECT_LT(along, 1) << pattern << " box " << i;
    }
  }
}

// [8,4,0] is no line the section knows: no point moves, but the line object shows and pulses.
TEST_F(TikoraTest, AReversedWinnerListMovesNoPointButStillShowsTheLineAndPulses) {
  AgainstBot();
  Symbols(1);
  Place(0, "O");
  Seconds(1.1f);
  const Vec2 p0 = Line().Point(0), p1 = Line().Point(1);
  const int before = vibrations;
  Win({8, 4, 0}, BOT, 10);
  Seconds(0.6f);
  EXPECT_TRUE(Shown(board::LINE));
  EXPECT_THAT(HighlightedBoxes(), ElementsAre(0, 4, 8));
  Seconds(Section().lineDrawingDuration + 0.1f);
  EXPECT_EQ(Line().Point(0), p0);
  EXPECT_EQ(Line().Point(1), p1);
  EXPECT_EQ(vibrations, before + 1);
  EXPECT_EQ(TextAt(board::RESULT), "<color=#FFFFFF><size=80%>Riya is the</size></color>\nWinner");
  EXPECT_EQ(Game().botPlayerDataObject.botGamePoints, 10);
  EXPECT_EQ(Game().botPlayerDataObject.botTikoraGamePoints, 10);
}

// Bad winner payloads: nothing the steps do not name is placed or drawn, and nothing crashes.
TEST_F(TikoraTest, BadWinnerListsAndUnknownWinnersShowOnlyWhatTheyName) {
  AgainstBot();
  Symbols(1);
  Place(0, "X");
  Seconds(1.1f);
  Section().TikoraMatchRoundResultDeclaraion(Markup("unchanged"));
  Win({9, 10, -1}, "u9", 99);
  Seconds(0.6f + Section().lineDrawingDuration);
  EXPECT_THAT(HighlightedBoxes(), IsEmpty());
  EXPECT_EQ(Line().Point(0), (Vec2{})) << "no line of an earlier match is drawn again";
  EXPECT_EQ(Line().Point(1), (Vec2{}));
  EXPECT_EQ(TextAt(board::RESULT), "unchanged") << "an unknown winner gets no text";
  EXPECT_EQ(Game().playerDataObject.TotalGameplayPoints, 0);
  EXPECT_EQ(Game().botPlayerDataObject.botGamePoints, 0);

  Win({4, 0}, OWN, 20);
  Seconds(2.1f);
  EXPECT_THAT(HighlightedBoxes(), ElementsAre(0, 4)) << "the boxes it names";
  EXPECT_EQ(Line().Point(1), (Vec2{}));

  Event("gameRoundOverAction", R"({"status":true,"message":"Game Draw......","Winner":[0,1,2]})");
  Event("gameRoundOverAction", R"({"status":false,"message":"Game Win......","Winner":[0,1,2]})");
  Event("gameRoundOverAction", "not json");
  Seconds(2.1f);
  EXPECT_THAT(HighlightedBoxes(), ElementsAre(0, 4)) << "a mixed status and message shows nothing";
}

TEST_F(TikoraTest, APartnersNameIsShownAsTypedInsideTheResult) {
  AgainstPartner(false, "Ro<b>han\\n Mehta");
  Symbols(1);
  Place(1, "O");
  Win({0, 1, 2}, PARTNER, 10);
  Seconds(1.6f);
  const RichText shown = ParseRichText(TextAt(board::RESULT), 100);
  std::string plain = shown.plain;
  for (std::size_t at; (at = plain.find("\xE2\x81\xA0")) != std::string::npos;) plain.erase(at, 3);
  EXPECT_EQ(plain, "Ro<b>han\\n is the\nWinner");
  for (const StyleSpan& span : shown.spans) EXPECT_NE(span.kind, StyleSpan::Kind::Bold);
  EXPECT_EQ(Game().matchingPartnerDataObject.TotalGameplayPoints, 10);
}

TEST_F(TikoraTest, ADrawShowsItsTextWithNoLineHighlightOrPoints) {
  AgainstBot();
  Symbols(1);
  Place(0, "X");
  Seconds(1.1f);
  const int before = vibrations;
  Draw();
  Seconds(0.6f + Section().lineDrawingDuration);
  EXPECT_EQ(TextAt(board::RESULT), "<color=#FFFFFF><size=80%>It's a</size></color>\nDraw");
  EXPECT_FALSE(Shown(board::LINE));
  EXPECT_THAT(HighlightedBoxes(), IsEmpty());
  EXPECT_EQ(vibrations, before);
  EXPECT_EQ(Game().playerDataObject.TotalGameplayPoints, 0);
}

// The result waits for a symbol to finish growing, then 0.5 s; one that finished earlier in the
// match is enough; with none at all the wait ends 1.5 s after the event.
TEST_F(TikoraTest, TheResultWaitsForAGrowAndNoLongerThanTheLimit) {
  AgainstBot();
  Symbols(1);
  Place(4, "X");
  Draw();
  Seconds(1.3f);
  EXPECT_EQ(TextAt(board::RESULT), "") << "the symbol is still growing";
  Seconds(0.3f);
  EXPECT_EQ(TextAt(board::RESULT), "<color=#FFFFFF><size=80%>It's a</size></color>\nDraw");
  EXPECT_FALSE(Section().addingSymbolToBoxComplete) << "cleared for the next result";

  Symbols(2);
  Place(0, "X");
  Seconds(1.1f);
  Place(1, "O");
  Win({0, 4, 8}, OWN);  // the box 0 grew earlier in the match
  Seconds(0.55f);
  EXPECT_THAT(HighlightedBoxes(), ElementsAre(0, 4, 8));

  Symbols(3);
  Section().TikoraMatchRoundResultDeclaraion(Markup());
  Draw();  // a match decided without a new symbol
  Seconds(1.9f);
  EXPECT_EQ(TextAt(board::RESULT), "");
  Seconds(0.2f);
  EXPECT_EQ(TextAt(board::RESULT), "<color=#FFFFFF><size=80%>It's a</size></color>\nDraw");
}

// A symbol still growing when its match ended finishes in the pause; the next match's result
// still waits for a symbol of its own.
TEST_F(TikoraTest, ALateGrowOfTheLastMatchDoesNotCutTheNextResultsWait) {
  AgainstBot();
  Symbols(1);
  Place(0, "X");
  Seconds(0.9f);
  Place(1, "O");
  Draw();
  Seconds(2);
  Section().TikoraMatchRoundResultDeclaraion(Markup());
  Symbols(2);
  Place(4, "X");
  Draw();
  Seconds(0.7f);
  EXPECT_EQ(TextAt(board::RESULT), "") << "the new symbol is still growing";
  Seconds(0.9f);
  EXPECT_EQ(TextAt(board::RESULT), "<color=#FFFFFF><size=80%>It's a</size></color>\nDraw");
}

// The pause brings the result in with the bounce from 0, hides the board, the counter and the
// turn, and shows the countdown; the next symbol event brings back an empty board.
TEST_F(TikoraTest, ThePauseSwitchesFromTheBoardToTheResultAndBack) {
  AgainstBot();
  Symbols(1);
  Place(4, "X");
  Seconds(1.1f);
  Win({3, 4, 5}, OWN);
  Seconds(0.6f + Section().lineDrawingDuration);
  ASSERT_THAT(HighlightedBoxes(), ElementsAre(3, 4, 5));
  Pause(5);
  EXPECT_TRUE(Shown(board::RESULT_OBJECT));
  EXPECT_LT(ScaleOf(board::RESULT_OBJECT), 0.5f) << "grows from 0";
  EXPECT_FALSE(Shown(board::AREA));
  EXPECT_FALSE(Shown(board::COUNT_OBJECT));
  EXPECT_FALSE(Shown(board::TURN_OBJECT));
  EXPECT_TRUE(Shown(board::NEXT_OBJECT));
  EXPECT_THAT(HighlightedBoxes(), IsEmpty()) << "the highlight ends with the board";
  EXPECT_EQ(SymbolScale(4), 0);
  Seconds(1.05f);
  EXPECT_FLOAT_EQ(ScaleOf(board::RESULT_OBJECT), 1);
  Pause(4);
  EXPECT_FLOAT_EQ(ScaleOf(board::RESULT_OBJECT), 1) << "a second tick does not replay the bounce";

  Symbols(2);
  EXPECT_TRUE(Shown(board::AREA));
  EXPECT_FALSE(Shown(board::RESULT_OBJECT));
  EXPECT_FALSE(Shown(board::NEXT_OBJECT));
  EXPECT_FALSE(Shown(board::LINE));
  EXPECT_EQ(SymbolIn(4), "");
  EXPECT_FALSE(Section().tikoraBoxHandlerList[4]->IsSymbolAddedToThisBox());
}

// The third match shows its result by itself: the board stays for 2 s, then the result grows in.
TEST_F(TikoraTest, TheThirdMatchHoldsTheBoardForTwoSecondsThenShowsTheResult) {
  AgainstBot();
  Symbols(3);
  Place(2, "O");
  Seconds(1.1f);
  Win({2, 4, 6}, BOT);
  Seconds(0.6f);
  EXPECT_THAT(HighlightedBoxes(), ElementsAre(2, 4, 6));
  Seconds(1.8f);
  EXPECT_TRUE(Shown(board::AREA)) << "the winning line stays in view";
  EXPECT_FALSE(Shown(board::RESULT_OBJECT));
  Seconds(0.3f);
  EXPECT_TRUE(Shown(board::RESULT_OBJECT));
  EXPECT_FALSE(Shown(board::AREA));
  EXPECT_FALSE(Shown(board::COUNT_OBJECT));
  EXPECT_FALSE(Shown(board::TURN_OBJECT));
  EXPECT_TRUE(Shown(board::NEXT_OBJECT));
  Seconds(1.05f);
  EXPECT_FLOAT_EQ(ScaleOf(board::RESULT_OBJECT), 1);

  Symbols(2);
  Place(2, "O");
  Seconds(1.1f);
  Win({2, 4, 6}, BOT);
  Seconds(2.7f);
  EXPECT_TRUE(Shown(board::AREA)) << "match 2 of 3 waits for the pause";
}

TEST_F(TikoraTest, TheTurnTimerShrinksAFullBoardOnly) {
  AgainstBot();
  Symbols(1);
  for (int box = 0; box < 8; ++box) Place(box, box % 2 ? "O" : "X");
  Seconds(1.1f);
  auto& timerOver = ActionManager::Get().OnCurrentQuestionOrTurnTimerOver;
  timerOver.Publish();
  Seconds(0.2f);
  for (int box = 0; box < 8; ++box) EXPECT_FLOAT_EQ(SymbolScale(box), 1) << box;
  Place(8, "X");
  Seconds(1.1f);
  timerOver.Publish();
  Seconds(0.15f);
  for (int box = 0; box < 9; ++box) EXPECT_EQ(SymbolScale(box), 0) << box;
}

// Leaving the gameplay panel stops what runs: a result still waiting is not shown, the
// highlight and the symbols are gone, and the board is back in view for the next activation.
TEST_F(TikoraTest, LeavingThePanelStopsTheMatch) {
  AgainstBot();
  Symbols(1);
  Place(0, "X");
  Seconds(1.1f);
  Win({0, 1, 2}, OWN, 10);
  Seconds(0.6f);
  ASSERT_THAT(HighlightedBoxes(), ElementsAre(0, 1, 2));
  Win({3, 4, 5}, OWN, 20);
  ActionManager::Get().OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::PairMatchingPanel);
  Seconds(1);
  EXPECT_EQ(Game().playerDataObject.TotalGameplayPoints, 10) << "the waiting result never ran";
  Turn(OWN, "X");
  Place(5, "X");
  EXPECT_EQ(SymbolIn(5), "") << "not subscribed while hidden";
  EXPECT_THAT(HighlightedBoxes(), IsEmpty());
  EXPECT_EQ(SymbolScale(0), 0);
  EXPECT_EQ(SymbolIn(0), "");
  EXPECT_TRUE(Get(board::AREA).ActiveSelf());
  EXPECT_FALSE(Get(board::LINE).ActiveSelf());
}

}  // namespace
}  // namespace vg::testing
