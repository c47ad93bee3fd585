#pragma once
// Characters as a reader sees them, for text that is taken apart character by character (the
// letters of an answer): grapheme clusters by Pango's Unicode boundaries, so a letter keeps its
// accents or vowel signs, and what kind of character each is.
#include <string>
#include <string_view>
#include <vector>

namespace vg {

// The text's characters in order (ill-formed UTF-8 is repaired first).
std::vector<std::string> Graphemes(std::string_view utf8);

enum class CharacterKind { LetterOrDigit, Punctuation, Space, Other };
// By the character's first code point: a letter or digit of any script, punctuation (apostrophes,
// hyphens, full stops...), a blank of any kind, or anything else (symbols, emoji, controls).
CharacterKind KindOf(std::string_view grapheme);

// The text in upper case, by Unicode's full mappings ("ß" becomes "SS").
std::string UpperCase(std::string_view utf8);

}  // namespace vg
