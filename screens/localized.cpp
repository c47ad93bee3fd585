/*
 * Puts fixed texts on labels in the player's language and formats seconds as a countdown.
 */
#include "screens/localized.h"

#include <cmath>
#include <cstdio>

namespace vg {

void ShowInOwnLanguage(std::initializer_list<std::pair<Label*, const LocalizedText*>> labels) {
  const EnumSelectedLanguage language = OwnLanguage();
  for (auto [label, text] : labels) {
    if (label) SetScreenText(label, Pick(*text, language), language);
  }
}

std::string FormatCountdown(double seconds) {
  if (!(seconds > 0)) seconds = 0;  // missing, negative or not a number: 0:00
  const double minutes = std::floor(seconds / 60);
  // Rounded down before printing, because %.0f rounds to nearest: 59.7 seconds would otherwise
  // show 0:60.
  const double rest = std::floor(seconds - 60 * minutes);
  char text[32];
  std::snprintf(text, sizeof text, "%.0f:%02.0f", minutes, rest);
  return text;
}

}  // namespace vg
