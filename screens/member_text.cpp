/*
 * Shortens UTF-8 text by counting the bytes that start a character.
 */
#include "screens/member_text.h"

namespace vg {

std::string CutForDisplay(const std::string& text, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
    // Cuts only when one more character begins: with maxChars 3, "abc" stays whole and "abcd"
    // becomes "abc…".
    if (chars == maxChars) return text.substr(0, i) + "…";
    ++chars;
  }
  return text;
}

}  // namespace vg
