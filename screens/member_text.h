#pragma once
// Members' own text (names, cities, chat) on screen: cut to what a line holds. (How it is shown as
// typed inside a tagged text: Markup::Literal, platform/text/markup.h.)
#include <cstddef>
#include <string>

namespace vg {

// At most maxChars characters (code points, never a partial one); a longer text ends in "…".
std::string CutForDisplay(const std::string& text, std::size_t maxChars);

}  // namespace vg
