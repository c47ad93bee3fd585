#pragma once
// Members' own text (names, cities, chat) on screen: shown as typed, and cut to what a line holds.
#include <cstddef>
#include <string>

namespace vg {

// A member's text placed inside a rich-text sentence reads as typed: an invisible word joiner goes
// after every "<" and every backslash, so neither a tag nor a "\n" line break can form from it.
std::string LiteralInRichText(const std::string& text);

// At most maxChars characters (code points, never a partial one); a longer text ends in "…".
std::string CutForDisplay(const std::string& text, std::size_t maxChars);

}  // namespace vg
