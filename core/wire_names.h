#pragma once
// Readings of the server's texts into enumerations. Every comparison is exact and case-sensitive;
// each function says what a text that matches nothing becomes.
#include <optional>
#include <string_view>

#include "core/enums.h"

namespace vg {

// "yesOrNoGame", "tikora", "guess the emoji"; the empty text for DefaultNone.
std::string_view GameWireName(EnumGameplay game);

// Strict: one of the three names, or nothing (the caller leaves its target unchanged).
std::optional<EnumGameplay> ReadGameNameStrict(std::string_view text);
// With fallback: "yesOrNoGame" and "tikora" as named; every other text, "" included, is Emoji.
EnumGameplay ReadGameNameWithFallback(std::string_view text);

// "X" is X; every other text is O.
EnumTikoraSymbol ReadTikoraSymbol(std::string_view text);
// "हिंदी" is Hindi; every other text ("Hindi" in Latin letters too) is English.
EnumSelectedLanguage ReadLanguage(std::string_view text);
// The own player's and the partner's gender and interest: Female only for "Female".
EnumGender ReadGenderFemaleOrMale(std::string_view text);
// The bot's gender: Male only for "Male".
EnumGender ReadGenderMaleOrFemale(std::string_view text);

// "Yes", "yes", "हाँ" / "No", "no", "नहीं"; no trimming, no other capitalisation.
bool IsYesWord(std::string_view text);
bool IsNoWord(std::string_view text);
// The word a player of that language sends for a yes or a no.
std::string_view YesOrNoWord(bool yes, EnumSelectedLanguage language);

}  // namespace vg
