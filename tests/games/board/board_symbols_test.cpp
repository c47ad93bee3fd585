// The symbol event that starts every board-game match: the records it fills, the match number it
// hands the board section, and the gameplay panel it opens afresh.
#include <gmock/gmock.h>

#include "tests/games/board/tikora_fixture.h"

namespace vg::testing {
namespace {

using BoardSymbolsTest = TikoraFixture;

nlohmann::json Entry(const std::string& id, const std::string& symbol, std::int64_t points) {
  return {{"playerId", id},
          {"symbol", symbol},
          {"gamePoints", points},
          {"correctAnswerCount", points / 10},
          {"yesOrNoGamePoints", points - 10},
          {"tikoraGamePoints", 10},
          {"emojiGamePoints", 0},
          {"lastPlayedGame", "yesOrNoGame"}};
}

void Deliver(SceneFixture& f, const nlohmann::json& entries, const nlohmann::json& round) {
  f.Event("yourTikoraSymbolAction",
          nlohmann::json{{"tikoraRound", round}, {"playerData", entries}}.dump());
  f.Frames(1);
}

TEST_F(BoardSymbolsTest, InABotGameEveryOtherEntryIsTheBotWhateverItsId) {
  AgainstBot();
  Deliver(*this, {Entry("someone-else", "X", 30), Entry(OWN, "x", 40)}, 1);
  const BotPlayerDataObject& bot = Game().botPlayerDataObject;
  EXPECT_EQ(bot.botTikoraSymbolAssigned, EnumTikoraSymbol::X);
  EXPECT_EQ(bot.botGamePoints, 30);
  EXPECT_EQ(bot.botCorrectAnswerCount, 3);
  EXPECT_EQ(bot.botYesOrNoGamePoints, 20);
  EXPECT_EQ(bot.botTikoraGamePoints, 10);
  EXPECT_EQ(bot.botLastPlayedGameplay, EnumGameplay::YesOrNo);
  EXPECT_EQ(bot.botUser_Id, BOT) << "the bot's id comes from the pair data only";
  const UserDataObject& own = Game().playerDataObject;
  EXPECT_EQ(own.tikoraSymbolAssigned, EnumTikoraSymbol::O) << "a lower-case x is O";
  EXPECT_EQ(own.TotalGameplayPoints, 40);
  EXPECT_EQ(own.YesOrNoGamePoints, 30);
  EXPECT_EQ(own.LastPlayedGameplay, EnumGameplay::YesOrNo);
}

TEST_F(BoardSymbolsTest, AgainstAPersonOnlyThePartnersIdFillsThePartnerRecord) {
  AgainstPartner();
  Game().matchingPartnerDataObject.TotalGameplayPoints = 7;
  Deliver(*this, nlohmann::json::array({Entry("stranger", "X", 90)}), 1);
  EXPECT_EQ(Game().matchingPartnerDataObject.TotalGameplayPoints, 7);
  EXPECT_EQ(Game().botPlayerDataObject.botGamePoints, 0);

  nlohmann::json sparse = {{"playerId", PARTNER}};  // every other key missing
  Deliver(*this, {Entry(OWN, "X", 20), sparse}, 1);
  const PartnerDataObject& partner = Game().matchingPartnerDataObject;
  EXPECT_EQ(partner.tikoraSymbolAssigned, EnumTikoraSymbol::O) << "no symbol reads as O";
  EXPECT_EQ(partner.LastPlayedGameplay, EnumGameplay::Emoji) << "no game name reads as Emoji";
  EXPECT_EQ(partner.TotalGameplayPoints, 0);
  EXPECT_EQ(Game().playerDataObject.tikoraSymbolAssigned, EnumTikoraSymbol::X);
}

// Each match reopens the gameplay panel, even when it is already shown, so the board starts
// empty; the counter shows the match number of each event.
TEST_F(BoardSymbolsTest, ThreeSymbolEventsReopenThePanelWithMatchesOneTwoThree) {
  AgainstBot();
  for (int match = 1; match <= 3; ++match) {
    Symbols(match);
    EXPECT_TRUE(PanelShown(UIPanelEnum::GamePlayPanel));
    EXPECT_TRUE(Shown(board::AREA));
    EXPECT_EQ(Section().TikoraMatchNoCounter(), match);
    EXPECT_EQ(TextAt(board::COUNT), "Match: " + std::to_string(match) + "/3");
    for (int box = 0; box < 9; ++box) EXPECT_EQ(SymbolIn(box), "") << "match " << match;
    Place(match + 2, "X");  // something on the board for the next event to clear
    EXPECT_EQ(SymbolIn(match + 2), "heart");
  }
}

// A match number that is not a decimal integer keeps the previous one; the records are filled and
// the panel opens all the same (here from the round result, as for rounds 2 and 3).
TEST_F(BoardSymbolsTest, AMatchNumberThatIsNotADecimalIntegerKeepsThePreviousOne) {
  AgainstBot();
  Symbols(2);
  const nlohmann::json bad[] = {"two", "2.5", 2.5, "", "3x", " 3", "99999999999", true, nullptr};
  for (const auto& round : bad) {
    ActionManager::Get().OnEnableOneAndDisableRestUIPanel.Publish(
        UIPanelEnum::ResultGameplayRoundOverPanel);
    Game().playerDataObject.TotalGameplayPoints = 0;
    Deliver(*this, nlohmann::json::array({Entry(OWN, "O", 50)}), round);
    OpenSection();
    EXPECT_EQ(Section().TikoraMatchNoCounter(), 2) << round.dump();
    EXPECT_TRUE(PanelShown(UIPanelEnum::GamePlayPanel)) << round.dump();
    EXPECT_EQ(Game().playerDataObject.TotalGameplayPoints, 50) << round.dump();
  }
  Deliver(*this, nlohmann::json::array({Entry(OWN, "O", 50)}), "3");
  EXPECT_EQ(Section().TikoraMatchNoCounter(), 3) << "a decimal text is a number too";
  Deliver(*this, nlohmann::json::array({Entry(OWN, "O", 50)}), -1);
  EXPECT_EQ(Section().TikoraMatchNoCounter(), -1) << "what the server says, even when odd";
}

// Each player card shows its player's symbol (X a heart, O a smiley) from the symbol event of
// every match; the second match swaps the symbols, so a card that kept the first match's picture
// fails.
void ExpectEachCardShowsItsPlayersSymbol(TikoraFixture& f) {
  const std::string cards = "GamePlayPanel/PlayerCards/";
  auto symbolOn = [&](const std::string& card, const std::string& object) {
    const std::string path = cards + card + "/" + object;
    if (!f.Get(path).ActiveInHierarchy()) return std::string("hidden");
    const Sprite& s = f.Get(path + "/SymbolImage").GetComponent<Image>()->GetSprite();
    return s.texture ? s.texture->name : std::string("none");
  };
  auto own = [&] { return symbolOn("PlayerCard", "playerTikoraSymbolObject"); };
  auto opponent = [&] { return symbolOn("MatchedPlayerCard", "matchedPlayerTikoraSymbolObject"); };
  f.Symbols(1, "X");
  EXPECT_EQ(own(), "symbol-heart");
  EXPECT_EQ(opponent(), "symbol-smiley");
  f.Symbols(2, "O");
  EXPECT_EQ(own(), "symbol-smiley");
  EXPECT_EQ(opponent(), "symbol-heart");
}

TEST_F(BoardSymbolsTest, EachPlayerCardShowsItsPlayersSymbolAgainstTheBot) {
  AgainstBot();
  ExpectEachCardShowsItsPlayersSymbol(*this);
}

TEST_F(BoardSymbolsTest, EachPlayerCardShowsItsPlayersSymbolAgainstAPerson) {
  AgainstPartner();
  ExpectEachCardShowsItsPlayersSymbol(*this);
}

}  // namespace
}  // namespace vg::testing
