/*
 * Builds the copy in one pass, byte by byte.
 */
#include "screens/game_over_texts.h"

namespace vg {

std::string LiteralInRichText(const std::string& text) {
  static constexpr char WORD_JOINER[] = "\xE2\x81\xA0";  // U+2060
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    out += c;
    // Both are ASCII, so neither byte can turn up inside a multi-byte UTF-8 character.
    if (c == '<' || c == '\\') out += WORD_JOINER;
  }
  return out;
}

}  // namespace vg
