// The game-over panels themselves: names, pictures, captions, Play Again and Exit Game.
#include <algorithm>

#include "platform/ui/image.h"
#include "screens/game_over_result_panel_handler.h"
#include "tests/screens/game_over_fixture.h"

namespace vg::testing {
namespace {

using GameOverPanelTest = GameOverFixture;

// Both sides get the same points, 10 + 20 + 30 = 60 each, so every game over in this file is a
// draw and no check here depends on who won.
const Points SOME{10, 20, 30};

TEST_F(GameOverPanelTest, ThePersonPanelNamesBothAndShowsTheirPictures) {
  StartAsEnglishPlayer();
  WithPartner();
  GameOver(SOME, PARTNER_ID, SOME);
  EXPECT_EQ(TextIn(PERSON, "nextGameInviteTextTxt"),
            "Asha do you want to beat Rohan in the next game?");
  EXPECT_EQ(TextIn(PERSON, "playerFirstname"), "Asha");
  EXPECT_EQ(TextIn(PERSON, "matchedPartnerFirstname"), "Rohan");
  // Both textures must exist before the comparisons: with an empty one on each side, an image that
  // was never set would count as equal.
  const TextureRef own = Game().playerDataObject.playerProfilePicTexture;
  const TextureRef partner = Game().matchingPartnerDataObject.playerProfilePicTexture;
  ASSERT_TRUE(own && partner);
  auto picture = [&](const char* name) {
    return Named(PERSON, name).GetComponent<RawImage>()->GetTexture();
  };
  // Each player's picture appears twice, beside the current score and in the history, and both
  // images must hold the very texture kept in the player's data.
  EXPECT_EQ(picture("playerPicCurrentGameRawImage"), own);
  EXPECT_EQ(picture("playerPicGameHistoryRawImage"), own);
  EXPECT_EQ(picture("matchedPartnerPicCurrentGameRawImage"), partner);
  EXPECT_EQ(picture("matchedPartnerPicGameHistoryRawImage"), partner);
}

// The button locks after one press and is enabled again only by a new opening. The test therefore
// goes the whole way round: invitation declined, new partner search, room left, second partner,
// second game over.
TEST_F(GameOverPanelTest, PlayAgainCanBePressedOncePerOpening) {
  StartAsEnglishPlayer();
  WithPartner();
  GameOver(SOME, PARTNER_ID, SOME);
  ASSERT_TRUE(ClickIn(PERSON, "playAgainBtn"));
  EXPECT_FALSE(InteractableIn(PERSON, "playAgainBtn"));
  // Declined, a new search, a new game over: the panel opens afresh with the button enabled.
  Event("playAgainRequestRejectedAction", R"({"status":false,"playerId":"u2"})");
  Frames(1);
  ASSERT_TRUE(ClickIn("GameplayInviteDeclined", "findNewPartnerBtn"));
  // The test plays the server's part: the click alone doesn't end the room here, this event for
  // the own id does, and the panel is expected to be gone two frames later.
  Event("playerExitRoomAction", R"({"status":true,"playerId":"u1"})");
  Frames(2);
  EXPECT_FALSE(PanelShown(UIPanelEnum::GameOverResultOnlineOpponentPlayerPanel));
  WithPartner();
  GameOver(SOME, PARTNER_ID, SOME);
  EXPECT_TRUE(InteractableIn(PERSON, "playAgainBtn"));
  // Counted at the very end, over both openings. The second button is checked but not pressed, so
  // the single request is the one from the first press.
  const auto sent = Sent();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "playAgainRequestSent"), 1);
}

TEST_F(GameOverPanelTest, TheBotPanelHasNoPlayAgainNorHistoryAndShowsTheDefaultPicture) {
  StartAsEnglishPlayer();  // a woman: the bot gets the default male picture
  WithBot();
  GameOver(SOME, BOT_ID, SOME);
  EXPECT_EQ(Get(BOT).GetComponentInChildren<GameOverResultPanelHandler>(), nullptr);
  for (const char* absent : {"playAgainBtn", "bothPlayersTotalGameplayCountTxt", "historyTitleTxt"})
    EXPECT_EQ(Get(BOT).Find(absent), nullptr) << absent;
  EXPECT_EQ(TextIn(BOT, "botPlayerFirstname"), "Riya");
  EXPECT_EQ(TextIn(BOT, "playerFirstname"), "Asha");
  const RawImage* bot = Named(BOT, "botPlayerPicCurrentGameRawImage").GetComponent<RawImage>();
  EXPECT_EQ(bot->GetTexture(), ActionManager::Get().GetDefaultGenderTextureForProfile.AskOr(
                                   TextureRef{}, EnumGender::Male));
}

// Leaving takes three steps: the button opens the confirmation, Yes sends "exitFromGameAI" once,
// and the pairing panel is expected after the server's "playerExitRoomAction" has come back.
TEST_F(GameOverPanelTest, ExitGameOpensTheExitConfirmationWhoseYesSendsTheExit) {
  StartAsEnglishPlayer();
  WithBot();
  GameOver(SOME, BOT_ID, SOME);
  ASSERT_TRUE(ClickIn(BOT, "exitGameBtn"));
  EXPECT_TRUE(PanelShown(UIPanelEnum::ConfirmExitGameplayRoundPanel));
  ASSERT_TRUE(ClickIn("ConfirmExitGameplayRoundPanel", "yesBtn"));
  const auto sent = Sent();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "exitFromGameAI"), 1);
  Event("playerExitRoomAction", R"({"status":true,"playerId":"u1"})");
  Frames(2);
  EXPECT_TRUE(PanelShown(UIPanelEnum::PairMatchingPanel));
}

// [SECTION] Hindi

struct HindiCase {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  const char* gender;      // of the own player
  const char* partnerWon;  // the partner's won line
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const HindiCase& c, std::ostream* os) {
  *os << c.name;
}
class HindiGameOverPanelTest : public GameOverFixture,
                               public ::testing::WithParamInterface<HindiCase> {};

TEST_P(HindiGameOverPanelTest, CaptionsNamesAndHistoryLines) {
  // The own player's gender is spliced into the JSON between two raw strings. The line break
  // inside the first one falls between two members, where JSON allows white space.
  StartAs(std::string(R"({"user_id":"u1","player_name_en":"Kiran Rao","player_name_hi":"किरण राव",
      "gender":")") +
          GetParam().gender + R"(","language":"हिंदी","profile_photo":"own.png"})");
  WithPartner();
  GameOver(SOME, PARTNER_ID, SOME);
  // Object names are put together from their parts: "player" + "Round" + "1" + "TitleTxt" gives
  // playerRound1TitleTxt. Renaming a column in the scene breaks all of its lines here at once.
  for (const char* column : {"player", "matchedPartner"}) {
    for (int r = 1; r <= 3; ++r)
      EXPECT_EQ(TextIn(PERSON, std::string(column) + "Round" + std::to_string(r) + "TitleTxt"),
                "राउंड " + std::to_string(r));
    EXPECT_EQ(TextIn(PERSON, std::string(column) + "TotalGameScoreTitleTxt"), "कुल");
  }
  EXPECT_EQ(TextIn(PERSON, "playerFirstname"), "किरण");
  EXPECT_EQ(TextIn(PERSON, "matchedPartnerFirstname"), "रोहन");
  EXPECT_EQ(TextIn(PERSON, "nextGameInviteTextTxt"), "किरण, क्या आप अगले खेल में रोहन को हराना चाहेंगे?");
  // TextIn gives the label's raw text, so the program's own colour tag is part of the expected
  // string. The 3 is BothPlayerTotalPlayed from GameOver's default history, and the 2 in the next
  // line is historyPlayer1's won.
  EXPECT_EQ(TextIn(PERSON, "bothPlayersTotalGameplayCountTxt"),
            "आपने और रोहन ने कुल <color=#FF9C00>3 मैच</color> खेले");
  EXPECT_EQ(TextIn(PERSON, "playerGameHistoryWonCountTxt"), "आप जीते 2");
  EXPECT_EQ(TextIn(PERSON, "matchedPartnerGameHistoryWonCountTxt"), GetParam().partnerWon);
  EXPECT_EQ(TextIn(PERSON, "historyTitleTxt"), "इतिहास");
  EXPECT_EQ(TextIn(PERSON, "playAgainBtnTxt"), "फिर से खेलें");
  EXPECT_EQ(TextIn(PERSON, "exitGameBtnTxt"), "गेम से बाहर निकलें");
  // The underline is a label of its own filled with underscores, 14 for this caption, so a changed
  // caption may need a new number here.
  EXPECT_EQ(TextIn(PERSON, "exitGameBtnUnderlineTxt"), std::string(14, '_'));
  // rfind with position 0 can match only at the very start, so a result of 0 means that the
  // Devanagari font is first in the label's family list and not merely a fallback.
  for (const char* hindi : {"gameWinnerTxt", "playerRound2TitleTxt", "matchedPartnerFirstname",
                            "playerGameHistoryWonCountTxt", "bothPlayersTotalGameplayCountTxt"})
    EXPECT_EQ(LabelIn(PERSON, hindi).Font().families.rfind("Noto Sans Devanagari", 0), 0u) << hindi;
}

INSTANTIATE_TEST_SUITE_P(Genders, HindiGameOverPanelTest,
                         ::testing::Values(HindiCase{"Male", "Male", "रोहन जीती 1"},
                                           HindiCase{"Female", "Female", "रोहन जीते 1"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GameOverPanelTest, TheBotPanelInHindi) {
  StartAsHindiPlayer();
  WithBot();
  GameOver(SOME, BOT_ID, SOME);
  // The bot's name stays in Latin letters because the offer carries a single BotPlayerName with no
  // Hindi form, while the own player's name is the Hindi one.
  EXPECT_EQ(TextIn(BOT, "botPlayerFirstname"), "Riya");
  EXPECT_EQ(TextIn(BOT, "playerFirstname"), "अर्जुन");
  EXPECT_EQ(TextIn(BOT, "botPlayerRound3TitleTxt"), "राउंड 3");
  EXPECT_EQ(TextIn(BOT, "exitGameBtnTxt"), "गेम से बाहर निकलें");
  // A male own player: the bot gets the default female picture.
  EXPECT_EQ(Named(BOT, "botPlayerPicCurrentGameRawImage").GetComponent<RawImage>()->GetTexture(),
            ActionManager::Get().GetDefaultGenderTextureForProfile.AskOr(TextureRef{},
                                                                         EnumGender::Female));
}

}  // namespace
}  // namespace vg::testing
