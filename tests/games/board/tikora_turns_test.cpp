// The Tikora board section on the real scene, during a match: the counter and progress at its
// start, whose turn it is and in which language, presses by pointer and by digit, and the board
// filling as the server places the symbols.
#include <gmock/gmock.h>

#include "tests/games/board/tikora_fixture.h"

namespace vg::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using TikoraTest = TikoraFixture;

std::vector<int> All() {
  return {0, 1, 2, 3, 4, 5, 6, 7, 8};
}

TEST_F(TikoraTest, MatchStartShowsTheCounterAndSetsTheProgressSlider) {
  AgainstBot();
  auto& a = ActionManager::Get();
  auto& probes = scene->Root().AddChild("Probes");
  auto& max =
      probes.AddComponent<ValueRecorder<std::int32_t>>(a.OnSetGameRoundProgressSliderMaxvalue);
  auto& value =
      probes.AddComponent<ValueRecorder<std::int32_t>>(a.OnSetGameRoundProgressSliderValue);
  Symbols(2);
  EXPECT_THAT(max.values, ElementsAre(3));
  EXPECT_THAT(value.values, ElementsAre(2));
  EXPECT_EQ(TextAt(board::COUNT), "Match: 2/3");
  EXPECT_TRUE(Shown(board::AREA));
  EXPECT_TRUE(Shown(board::COUNT_OBJECT));
  EXPECT_TRUE(Shown(board::TURN_OBJECT));
  EXPECT_FALSE(Shown(board::RESULT_OBJECT));
  EXPECT_FALSE(Shown(board::NEXT_OBJECT));
  EXPECT_FALSE(Shown(board::LINE));
  EXPECT_THAT(InteractableBoxes(), IsEmpty()) << "nothing to press before the first turn";
}

// Only the named player with that player's own symbol takes the turn; anything else changes
// nothing, the own id with the opponent's symbol included.
TEST_F(TikoraTest, TurnsNeedTheNamedPlayersOwnSymbol) {
  AgainstBot();
  Symbols(1, "X");
  Place(0, "O");
  Turn(OWN, "X");
  EXPECT_EQ(TextAt(board::TURN), "Your Turn");
  EXPECT_THAT(InteractableBoxes(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8))
      << "the taken box stays off";

  struct Case {
    const char* what;
    std::string id, symbol;
  };
  for (const Case& c :
       {Case{"own id, opponent's symbol", OWN, "O"}, Case{"bot id, own symbol", BOT, "X"},
        Case{"unknown id", "u9", "O"}, Case{"no id", "", "O"}}) {
    Turn(c.id, c.symbol);
    EXPECT_EQ(TextAt(board::TURN), "Your Turn") << c.what;
    EXPECT_EQ(InteractableBoxes().size(), 8u) << c.what;
  }
  Turn(BOT, "O");
  EXPECT_EQ(TextAt(board::TURN), "Riya's Turn");
  EXPECT_THAT(InteractableBoxes(), IsEmpty());
}

class TikoraLanguageTest : public TikoraFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(TikoraLanguageTest, TurnLabelsCounterAndPauseInTheOwnLanguage) {
  const bool hindi = GetParam();
  AgainstPartner(hindi);
  Symbols(1, "O");
  EXPECT_EQ(TextAt(board::COUNT), hindi ? "मैच: 1/3" : "Match: 1/3");
  Turn(PARTNER, "X");
  EXPECT_EQ(TextAt(board::TURN), hindi ? "रोहन की बारी" : "Rohan's Turn");
  Turn(OWN, "O");
  EXPECT_EQ(TextAt(board::TURN), hindi ? "तुम्हारी बारी" : "Your Turn");
  EXPECT_EQ(LabelAt(board::TURN).Font().families,
            hindi ? FontHandle::HindiBold().families : FontHandle::LatinBold().families);
  Pause(5);
  EXPECT_EQ(TextAt(board::NEXT), hindi ? "अगला मैच शुरू होगा 5" : "Next Match begins in 5");
  Pause(4);
  EXPECT_EQ(TextAt(board::NEXT), hindi ? "अगला मैच शुरू होगा 4" : "Next Match begins in 4");
}

TEST_P(TikoraLanguageTest, ResultTexts) {
  const bool hindi = GetParam();
  AgainstPartner(hindi);
  Symbols(1);
  Place(0, "X");
  Win({0, 1, 2}, OWN);
  Seconds(1.6f);
  EXPECT_EQ(TextAt(board::RESULT), hindi
                                       ? "<color=#FFFFFF><size=80%>तुम हो</size></color>\nविजेता"
                                       : "<color=#FFFFFF><size=80%>You're</size></color>\nWinner");
  Win({3, 4, 5}, PARTNER);  // no new symbol: the result comes after the longest wait
  Seconds(2.1f);
  EXPECT_EQ(TextAt(board::RESULT),
            hindi ? "<color=#FFFFFF><size=80%>रोहन</size></color>\nविजेता"
                  : "<color=#FFFFFF><size=80%>Rohan is the</size></color>\nWinner");
  Draw();
  Seconds(2.1f);
  EXPECT_EQ(TextAt(board::RESULT), hindi ? "<color=#FFFFFF><size=80%>यह</size></color>\nबराबरी है"
                                         : "<color=#FFFFFF><size=80%>It's a</size></color>\nDraw");
}

// When the own turn runs out the server plays a box for the player: a symbol they did not place
// comes with a word, for three seconds; a symbol they placed, or the partner's, comes with none.
TEST_P(TikoraLanguageTest, AMoveTheServerMadeForThePlayerIsExplained) {
  const bool hindi = GetParam();
  AgainstPartner(hindi);
  Symbols(1);
  const std::string notice = board::SECTION + "/tikoraTimeUpNoticeObject";
  const char* text = hindi ? "समय समाप्त: आपकी ओर से चाल चल दी गई" : "Time's up: a move was made for you";
  Turn(OWN, "X");
  Place(4, "X");  // the turn ran out: nothing was pressed
  ASSERT_TRUE(Shown(notice));
  EXPECT_EQ(TextAt(notice + "/tikoraTimeUpNoticeTxt"), text);
  Turn(PARTNER, "O");
  Place(0, "O");
  Seconds(2.5f);
  EXPECT_TRUE(Shown(notice)) << "a few seconds, whatever comes in between";
  Seconds(0.6f);
  EXPECT_FALSE(Shown(notice));

  Turn(OWN, "X");
  ASSERT_TRUE(Click(board::Box(8)));
  Place(8, "X");
  EXPECT_FALSE(Shown(notice)) << "the pressed box";
  Turn(PARTNER, "O");
  Place(1, "O");
  EXPECT_FALSE(Shown(notice)) << "the partner's move";
  Turn(OWN, "X");
  ASSERT_TRUE(Click(board::Box(2)));
  Place(6, "X");  // the press came too late: the server had already played another box
  EXPECT_TRUE(Shown(notice));
}

INSTANTIATE_TEST_SUITE_P(Languages, TikoraLanguageTest, ::testing::Bool(), LanguageName);

// A press sends the move and takes every box away at once; the symbol waits for the server, and
// an update the server refuses leaves the board and the boxes as they are until the next turn.
TEST_F(TikoraTest, APressDisablesEveryBoxAndTheSymbolWaitsForTheServer) {
  AgainstBot();
  Symbols(1);
  Turn(OWN, "X");
  ASSERT_TRUE(Click(board::Box(4)));
  EXPECT_EQ(LastSentEvent(), "checkMoveTikoraGameAI");
  EXPECT_EQ(LastSent()["index"], 4);
  EXPECT_EQ(LastSent()["playerId"], OWN);
  EXPECT_THAT(InteractableBoxes(), IsEmpty());
  EXPECT_FALSE(Click(board::Box(5))) << "a second press before the server answers";
  EXPECT_EQ(SymbolIn(4), "");

  Place(4, "X", /*status=*/false);
  EXPECT_EQ(SymbolIn(4), "");
  EXPECT_THAT(InteractableBoxes(), IsEmpty());
  Turn(OWN, "X");
  EXPECT_EQ(InteractableBoxes(), All());
}

TEST_F(TikoraTest, TheDigitsPressTheBoxesInReadingOrderOnTheOwnTurnOnly) {
  AgainstBot();
  Symbols(1);
  TypeKeys(U"5");  // not the own turn yet
  EXPECT_NE(LastSentEvent(), "checkMoveTikoraGameAI");
  Turn(OWN, "X");
  TypeKeys(U"0");  // no box
  EXPECT_NE(LastSentEvent(), "checkMoveTikoraGameAI");
  TypeKeys(U"9");
  EXPECT_EQ(LastSentEvent(), "checkMoveTikoraGameAI");
  EXPECT_EQ(LastSent()["index"], 8);
  Place(8, "X");
  Turn(BOT, "O");
  Place(0, "O");
  Turn(OWN, "X");
  TypeKeys(U"1");  // taken
  TypeKeys(U"4");
  EXPECT_EQ(LastSent()["index"], 3);
}

TEST_F(TikoraTest, BetweenPeopleThePressGoesUnderThePlainName) {
  AgainstPartner();
  Symbols(1);
  Turn(OWN, "X");
  ASSERT_TRUE(Click(board::Box(8)));
  EXPECT_EQ(LastSentEvent(), "checkMoveTikoraGame");
  EXPECT_EQ(LastSent()["index"], 8);
}

TEST_F(TikoraTest, ABoardUpdateGrowsTheSymbolIntoItsBoxWhichIsPressableNoMore) {
  AgainstBot();
  Symbols(1);
  Turn(OWN, "X");
  Place(2, "O");  // a late update, the server's own move at the time-out: within the own turn
  EXPECT_EQ(SymbolIn(2), "smiley");
  EXPECT_TRUE(Section().tikoraBoxHandlerList[2]->IsSymbolAddedToThisBox());
  EXPECT_FALSE(Interactable(2)) << "a taken box";
  EXPECT_FALSE(Click(board::Box(2)));
  EXPECT_NE(LastSentEvent(), "checkMoveTikoraGameAI");
  EXPECT_EQ(InteractableBoxes(), (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8})) << "the turn goes on";
  EXPECT_GT(SymbolScale(2), 0);
  EXPECT_FALSE(Section().addingSymbolToBoxComplete);
  Seconds(1.05f);
  EXPECT_FLOAT_EQ(SymbolScale(2), 1);
  EXPECT_TRUE(Section().addingSymbolToBoxComplete);
  Place(6, "anything");
  EXPECT_EQ(SymbolIn(6), "smiley") << "anything but X is O";
  Place(7, "X");
  EXPECT_EQ(SymbolIn(7), "heart");
  EXPECT_EQ(Get(board::Symbol(7)).Rect().Size().x, 200);
}

TEST_F(TikoraTest, AnUpdateForABoxThatIsNotOnTheBoardPlacesNothing) {
  AgainstBot();
  Symbols(1);
  for (const nlohmann::json& index :
       {nlohmann::json(9), nlohmann::json(-1), nlohmann::json(100000)})
    Place(index, "X");
  Place("4", "X");  // a text is not an index: it reads as 0
  for (int box = 1; box < 9; ++box) EXPECT_EQ(SymbolIn(box), "") << box;
  EXPECT_EQ(SymbolIn(0), "heart");
}

// [0,4,8] draws from (-a, b) to (a, -b), y upwards, with a and b half the holder less 45; the line
// grows over lineDrawingDuration and the pulse comes on the frame after it is complete.
}  // namespace
}  // namespace vg::testing
