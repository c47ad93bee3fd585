#include "screens/game_over_result_panel_handler.h"

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "core/players.h"
#include "core/static_data.h"
#include "platform/scene/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/localized.h"

namespace vg {
namespace {

const LocalizedText HISTORY_TITLE{"History", "इतिहास"};
const LocalizedText PLAY_AGAIN{"Play Again", "फिर से खेलें"};
const LocalizedText EXIT_UNDERLINE{"________", "______________"};
const LocalizedText ROUND_PREFIX{"Round ", "राउंड "};
const LocalizedText TOTAL_TITLE{"Total", "कुल"};

std::string TextOf(const Label* label) {
  return label ? label->Text() : std::string{};
}
// A text property of the panels: in Hindi the label first gets the Hindi font.
template <class ScreenText>
void SetProperty(Label* label, const ScreenText& value) {
  SetScreenText(label, value, OwnLanguage());
}
void SetPlain(Label* label, const std::string& value) {
  if (label) label->SetText(value);
}
TextureRef TextureOf(const RawImage* image) {
  return image ? image->GetTexture() : TextureRef{};
}
void SetTexture(RawImage* image, TextureRef texture) {
  if (image) image->SetTexture(std::move(texture));
}

bool Hindi() {
  return OwnLanguageIsHindi();
}

// The Hindi font on a column's name, titles and scores (a score in another font would not stand
// level with its Hindi title), then its Hindi titles: one prefix and the round's number.
void UseHindiOnColumn(const GameOverScoreColumn& column) {
  UseHindiFont({column.firstname, column.roundTitles[0], column.roundTitles[1],
                column.roundTitles[2], column.totalTitle, column.roundScores[0],
                column.roundScores[1], column.roundScores[2], column.totalScore});
  const std::string prefix = ROUND_PREFIX.hindi;
  for (std::size_t i = 0; i < column.roundTitles.size(); ++i)
    SetPlain(column.roundTitles[i], prefix + std::to_string(i + 1));
  SetPlain(column.totalTitle, TOTAL_TITLE.hindi);
}

}  // namespace

// [SECTION] GameOverResultPanelHandler

void GameOverResultPanelHandler::Trace(const std::string& what) const {
  log::TraceIf(isLogsEnable, "GameOverResultPanelHandler", what);
}

GameOverScoreColumn GameOverResultPanelHandler::PlayerColumn() const {
  return {playerFirstname,
          {playerRound1TitleTxt, playerRound2TitleTxt, playerRound3TitleTxt},
          playerTotalGameScoreTitleTxt,
          {playerRound1GameScoreTxt, playerRound2GameScoreTxt, playerRound3GameScoreTxt},
          playerTotalGameScoreTxt};
}

GameOverScoreColumn GameOverResultPanelHandler::PartnerColumn() const {
  return {
      matchedPartnerFirstname,
      {matchedPartnerRound1TitleTxt, matchedPartnerRound2TitleTxt, matchedPartnerRound3TitleTxt},
      matchedPartnerTotalGameScoreTitleTxt,
      {matchedPartnerRound1GameScoreTxt, matchedPartnerRound2GameScoreTxt,
       matchedPartnerRound3GameScoreTxt},
      matchedPartnerTotalGameScoreTxt};
}

std::string GameOverResultPanelHandler::GameWinnerTxtString() const {
  return TextOf(gameWinnerTxt);
}
void GameOverResultPanelHandler::SetGameWinnerTxtString(const Markup& value) {
  SetProperty(gameWinnerTxt, value);
}
std::string GameOverResultPanelHandler::NextGameInviteTextTxtString() const {
  return TextOf(nextGameInviteTextTxt);
}
void GameOverResultPanelHandler::SetNextGameInviteTextTxtString(const std::string& value) {
  SetProperty(nextGameInviteTextTxt, value);
}
std::string GameOverResultPanelHandler::PlayerFirstnameString() const {
  return TextOf(playerFirstname);
}
void GameOverResultPanelHandler::SetPlayerFirstnameString(const std::string& value) {
  SetProperty(playerFirstname, value);
}
std::string GameOverResultPanelHandler::MatchedPartnerFirstnameString() const {
  return TextOf(matchedPartnerFirstname);
}
void GameOverResultPanelHandler::SetMatchedPartnerFirstnameString(const std::string& value) {
  SetProperty(matchedPartnerFirstname, value);
}
std::string GameOverResultPanelHandler::PlayerRound1GameScoreTxtString() const {
  return TextOf(playerRound1GameScoreTxt);
}
void GameOverResultPanelHandler::SetPlayerRound1GameScoreTxtString(const std::string& value) {
  SetPlain(playerRound1GameScoreTxt, value);
}
std::string GameOverResultPanelHandler::PlayerRound2GameScoreTxtString() const {
  return TextOf(playerRound2GameScoreTxt);
}
void GameOverResultPanelHandler::SetPlayerRound2GameScoreTxtString(const std::string& value) {
  SetPlain(playerRound2GameScoreTxt, value);
}
std::string GameOverResultPanelHandler::PlayerRound3GameScoreTxtString() const {
  return TextOf(playerRound3GameScoreTxt);
}
void GameOverResultPanelHandler::SetPlayerRound3GameScoreTxtString(const std::string& value) {
  SetPlain(playerRound3GameScoreTxt, value);
}
std::string GameOverResultPanelHandler::PlayerTotalGameScoreTxtString() const {
  return TextOf(playerTotalGameScoreTxt);
}
void GameOverResultPanelHandler::SetPlayerTotalGameScoreTxtString(const std::string& value) {
  SetPlain(playerTotalGameScoreTxt, value);
}
std::string GameOverResultPanelHandler::MatchedPartnerRound1GameScoreTxtString() const {
  return TextOf(matchedPartnerRound1GameScoreTxt);
}
void GameOverResultPanelHandler::SetMatchedPartnerRound1GameScoreTxtString(
    const std::string& value) {
  SetPlain(matchedPartnerRound1GameScoreTxt, value);
}
std::string GameOverResultPanelHandler::MatchedPartnerRound2GameScoreTxtString() const {
  return TextOf(matchedPartnerRound2GameScoreTxt);
}
void GameOverResultPanelHandler::SetMatchedPartnerRound2GameScoreTxtString(
    const std::string& value) {
  SetPlain(matchedPartnerRound2GameScoreTxt, value);
}
std::string GameOverResultPanelHandler::MatchedPartnerRound3GameScoreTxtString() const {
  return TextOf(matchedPartnerRound3GameScoreTxt);
}
void GameOverResultPanelHandler::SetMatchedPartnerRound3GameScoreTxtString(
    const std::string& value) {
  SetPlain(matchedPartnerRound3GameScoreTxt, value);
}
std::string GameOverResultPanelHandler::MatchedPartnerTotalGameScoreTxtString() const {
  return TextOf(matchedPartnerTotalGameScoreTxt);
}
void GameOverResultPanelHandler::SetMatchedPartnerTotalGameScoreTxtString(
    const std::string& value) {
  SetPlain(matchedPartnerTotalGameScoreTxt, value);
}
TextureRef GameOverResultPanelHandler::PlayerPicCurrentGameRawImageTexture() const {
  return TextureOf(playerPicCurrentGameRawImage);
}
void GameOverResultPanelHandler::SetPlayerPicCurrentGameRawImageTexture(TextureRef texture) {
  SetTexture(playerPicCurrentGameRawImage, std::move(texture));
}
TextureRef GameOverResultPanelHandler::MatchedPartnerPicCurrentGameRawImageTexture() const {
  return TextureOf(matchedPartnerPicCurrentGameRawImage);
}
void GameOverResultPanelHandler::SetMatchedPartnerPicCurrentGameRawImageTexture(
    TextureRef texture) {
  SetTexture(matchedPartnerPicCurrentGameRawImage, std::move(texture));
}
TextureRef GameOverResultPanelHandler::PlayerPicGameHistoryRawImageTexture() const {
  return TextureOf(playerPicGameHistoryRawImage);
}
void GameOverResultPanelHandler::SetPlayerPicGameHistoryRawImageTexture(TextureRef texture) {
  SetTexture(playerPicGameHistoryRawImage, std::move(texture));
}
TextureRef GameOverResultPanelHandler::MatchedPartnerPicGameHistoryRawImageTexture() const {
  return TextureOf(matchedPartnerPicGameHistoryRawImage);
}
void GameOverResultPanelHandler::SetMatchedPartnerPicGameHistoryRawImageTexture(
    TextureRef texture) {
  SetTexture(matchedPartnerPicGameHistoryRawImage, std::move(texture));
}

std::string GameOverResultPanelHandler::BothPlayersTotalGameplayCountTxtString() const {
  return TextOf(bothPlayersTotalGameplayCountTxt);
}
void GameOverResultPanelHandler::SetBothPlayersTotalGameplayCountTxtString(
    const std::string& value) {
  const Markup partner = Markup::Literal(PartnerFirstName());
  const Markup count = Markup::Literal(value);
  SetProperty(bothPlayersTotalGameplayCountTxt,
              Hindi() ? "आपने और " + partner + " ने कुल <color=#FF9C00>" + count + " मैच</color> खेले"
                      : "You and " + partner + " Played Total <color=#FF9C00>" + count +
                            " Matches</color>");
}

std::string GameOverResultPanelHandler::PlayerGameHistoryWonCountTxtString() const {
  return TextOf(playerGameHistoryWonCountTxt);
}
void GameOverResultPanelHandler::SetPlayerGameHistoryWonCountTxtString(const std::string& value) {
  if (!playerGameHistoryWonCountTxt) return;
  if (Hindi()) {
    UseHindiFont({playerGameHistoryWonCountTxt});
    playerGameHistoryWonCountTxt->SetText("आप जीते " + value);
  } else {
    playerGameHistoryWonCountTxt->SetText("You won " + value);
  }
}

std::string GameOverResultPanelHandler::MatchedPartnerGameHistoryWonCountTxtString() const {
  return TextOf(matchedPartnerGameHistoryWonCountTxt);
}
void GameOverResultPanelHandler::SetMatchedPartnerGameHistoryWonCountTxtString(
    const std::string& value) {
  const std::string partner = PartnerFirstName();
  if (Hindi()) {
    const bool ownFemale = StaticData::Own().PlayerGender == EnumGender::Female;
    SetProperty(matchedPartnerGameHistoryWonCountTxt,
                partner + (ownFemale ? " जीते " : " जीती ") + value);
  } else {
    SetProperty(matchedPartnerGameHistoryWonCountTxt, partner + " won " + value);
  }
}

void GameOverResultPanelHandler::SetDataOnThisPanelOnEnable() {
  Trace("-> SetDataOnThisPanelOnEnable");
  const std::string own = OwnFirstName();
  const std::string partner = PartnerFirstName();
  SetNextGameInviteTextTxtString(Hindi() ? own + ", क्या आप अगले खेल में " + partner + " को हराना चाहेंगे?"
                                         : own + " do you want to beat " + partner +
                                               " in the next game?");
  SetPlayerFirstnameString(OwnFirstName());
  SetMatchedPartnerFirstnameString(PartnerFirstName());
  SetPlayerPicGameHistoryRawImageTexture(StaticData::Own().playerProfilePicTexture);
  SetPlayerPicCurrentGameRawImageTexture(StaticData::Own().playerProfilePicTexture);
  SetMatchedPartnerPicGameHistoryRawImageTexture(StaticData::Partner().playerProfilePicTexture);
  SetMatchedPartnerPicCurrentGameRawImageTexture(StaticData::Partner().playerProfilePicTexture);
}

void GameOverResultPanelHandler::OnDisable() {
  if (playAgainBtn) playAgainBtn->SetInteractable(true);
}

void GameOverResultPanelHandler::SetHindiFontOnTextComponent() {
  if (!Hindi()) return;
  UseHindiFont({playerGameHistoryWonCountTxt, matchedPartnerGameHistoryWonCountTxt,
                bothPlayersTotalGameplayCountTxt, exitGameBtnTxt, playAgainBtnTxt, historyTitleTxt,
                gameWinnerTxt});
  UseHindiOnColumn(PlayerColumn());
  UseHindiOnColumn(PartnerColumn());
  SetPlain(historyTitleTxt, HISTORY_TITLE.hindi);
  SetPlain(playAgainBtnTxt, PLAY_AGAIN.hindi);
  SetPlain(exitGameBtnTxt, EXIT_GAME.hindi);
  SetPlain(exitGameBtnUnderlineTxt, EXIT_UNDERLINE.hindi);
}

void GameOverResultPanelHandler::OnPlayAgainBtnClick() {
  Trace("-> OnPlayAgainBtnClick");
  NetworkActionManager::Get().OnSendingPlayAgainResquest.Publish();
  if (playAgainBtn) playAgainBtn->SetInteractable(false);
}

void GameOverResultPanelHandler::OnExitBtnClick() {
  Trace("-> OnExitBtnClick");
}

// [SECTION] GameOverResultOpponentBotPanelHandler

void GameOverResultOpponentBotPanelHandler::Trace(const std::string& what) const {
  log::TraceIf(isLogsEnable, "GameOverResultOpponentBotPanelHandler", what);
}

GameOverScoreColumn GameOverResultOpponentBotPanelHandler::PlayerColumn() const {
  return {playerFirstname,
          {playerRound1TitleTxt, playerRound2TitleTxt, playerRound3TitleTxt},
          playerTotalGameScoreTitleTxt,
          {playerRound1GameScoreTxt, playerRound2GameScoreTxt, playerRound3GameScoreTxt},
          playerTotalGameScoreTxt};
}

GameOverScoreColumn GameOverResultOpponentBotPanelHandler::BotColumn() const {
  return {botPlayerFirstname,
          {botPlayerRound1TitleTxt, botPlayerRound2TitleTxt, botPlayerRound3TitleTxt},
          botPlayerTotalGameScoreTitleTxt,
          {botPlayerRound1GameScoreTxt, botPlayerRound2GameScoreTxt, botPlayerRound3GameScoreTxt},
          botPlayerTotalGameScoreTxt};
}

std::string GameOverResultOpponentBotPanelHandler::GameWinnerTxtString() const {
  return TextOf(gameWinnerTxt);
}
void GameOverResultOpponentBotPanelHandler::SetGameWinnerTxtString(const Markup& value) {
  SetProperty(gameWinnerTxt, value);
}
std::string GameOverResultOpponentBotPanelHandler::PlayerFirstnameString() const {
  return TextOf(playerFirstname);
}
void GameOverResultOpponentBotPanelHandler::SetPlayerFirstnameString(const std::string& value) {
  SetProperty(playerFirstname, value);
}
std::string GameOverResultOpponentBotPanelHandler::BotPlayerFirstnameString() const {
  return TextOf(botPlayerFirstname);
}
void GameOverResultOpponentBotPanelHandler::SetBotPlayerFirstnameString(const std::string& value) {
  SetProperty(botPlayerFirstname, value);
}
std::string GameOverResultOpponentBotPanelHandler::PlayerRound1GameScoreTxtString() const {
  return TextOf(playerRound1GameScoreTxt);
}
void GameOverResultOpponentBotPanelHandler::SetPlayerRound1GameScoreTxtString(
    const std::string& value) {
  SetPlain(playerRound1GameScoreTxt, value);
}
std::string GameOverResultOpponentBotPanelHandler::PlayerRound2GameScoreTxtString() const {
  return TextOf(playerRound2GameScoreTxt);
}
void GameOverResultOpponentBotPanelHandler::SetPlayerRound2GameScoreTxtString(
    const std::string& value) {
  SetPlain(playerRound2GameScoreTxt, value);
}
std::string GameOverResultOpponentBotPanelHandler::PlayerRound3GameScoreTxtString() const {
  return TextOf(playerRound3GameScoreTxt);
}
void GameOverResultOpponentBotPanelHandler::SetPlayerRound3GameScoreTxtString(
    const std::string& value) {
  SetPlain(playerRound3GameScoreTxt, value);
}
std::string GameOverResultOpponentBotPanelHandler::PlayerTotalGameScoreTxtString() const {
  return TextOf(playerTotalGameScoreTxt);
}
void GameOverResultOpponentBotPanelHandler::SetPlayerTotalGameScoreTxtString(
    const std::string& value) {
  SetPlain(playerTotalGameScoreTxt, value);
}
std::string GameOverResultOpponentBotPanelHandler::BotPlayerRound1GameScoreTxtString() const {
  return TextOf(botPlayerRound1GameScoreTxt);
}
void GameOverResultOpponentBotPanelHandler::SetBotPlayerRound1GameScoreTxtString(
    const std::string& value) {
  SetPlain(botPlayerRound1GameScoreTxt, value);
}
std::string GameOverResultOpponentBotPanelHandler::BotPlayerRound2GameScoreTxtString() const {
  return TextOf(botPlayerRound2GameScoreTxt);
}
void GameOverResultOpponentBotPanelHandler::SetBotPlayerRound2GameScoreTxtString(
    const std::string& value) {
  SetPlain(botPlayerRound2GameScoreTxt, value);
}
std::string GameOverResultOpponentBotPanelHandler::BotPlayerRound3GameScoreTxtString() const {
  return TextOf(botPlayerRound3GameScoreTxt);
}
void GameOverResultOpponentBotPanelHandler::SetBotPlayerRound3GameScoreTxtString(
    const std::string& value) {
  SetPlain(botPlayerRound3GameScoreTxt, value);
}
std::string GameOverResultOpponentBotPanelHandler::BotPlayerTotalGameScoreTxtString() const {
  return TextOf(botPlayerTotalGameScoreTxt);
}
void GameOverResultOpponentBotPanelHandler::SetBotPlayerTotalGameScoreTxtString(
    const std::string& value) {
  SetPlain(botPlayerTotalGameScoreTxt, value);
}
TextureRef GameOverResultOpponentBotPanelHandler::PlayerPicCurrentGameRawImageTexture() const {
  return TextureOf(playerPicCurrentGameRawImage);
}
void GameOverResultOpponentBotPanelHandler::SetPlayerPicCurrentGameRawImageTexture(
    TextureRef texture) {
  SetTexture(playerPicCurrentGameRawImage, std::move(texture));
}
TextureRef GameOverResultOpponentBotPanelHandler::BotPlayerPicCurrentGameRawImageTexture() const {
  return TextureOf(botPlayerPicCurrentGameRawImage);
}
void GameOverResultOpponentBotPanelHandler::SetBotPlayerPicCurrentGameRawImageTexture(
    TextureRef texture) {
  SetTexture(botPlayerPicCurrentGameRawImage, std::move(texture));
}

void GameOverResultOpponentBotPanelHandler::OnEnable() {
  Trace("-> OnEnable");
  SetPlayerFirstnameString(OwnFirstName());
  SetBotPlayerFirstnameString(BotName());
  SetPlayerPicCurrentGameRawImageTexture(StaticData::Own().playerProfilePicTexture);
  SetBotPlayerPicCurrentGameRawImageTexture(BotPicture());
}

void GameOverResultOpponentBotPanelHandler::SetHindiFontOnTextComponent() {
  if (!Hindi()) return;
  UseHindiFont({gameWinnerTxt, exitGameBtnTxt});
  UseHindiOnColumn(PlayerColumn());
  UseHindiOnColumn(BotColumn());
  SetPlain(exitGameBtnTxt, EXIT_GAME.hindi);
}

void GameOverResultOpponentBotPanelHandler::OnExitBtnClick() {
  Trace("-> OnExitBtnClick");
}

}  // namespace vg
