/*
 * Fills the result panel of a game against another person. Its content arrives by three routes:
 * Awake applies the Hindi font and captions, outside callers write the winner, scores and history
 * counts through the setters, and OnEnable writes names, pictures and the invitation at each
 * opening. The history setters build whole sentences around the partner's name as it is at the
 * call, so the partner's data must be in place before they are used. Play Again publishes a
 * request and locks its button, which OnDisable unlocks.
 */
#include "screens/game_over_result_panel_handler.h"

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "core/players.h"
#include "core/static_data.h"
#include "platform/scene/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/game_over_widgets.h"
#include "screens/localized.h"

namespace vg {
using namespace game_over;
namespace {

// Only the Hindi half of these two is read here; otherwise the labels keep the text they come
// with.
const LocalizedText HISTORY_TITLE{"History", "इतिहास"};
const LocalizedText PLAY_AGAIN{"Play Again", "फिर से खेलें"};

}  // namespace

// [SECTION] GameOverResultPanelHandler

void GameOverResultPanelHandler::Trace(const std::string& what) const {
  log::TraceIf(isLogsEnable, "GameOverResultPanelHandler", what);
}

// Only the labels go into the column. The player's picture is left out and has its own setter.
GameOverScoreColumn GameOverResultPanelHandler::PlayerColumn() const {
  return {playerFirstname,
          {playerRound1TitleTxt, playerRound2TitleTxt, playerRound3TitleTxt},
          playerTotalGameScoreTitleTxt,
          {playerRound1GameScoreTxt, playerRound2GameScoreTxt, playerRound3GameScoreTxt},
          playerTotalGameScoreTxt};
}

// Must keep the order of PlayerColumn: name, round titles, total title, round scores, total.
// Titles and scores are both three labels, so the compiler would not notice if they were
// exchanged.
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
// The caller hands over finished Markup, since the sentence may carry tags that a plain string
// setter is not meant for.
void GameOverResultPanelHandler::SetGameWinnerTxtString(const Markup& value) {
  SetProperty(gameWinnerTxt, value);
}
std::string GameOverResultPanelHandler::NextGameInviteTextTxtString() const {
  return TextOf(nextGameInviteTextTxt);
}
// Takes the finished sentence; the names are worked in by SetDataOnThisPanelOnEnable, which
// overwrites this label at each opening.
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
// Expects text ready to show. The round and total setters below also pass their value on
// unchanged.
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
// Not derived from the round scores: changing a round leaves the total as it was until this is
// called too.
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
// Sets the picture in the score table only; the history block has a raw image of its own, so a new
// picture needs both setters.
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

// Answers the whole sentence on the label, not the count that was set. Passing the result back to
// the setter would put one sentence inside another.
std::string GameOverResultPanelHandler::BothPlayersTotalGameplayCountTxtString() const {
  return TextOf(bothPlayersTotalGameplayCountTxt);
}
void GameOverResultPanelHandler::SetBothPlayersTotalGameplayCountTxtString(
    const std::string& value) {
  // Name and count go in as literals, to keep them apart from the colour tags that belong to the
  // sentence. A value of 12 colours "12 Matches" in English and "12 मैच" in Hindi, and the rest
  // keeps the label's colour.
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
  // This setter uses the label directly, so it needs its own null check.
  if (!playerGameHistoryWonCountTxt) return;
  if (Hindi()) {
    // The font is applied before the Hindi words go in, so the setter does not depend on
    // SetHindiFontOnTextComponent having run.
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
    // The Hindi verb must agree with the partner but is derived from the player's own gender: own
    // Female gives the masculine जीते, any other value the feminine जीती. This relies on the two
    // players being of opposite gender. English needs no such choice.
    const bool ownFemale = StaticData::Own().PlayerGender == EnumGender::Female;
    SetProperty(matchedPartnerGameHistoryWonCountTxt,
                partner + (ownFemale ? " जीते " : " जीती ") + value);
  } else {
    SetProperty(matchedPartnerGameHistoryWonCountTxt, partner + " won " + value);
  }
}

// Rewrites what depends on who is playing, at each opening. Winner, scores and history counts are
// left as the setters put them, so those have to be written separately for each game.
void GameOverResultPanelHandler::SetDataOnThisPanelOnEnable() {
  Trace("-> SetDataOnThisPanelOnEnable");
  const std::string own = OwnFirstName();
  const std::string partner = PartnerFirstName();
  SetNextGameInviteTextTxtString(Hindi() ? own + ", क्या आप अगले खेल में " + partner + " को हराना चाहेंगे?"
                                         : own + " do you want to beat " + partner +
                                               " in the next game?");
  SetPlayerFirstnameString(OwnFirstName());
  SetMatchedPartnerFirstnameString(PartnerFirstName());
  // The same texture goes to two raw images, one in the history block and one in the score table;
  // the partner's follows the same pattern.
  SetPlayerPicGameHistoryRawImageTexture(StaticData::Own().playerProfilePicTexture);
  SetPlayerPicCurrentGameRawImageTexture(StaticData::Own().playerProfilePicTexture);
  SetMatchedPartnerPicGameHistoryRawImageTexture(StaticData::Partner().playerProfilePicTexture);
  SetMatchedPartnerPicCurrentGameRawImageTexture(StaticData::Partner().playerProfilePicTexture);
}

// Runs at each closing, whether or not Play Again was pressed, so a lock never carries over to the
// next result.
void GameOverResultPanelHandler::OnDisable() {
  if (playAgainBtn) playAgainBtn->SetInteractable(true);
}

void GameOverResultPanelHandler::SetHindiFontOnTextComponent() {
  if (!Hindi()) return;
  // The winner and history labels get only the font here because their texts come later through
  // the setters; the fixed captions get their words below.
  UseHindiFont({playerGameHistoryWonCountTxt, matchedPartnerGameHistoryWonCountTxt,
                bothPlayersTotalGameplayCountTxt, exitGameBtnTxt, playAgainBtnTxt, historyTitleTxt,
                gameWinnerTxt});
  UseHindiOnColumn(PlayerColumn());
  UseHindiOnColumn(PartnerColumn());
  SetPlain(historyTitleTxt, HISTORY_TITLE.hindi);
  SetPlain(playAgainBtnTxt, PLAY_AGAIN.hindi);
  SetPlain(exitGameBtnTxt, EXIT_GAME.hindi);
  // The underline is a label of its own, so it needs a Hindi version to go with the Hindi caption.
  SetPlain(exitGameBtnUnderlineTxt, EXIT_UNDERLINE.hindi);
}

void GameOverResultPanelHandler::OnPlayAgainBtnClick() {
  Trace("-> OnPlayAgainBtnClick");
  NetworkActionManager::Get().OnSendingPlayAgainResquest.Publish();
  // Stays off until OnDisable, so a second press cannot send a second request during the same
  // opening.
  if (playAgainBtn) playAgainBtn->SetInteractable(false);
}

void GameOverResultPanelHandler::OnExitBtnClick() {
  Trace("-> OnExitBtnClick");
}

}  // namespace vg
