#pragma once
// PlayerGameplayHistoryDataHandler: one row of a history list on the own profile: the opponent's
// first name, the games played against that opponent and the games won.
#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace vg {

class Label;

class PlayerGameplayHistoryDataHandler : public Component {
 public:
  Label* opponentPlayerNameTxt = nullptr;
  Label* totalGamesPlayedTxt = nullptr;
  Label* totalMatchesWonTxt = nullptr;

  // Longer names end in "…": a name without a blank reaches the row whole.
  static constexpr std::size_t NAME_CHARS_SHOWN = 14;

  std::string OpponentPlayerName() const;
  void SetOpponentPlayerName(const std::string& name);
  // Set writes the decimal text, "0" for a negative value; get reads the label back.
  std::int32_t TotalGamesPlayed() const;
  void SetTotalGamesPlayed(std::int32_t value);
  std::int32_t TotalMatchesWon() const;
  void SetTotalMatchesWon(std::int32_t value);

 protected:
  // The own language's font on all three labels: a line of Devanagari is laid out taller than one
  // of Latin digits, so a Hindi name centred in its box stood above numbers in another font.
  void OnEnable() override;
};

}  // namespace vg
