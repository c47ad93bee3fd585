#pragma once
// Texts the two profile panels share: the totals lines, the name line that puts a member's name
// and city inside a tagged text, and the cut that keeps an over-long name on its line.
#include <cstdint>
#include <string>

#include "core/enums.h"

namespace vg {

// "Total Games Played: <color=#01CEFF>" + value + "</color>" in the language.
std::string TotalGamesPlayedText(const std::string& value, EnumSelectedLanguage language);
// "Total Won: <color=#01CEFF>" + value + "</color>" in the language.
std::string TotalWonText(const std::string& value, EnumSelectedLanguage language);

// Member text placed inside a tagged text: a word joiner after each '<' keeps the tag reader
// from taking "<b>" or "<size=900%>" typed by a member for a tag, and shows the same characters.
std::string LiteralInRichText(const std::string& memberText);

// At most maxChars characters (code points, never a partial one); a longer text ends in "…".
std::string CutForDisplay(const std::string& text, std::size_t maxChars);

// First name, " <size=N%>(", age, ",", city, ")</size>": the name and the city shown as typed and
// cut to what the line holds.
std::string NameAgeCityLine(const std::string& firstName, std::int32_t age, const std::string& city,
                            int sizePercent);

}  // namespace vg
