/*
 * Checks how words from the wire become enum values and back. Matching is exact in case and
 * spacing, and the readers differ in what they do with an unknown word: the strict game reader
 * returns nothing, while the others settle on a fixed fallback. The tests therefore pair each
 * accepted word with near misses.
 */
#include "core/wire_names.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(WireNames, GameNamesStrictAndWithFallback) {
  struct Case {
    const char* text;
    std::optional<EnumGameplay> strict;
    EnumGameplay fallback;
  };
  // The last three rows are unknown to both readers. "Tikora" with a capital gives no strict
  // value, and its fallback is Emoji, not Tikora.
  const Case cases[] = {
      {"yesOrNoGame", EnumGameplay::YesOrNo, EnumGameplay::YesOrNo},
      {"tikora", EnumGameplay::Tikora, EnumGameplay::Tikora},
      {"guess the emoji", EnumGameplay::Emoji, EnumGameplay::Emoji},
      {"", std::nullopt, EnumGameplay::Emoji},
      {"Tikora", std::nullopt, EnumGameplay::Emoji},
      {"yesOrNoGame ", std::nullopt, EnumGameplay::Emoji},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadGameNameStrict(c.text), c.strict) << '"' << c.text << '"';
    EXPECT_EQ(ReadGameNameWithFallback(c.text), c.fallback) << '"' << c.text << '"';
  }
  for (EnumGameplay g : {EnumGameplay::YesOrNo, EnumGameplay::Tikora, EnumGameplay::Emoji})
    EXPECT_EQ(ReadGameNameStrict(GameWireName(g)), g);
  // DefaultNone does not survive a round trip: it is written as an empty string, which the strict
  // reader rejects and the fallback reader takes as Emoji.
  EXPECT_EQ(GameWireName(EnumGameplay::DefaultNone), "");
}

TEST(WireNames, SymbolLanguageGenderAndAnswerWords) {
  EXPECT_EQ(ReadTikoraSymbol("X"), EnumTikoraSymbol::X);
  // Anything but a capital X reads as O, even an empty string.
  EXPECT_EQ(ReadTikoraSymbol("x"), EnumTikoraSymbol::O);
  EXPECT_EQ(ReadTikoraSymbol(""), EnumTikoraSymbol::O);
  EXPECT_EQ(ReadLanguage("हिंदी"), EnumSelectedLanguage::Hindi);
  // Only the word in Hindi script selects Hindi.
  EXPECT_EQ(ReadLanguage("Hindi"), EnumSelectedLanguage::English);
  EXPECT_EQ(ReadLanguage("English"), EnumSelectedLanguage::English);
  // The two gender fallbacks differ: people fall back to Male, the bot to Female.
  EXPECT_EQ(ReadGenderFemaleOrMale("Female"), EnumGender::Female);
  EXPECT_EQ(ReadGenderFemaleOrMale("female"), EnumGender::Male);
  EXPECT_EQ(ReadGenderMaleOrFemale("Male"), EnumGender::Male);
  EXPECT_EQ(ReadGenderMaleOrFemale("male"), EnumGender::Female);
  EXPECT_EQ(ReadGenderMaleOrFemale(""), EnumGender::Female);

  for (const char* yes : {"Yes", "yes", "हाँ"}) EXPECT_TRUE(IsYesWord(yes)) << yes;
  for (const char* no : {"No", "no", "नहीं"}) EXPECT_TRUE(IsNoWord(no)) << no;
  // The last word differs from the accepted Hindi yes only in its nasal sign. Both functions are
  // checked, because a word that is not yes is not thereby no.
  for (const char* neither : {"YES", " yes", "No ", "", "हां"}) {
    EXPECT_FALSE(IsYesWord(neither)) << neither;
    EXPECT_FALSE(IsNoWord(neither)) << neither;
  }
  EXPECT_EQ(YesOrNoWord(true, EnumSelectedLanguage::English), "Yes");
  EXPECT_EQ(YesOrNoWord(false, EnumSelectedLanguage::Hindi), "नहीं");
}

}  // namespace
}  // namespace vg
