#pragma once
// Texts the two profile panels share: the totals lines, the name line that puts a member's name
// and city inside a tagged text, and the cut that keeps an over-long name on its line.
#include <cstdint>
#include <string>

#include "core/enums.h"
#include "platform/text/markup.h"
#include "screens/member_text.h"

namespace vg {

// "Total Games Played: <color=#01CEFF>" + value + "</color>" in the language.
Markup TotalGamesPlayedText(const std::string& value, EnumSelectedLanguage language);
// "Total Won: <color=#01CEFF>" + value + "</color>" in the language.
Markup TotalWonText(const std::string& value, EnumSelectedLanguage language);

// First name, " ", the size tag (say "<size=20%>"), "(", age, ",", city, ")</size>": the name and
// the city shown as typed and cut to what the line holds.
Markup NameAgeCityLine(const std::string& firstName, std::int32_t age, const std::string& city,
                       ProgramText sizeTag);

}  // namespace vg
