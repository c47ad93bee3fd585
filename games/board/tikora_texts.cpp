#include "games/board/tikora_texts.h"

#include "screens/member_text.h"

namespace vg::tikora_texts {
std::string OpponentTurn(const std::string& name, bool hindi) {
  return name + (hindi ? ShapeHindi(" की") : std::string("'s"));
}

std::string OpponentWin(const std::string& name, bool hindi) {
  const std::string safe = LiteralInRichText(name);
  return hindi ? "<color=#FFFFFF><size=80%>" + safe + "</size></color>\nविजेता"
               : "<color=#FFFFFF><size=80%>" + safe + " is the</size></color>\nWinner";
}

std::string OwnWin(bool hindi) {
  return hindi ? OWN_WIN.hindi : OWN_WIN.english;
}

}  // namespace vg::tikora_texts
