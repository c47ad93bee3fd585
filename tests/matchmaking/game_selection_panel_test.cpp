// The game-selection screen on the real scene.
#include "matchmaking/game_selection_panel_handler.h"

#include "tests/matchmaking/matchmaking_fixture.h"

namespace vg::testing {
namespace {

const std::string PANEL = "GameSelectionPanel";

using GameSelectionTest = MatchmakingFixture;

// Covers the whole life of the buttons: a press sends one message and locks the three of them, and
// opening the panel again unlocks them for the next case.
TEST_F(GameSelectionTest, EachButtonSendsItsGameOnceUntilThePanelCloses) {
  struct Case {
    const char* button;
    const char* wireName;
  };
  // The name sent to the server need not resemble the button: the Glyphara button sends "guess the
  // emoji". Changing a wire name breaks the agreement with the server, not just a text.
  const Case cases[] = {{"yesOrNoGameBtn", "yesOrNoGame"},
                        {"tikoraGameBtn", "tikora"},
                        {"glypharaGameBtn", "guess the emoji"}};
  StartAsEnglishPlayer();
  for (const Case& c : cases) {
    // Without reopening, the second case would find its button still locked by the first.
    ShowAlone(UIPanelEnum::GameSelectionPanel);
    const int before = CountSent("playerGameSelect");
    EXPECT_TRUE(Click(PANEL + "/" + c.button)) << c.button;
    EXPECT_EQ(LastSent()["selectedGameName"], c.wireName);
    // The pressed button is in this list too, so a double press is covered along with a change of
    // mind.
    for (const Case& other : cases) EXPECT_FALSE(Click(PANEL + "/" + other.button)) << other.button;
    EXPECT_EQ(CountSent("playerGameSelect") - before, 1);
  }
}

TEST_F(GameSelectionTest, ValuesOtherThanTheThreeGamesSendNothing) {
  StartAsEnglishPlayer();
  ShowAlone(UIPanelEnum::GameSelectionPanel);
  auto* h = refs.Panel(UIPanelEnum::GameSelectionPanel).GetComponent<GameSelectionPanelHandler>();
  // Calls the handler directly, since a click can only come from a button that exists. These
  // values must leave both the messages and the buttons untouched.
  for (int value : {0, 4, -1}) h->OnAnyGameSelectBtnClick(value);
  EXPECT_EQ(CountSent("playerGameSelect"), 0);
  EXPECT_TRUE(Click(PANEL + "/tikoraGameBtn")) << "nothing was disabled either";
}

struct GameSelectionLanguageTest : MatchmakingFixture, ::testing::WithParamInterface<bool> {};

TEST_P(GameSelectionLanguageTest, HindiGetsItsTextsFontAndSizeAtTheFirstActivation) {
  struct Case {
    const char* label;
    const char* english;
    const char* hindi;
  };
  const Case cases[] = {
      {"panelTitleTxt", "Select Game", "खेल चुनें"},
      {"yesOrNoGameBtn/yesOrNoGameNameTxt", "Yes Or No\n<color=#FFFFFF>Game</color>",
       "हाँ या नहीं\n<color=#FFFFFF>खेल</color>"},
      {"tikoraGameBtn/tikoraGameNameTxt", "Tikora\n<color=#FFFFFF>Game</color>",
       "टिकोरा\n<color=#FFFFFF>खेल</color>"},
      {"glypharaGameBtn/glypharaGameNameTxt", "Glyphara\n<color=#FFFFFF>Game</color>",
       "ग्लिफारा\n<color=#FFFFFF>खेल</color>"},
  };
  const bool hindi = GetParam();
  StartAs(hindi);
  ShowAlone(UIPanelEnum::GameSelectionPanel);
  for (const Case& c : cases) {
    const Label& label = LabelAt(PANEL + "/" + c.label);
    EXPECT_EQ(label.Text(), hindi ? c.hindi : c.english);
    // Compares the font families and leaves the rest of the font handle unchecked.
    EXPECT_EQ(label.Font().families,
              hindi ? FontHandle::HINDI_FAMILIES : FontHandle::LATIN_FAMILIES);
    // Only the Hindi game names are held to size 50; the title and the English labels may keep
    // whatever size the scene gives them.
    if (std::string(c.label) != "panelTitleTxt" && hindi) {
      EXPECT_EQ(label.FontSize(), 50);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, GameSelectionLanguageTest, ::testing::Bool(), LanguageName);

}  // namespace
}  // namespace vg::testing
