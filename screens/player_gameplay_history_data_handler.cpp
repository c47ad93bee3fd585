/*
 * Writes an opponent's name and two counts into a row's labels and reads them back from there. The
 * labels are the only store, so a number read is whatever its label shows.
 */
#include "screens/player_gameplay_history_data_handler.h"

#include <charconv>

#include "platform/ui/label.h"
#include "screens/localized.h"
#include "screens/profile_texts.h"

namespace vg {
namespace {
std::int32_t ReadCount(const Label* label) {
  if (!label) return 0;
  const std::string& text = label->Text();
  // std::from_chars leaves this 0 untouched when the text does not start with a number or the
  // number does not fit. An empty label therefore reads as 0, and "12 x" as 12.
  std::int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void WriteCount(Label* label, std::int32_t value) {
  if (label) label->SetText(std::to_string(value < 0 ? 0 : value));
}
}  // namespace

void PlayerGameplayHistoryDataHandler::OnEnable() {
  for (Label* label : {opponentPlayerNameTxt, totalGamesPlayedTxt, totalMatchesWonTxt})
    if (label) UseLanguageFont(*label, OwnLanguage());
}

std::string PlayerGameplayHistoryDataHandler::OpponentPlayerName() const {
  return opponentPlayerNameTxt ? opponentPlayerNameTxt->Text() : std::string{};
}

// The label keeps only the cut text, so OpponentPlayerName returns the shortened form of a long
// name.
void PlayerGameplayHistoryDataHandler::SetOpponentPlayerName(const std::string& name) {
  if (opponentPlayerNameTxt) opponentPlayerNameTxt->SetText(CutForDisplay(name, NAME_CHARS_SHOWN));
}

std::int32_t PlayerGameplayHistoryDataHandler::TotalGamesPlayed() const {
  return ReadCount(totalGamesPlayedTxt);
}
void PlayerGameplayHistoryDataHandler::SetTotalGamesPlayed(std::int32_t value) {
  WriteCount(totalGamesPlayedTxt, value);
}

std::int32_t PlayerGameplayHistoryDataHandler::TotalMatchesWon() const {
  return ReadCount(totalMatchesWonTxt);
}
void PlayerGameplayHistoryDataHandler::SetTotalMatchesWon(std::int32_t value) {
  WriteCount(totalMatchesWonTxt, value);
}

}  // namespace vg
