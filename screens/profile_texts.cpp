#include "screens/profile_texts.h"

#include "screens/localized.h"

namespace vg {
namespace {
// A first name is already cut to ten characters; a name without a blank is taken whole, so the
// line still needs a bound of its own.
constexpr std::size_t NAME_LINE_NAME_CHARS = 16;
constexpr std::size_t NAME_LINE_CITY_CHARS = 20;

std::string Highlighted(const char* english, const char* hindi, const std::string& value,
                        EnumSelectedLanguage language) {
  return Pick(LocalizedText{english, hindi}, language) + "<color=#01CEFF>" + value + "</color>";
}
}  // namespace

std::string TotalGamesPlayedText(const std::string& value, EnumSelectedLanguage language) {
  return Highlighted("Total Games Played: ", "कुल खेले गए खेल: ", value, language);
}

std::string TotalWonText(const std::string& value, EnumSelectedLanguage language) {
  return Highlighted("Total Won: ", "कुल जीत: ", value, language);
}

std::string NameAgeCityLine(const std::string& firstName, std::int32_t age, const std::string& city,
                            int sizePercent) {
  return LiteralInRichText(CutForDisplay(firstName, NAME_LINE_NAME_CHARS)) +
         " <size=" + std::to_string(sizePercent) + "%>(" + std::to_string(age) + "," +
         LiteralInRichText(CutForDisplay(city, NAME_LINE_CITY_CHARS)) + ")</size>";
}

}  // namespace vg
