/*
 * Fills the user, partner and bot records with values unlike their defaults, resets them and
 * checks what is cleared and what survives. User and partner have two levels of reset: the
 * gameplay reset clears one session's points, games and symbol, and the full reset clears the
 * identity too. The tests run the narrow reset first and the full one on the same record, so the
 * values that survived the first are there for the second to clear. The bot record is checked with
 * a single full reset.
 */
#include "core/records.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

// A field left at its default would pass a reset check even if the reset skipped it, so a new
// field needs a non-default value here.
UserDataObject FilledUser() {
  UserDataObject u;
  u.User_Id = "u7";
  u.FullName_ENG = "Mary Ann Smith";
  u.FirstName_ENG = "Mary";
  u.Age = 29;
  u.selectedLanguage = EnumSelectedLanguage::Hindi;
  u.PlayerGender = EnumGender::Female;
  u.IsUserDataSet = true;
  u.playerProfilePicTexture = std::make_shared<Texture>();
  u.TotalGamesPlayed = 12;
  u.TotalGamesWon = 5;
  u.TotalGameplayPoints = 40;
  u.YesOrNoGamePoints = 10;
  u.EmojiGamePoints = 20;
  u.TikoraGamePoints = 10;
  u.GameSelectedOnPanel = EnumGameplay::Tikora;
  u.LastPlayedGameplay = EnumGameplay::Emoji;
  u.Round1Game = EnumGameplay::Tikora;
  u.Round2Game = EnumGameplay::YesOrNo;
  u.Round3Game = EnumGameplay::Emoji;
  u.CorrectAnswerCount = 7;
  // O is used because X is the value a reset gives.
  u.tikoraSymbolAssigned = EnumTikoraSymbol::O;
  u.currentGameBeingPlayed = EnumGameplay::Emoji;
  return u;
}

TEST(Records, UserGameplayResetClearsTheSessionAndKeepsProfileAndTotals) {
  UserDataObject u = FilledUser();
  u.ResetUserDataRecordGameplayData();
  // Before the reset this sum is 40 + 10 + 20 + 10 + 7 = 87.
  EXPECT_EQ(u.TotalGameplayPoints + u.YesOrNoGamePoints + u.EmojiGamePoints + u.TikoraGamePoints +
                u.CorrectAnswerCount,
            0);
  for (EnumGameplay g : {u.GameSelectedOnPanel, u.LastPlayedGameplay, u.Round1Game, u.Round2Game,
                         u.Round3Game, u.currentGameBeingPlayed})
    EXPECT_EQ(g, EnumGameplay::DefaultNone);
  // There is no empty symbol to return to, so X after a reset does not mean that X was assigned.
  EXPECT_EQ(u.tikoraSymbolAssigned, EnumTikoraSymbol::X);
  EXPECT_EQ(u.TotalGamesPlayed, 12);
  EXPECT_EQ(u.TotalGamesWon, 5);
  EXPECT_EQ(u.User_Id, "u7");
  EXPECT_EQ(u.FirstName_ENG, "Mary");
  EXPECT_EQ(u.Age, 29);
  EXPECT_EQ(u.selectedLanguage, EnumSelectedLanguage::Hindi);
  EXPECT_TRUE(u.IsUserDataSet);
  EXPECT_NE(u.playerProfilePicTexture, nullptr);

  // The language returns to English and the gender to Male, whatever the player had chosen.
  u.ResetUserDataRecordData();
  EXPECT_EQ(u.User_Id, "");
  EXPECT_EQ(u.PlayerGender, EnumGender::Male);
  EXPECT_EQ(u.selectedLanguage, EnumSelectedLanguage::English);
  EXPECT_EQ(u.playerProfilePicTexture, nullptr);
  EXPECT_FALSE(u.IsUserDataSet);
}

TEST(Records, PartnerResetsAndBotReset) {
  PartnerDataObject p;
  p.User_Id = "p1";
  p.IsUserLiked = true;
  p.IsExPartner = true;
  p.IsMatchedPartnerDataSet = true;
  p.TotalGamesWon = 3;
  p.TikoraGamePoints = 9;
  p.tikoraSymbolAssigned = EnumTikoraSymbol::O;
  p.currentGameBeingPlayed = EnumGameplay::Tikora;
  p.ResetPartnerDataRecordGameplayData();
  EXPECT_EQ(p.TikoraGamePoints, 0);
  EXPECT_EQ(p.tikoraSymbolAssigned, EnumTikoraSymbol::X);
  EXPECT_EQ(p.currentGameBeingPlayed, EnumGameplay::DefaultNone);
  // The like and the ex-partner mark belong to the person, not the session, so they outlast the
  // gameplay reset.
  EXPECT_TRUE(p.IsUserLiked);
  EXPECT_TRUE(p.IsExPartner);
  EXPECT_EQ(p.TotalGamesWon, 3);
  EXPECT_EQ(p.User_Id, "p1");
  p.ResetPartnerDataRecordData();
  EXPECT_FALSE(p.IsUserLiked);
  EXPECT_FALSE(p.IsMatchedPartnerDataSet);
  EXPECT_EQ(p.User_Id, "");

  BotPlayerDataObject b;
  b.playerIsBot = true;
  b.botName = "Riya";
  b.botGender = EnumGender::Female;
  b.botTikoraSymbolAssigned = EnumTikoraSymbol::O;
  b.ResetBotPlayerDataRecordData();
  EXPECT_FALSE(b.playerIsBot);
  EXPECT_EQ(b.botName, "");
  // The reset gives Male, although the reader for the bot's gender falls back to Female.
  EXPECT_EQ(b.botGender, EnumGender::Male);
  EXPECT_EQ(b.botTikoraSymbolAssigned, EnumTikoraSymbol::X);
}

}  // namespace
}  // namespace vg
