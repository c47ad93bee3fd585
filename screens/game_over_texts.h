#pragma once
// Texts of the game-over panels that carry members' names inside rich text.
#include <string>

namespace vg {

// A member's text placed inside a rich-text sentence reads as typed: an invisible word joiner goes
// after every "<" and every backslash, so neither a tag nor a "\n" line break can form from it.
std::string LiteralInRichText(const std::string& text);

}  // namespace vg
