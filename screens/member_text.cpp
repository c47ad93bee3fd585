#include "screens/member_text.h"

namespace vg {

std::string LiteralInRichText(const std::string& text) {
  static constexpr char WORD_JOINER[] = "\xE2\x81\xA0";  // U+2060
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    out += c;
    if (c == '<' || c == '\\') out += WORD_JOINER;
  }
  return out;
}

std::string CutForDisplay(const std::string& text, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
    if (chars == maxChars) return text.substr(0, i) + "…";
    ++chars;
  }
  return text;
}

}  // namespace vg
