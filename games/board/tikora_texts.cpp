#include "games/board/tikora_texts.h"

namespace vg::tikora_texts {
namespace {

const char* const WORD_JOINER = "\xE2\x81\xA0";  // U+2060: no width, no break

}  // namespace

std::string OpponentTurn(const std::string& name, bool hindi) {
  return name + (hindi ? ShapeHindi(" की") : std::string("'s"));
}

std::string OpponentWin(const std::string& name, bool hindi) {
  const std::string safe = InertInRichText(name);
  return hindi ? "<color=#FFFFFF><size=80%>" + safe + "</size></color>\nविजेता"
               : "<color=#FFFFFF><size=80%>" + safe + " is the</size></color>\nWinner";
}

std::string OwnWin(bool hindi) {
  return hindi ? OWN_WIN.hindi : OWN_WIN.english;
}

std::string InertInRichText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '<' || c == '\\') out += WORD_JOINER;
  }
  return out;
}

}  // namespace vg::tikora_texts
