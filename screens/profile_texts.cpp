#include "screens/profile_texts.h"

#include "screens/localized.h"

namespace vg {
namespace {
// A first name is already cut to ten characters; a name without a blank is taken whole, so the
// line still needs a bound of its own.
constexpr std::size_t NAME_LINE_NAME_CHARS = 16;
constexpr std::size_t NAME_LINE_CITY_CHARS = 20;

const LocalizedMarkup TOTAL_GAMES_PLAYED{"Total Games Played: ", "कुल खेले गए खेल: "};
const LocalizedMarkup TOTAL_WON{"Total Won: ", "कुल जीत: "};

Markup Highlighted(const LocalizedMarkup& prefix, const std::string& value,
                   EnumSelectedLanguage language) {
  return Pick(prefix, language) + "<color=#01CEFF>" + Markup::Literal(value) + "</color>";
}
}  // namespace

Markup TotalGamesPlayedText(const std::string& value, EnumSelectedLanguage language) {
  return Highlighted(TOTAL_GAMES_PLAYED, value, language);
}

Markup TotalWonText(const std::string& value, EnumSelectedLanguage language) {
  return Highlighted(TOTAL_WON, value, language);
}

Markup NameAgeCityLine(const std::string& firstName, std::int32_t age, const std::string& city,
                       ProgramText sizeTag) {
  return Markup::Literal(CutForDisplay(firstName, NAME_LINE_NAME_CHARS)) + " " + sizeTag + "(" +
         Markup::Literal(std::to_string(age)) + "," +
         Markup::Literal(CutForDisplay(city, NAME_LINE_CITY_CHARS)) + ")</size>";
}

}  // namespace vg
