// The game-over panel against the bot: the two score columns, no history and no Play Again.
#include "core/players.h"
#include "core/static_data.h"
#include "platform/scene/log.h"
#include "screens/game_over_result_panel_handler.h"
#include "screens/game_over_widgets.h"
#include "screens/localized.h"

namespace vg {
using namespace game_over;

// [SECTION] GameOverResultOpponentBotPanelHandler

void GameOverResultOpponentBotPanelHandler::Trace(const std::string& what) const {
  // The flag is read at each call, so tracing can be switched while the panel is in use.
  log::TraceIf(isLogsEnable, "GameOverResultOpponentBotPanelHandler", what);
}

// Gathers the player's labels in the member order of GameOverScoreColumn. The braces fill the
// struct by position, so a label put in the wrong place would still compile and show its text in
// the wrong cell. The struct is built anew at each call and holds only copies of the pointers.
GameOverScoreColumn GameOverResultOpponentBotPanelHandler::PlayerColumn() const {
  return {playerFirstname,
          {playerRound1TitleTxt, playerRound2TitleTxt, playerRound3TitleTxt},
          playerTotalGameScoreTitleTxt,
          {playerRound1GameScoreTxt, playerRound2GameScoreTxt, playerRound3GameScoreTxt},
          playerTotalGameScoreTxt};
}

// The bot's labels in the same order as PlayerColumn. Array index 0 is round 1, so
// botPlayerRound3TitleTxt sits at index 2.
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
// The one text setter of this class that takes Markup instead of a string: the caller builds the
// sentence, tags included.
void GameOverResultOpponentBotPanelHandler::SetGameWinnerTxtString(const Markup& value) {
  SetProperty(gameWinnerTxt, value);
}
std::string GameOverResultOpponentBotPanelHandler::PlayerFirstnameString() const {
  return TextOf(playerFirstname);
}
// OnEnable calls this with OwnFirstName(), so a name set while the panel is closed is replaced at
// the next opening.
void GameOverResultOpponentBotPanelHandler::SetPlayerFirstnameString(const std::string& value) {
  SetProperty(playerFirstname, value);
}
std::string GameOverResultOpponentBotPanelHandler::BotPlayerFirstnameString() const {
  return TextOf(botPlayerFirstname);
}
// Replaced at each opening too, by BotName().
void GameOverResultOpponentBotPanelHandler::SetBotPlayerFirstnameString(const std::string& value) {
  SetProperty(botPlayerFirstname, value);
}
std::string GameOverResultOpponentBotPanelHandler::PlayerRound1GameScoreTxtString() const {
  return TextOf(playerRound1GameScoreTxt);
}
// The score arrives as finished text; nothing is parsed, rounded or prefixed here, and the same
// holds for the other score setters of this panel.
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
// The total is shown as given and not added up from the three round labels, so the caller must
// keep the four values in agreement.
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
// As with the player's total, this is independent of the bot's round labels.
void GameOverResultOpponentBotPanelHandler::SetBotPlayerTotalGameScoreTxtString(
    const std::string& value) {
  SetPlain(botPlayerTotalGameScoreTxt, value);
}
TextureRef GameOverResultOpponentBotPanelHandler::PlayerPicCurrentGameRawImageTexture() const {
  return TextureOf(playerPicCurrentGameRawImage);
}
// Taken by value and moved on: a caller that passes a reference it wants to keep, as OnEnable does
// with the profile picture, gives away only a copy.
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

// Names and pictures are fetched anew at each opening. The winner sentence and the scores are not
// touched, so what was written before the panel opened is still there when it shows.
void GameOverResultOpponentBotPanelHandler::OnEnable() {
  Trace("-> OnEnable");
  SetPlayerFirstnameString(OwnFirstName());
  SetBotPlayerFirstnameString(BotName());
  SetPlayerPicCurrentGameRawImageTexture(StaticData::Own().playerProfilePicTexture);
  SetBotPlayerPicCurrentGameRawImageTexture(BotPicture());
}

// Called from Awake. When Hindi() is false it returns at once and the labels keep the text they
// have.
void GameOverResultOpponentBotPanelHandler::SetHindiFontOnTextComponent() {
  if (!Hindi()) return;
  // The winner label gets only its font here; its sentence comes through SetGameWinnerTxtString.
  UseHindiFont({gameWinnerTxt, exitGameBtnTxt});
  UseHindiOnColumn(PlayerColumn());
  UseHindiOnColumn(BotColumn());
  // EXIT_GAME also serves the panel against a person, so a change of wording reaches both.
  SetPlain(exitGameBtnTxt, EXIT_GAME.hindi);
}

void GameOverResultOpponentBotPanelHandler::OnExitBtnClick() {
  Trace("-> OnExitBtnClick");
}

}  // namespace vg
