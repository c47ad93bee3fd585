/*
 * Translates between the texts exchanged with the server and the enumerations used in the game.
 * The functions keep no state and compare whole texts with the shared constants; they differ in
 * what they make of an unknown text.
 */
#include "core/wire_names.h"

#include "core/constants.h"

namespace vg {

std::string_view GameWireName(EnumGameplay game) {
  switch (game) {
    case EnumGameplay::YesOrNo:
      return Constants::STRING_YES_OR_NO_GAME;
    case EnumGameplay::Tikora:
      return Constants::STRING_TIKORA_GAME;
    case EnumGameplay::Emoji:
      return Constants::STRING_EMOJI_GAME;
    case EnumGameplay::DefaultNone:
      break;
  }
  // Reached for DefaultNone, and for a number that is no enumerator. The switch has no default
  // label, so a compiler can warn when a new game is left out.
  return {};
}

std::optional<EnumGameplay> ReadGameNameStrict(std::string_view text) {
  if (text == Constants::STRING_YES_OR_NO_GAME) return EnumGameplay::YesOrNo;
  if (text == Constants::STRING_TIKORA_GAME) return EnumGameplay::Tikora;
  if (text == Constants::STRING_EMOJI_GAME) return EnumGameplay::Emoji;
  return std::nullopt;
}

// Unlike the strict reading, this always yields a playable game: "chess" gives Emoji here and
// nothing there.
EnumGameplay ReadGameNameWithFallback(std::string_view text) {
  if (text == Constants::STRING_YES_OR_NO_GAME) return EnumGameplay::YesOrNo;
  if (text == Constants::STRING_TIKORA_GAME) return EnumGameplay::Tikora;
  return EnumGameplay::Emoji;
}

EnumTikoraSymbol ReadTikoraSymbol(std::string_view text) {
  return text == Constants::STRING_FOR_X_SYMBOL ? EnumTikoraSymbol::X : EnumTikoraSymbol::O;
}

EnumSelectedLanguage ReadLanguage(std::string_view text) {
  return text == Constants::STRING_LANGUAGE_HINDI ? EnumSelectedLanguage::Hindi
                                                  : EnumSelectedLanguage::English;
}

EnumGender ReadGenderFemaleOrMale(std::string_view text) {
  return text == "Female" ? EnumGender::Female : EnumGender::Male;
}

// Mirrors ReadGenderFemaleOrMale with the opposite fallback: an empty text is Female here and Male
// there, so the two cannot be swapped.
EnumGender ReadGenderMaleOrFemale(std::string_view text) {
  return text == "Male" ? EnumGender::Male : EnumGender::Female;
}

bool IsYesWord(std::string_view text) {
  return text == Constants::STRING_FOR_IN_YES_OR_NO_U ||
         text == Constants::STRING_FOR_IN_YES_OR_NO_L ||
         text == Constants::STRING_FOR_IN_YES_OR_NO_HINDI;
}

// Not the negation of IsYesWord: for "maybe" both return false, so a caller has to ask both to
// spot an unknown answer.
bool IsNoWord(std::string_view text) {
  return text == Constants::STRING_FOR_NO_IN_YES_OR_NO_U ||
         text == Constants::STRING_FOR_NO_IN_YES_OR_NO_L ||
         text == Constants::STRING_FOR_NO_IN_YES_OR_NO_HINDI;
}

// Whatever this returns is recognised again by IsYesWord or IsNoWord.
std::string_view YesOrNoWord(bool yes, EnumSelectedLanguage language) {
  if (language == EnumSelectedLanguage::Hindi)
    return yes ? Constants::STRING_FOR_IN_YES_OR_NO_HINDI
               : Constants::STRING_FOR_NO_IN_YES_OR_NO_HINDI;
  return yes ? Constants::STRING_FOR_IN_YES_OR_NO_U : Constants::STRING_FOR_NO_IN_YES_OR_NO_U;
}

}  // namespace vg
