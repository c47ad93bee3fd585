/*
 * Builds the board texts that depend on a name or a language flag, for the turn label and the
 * result.
 */
#include "games/board/tikora_texts.h"


namespace vg::tikora_texts {
std::string OpponentTurn(const std::string& name, bool hindi) {
  // TikoraTurnIndicator appends TURN_SUFFIX, so this must end as a possessive.
  return name + (hindi ? " की" : std::string("'s"));
}

Markup OpponentWin(const std::string& name, bool hindi) {
  const Markup literal = Markup::Literal(name);
  return hindi ? "<color=#FFFFFF><size=80%>" + literal + "</size></color>\nविजेता"
               : "<color=#FFFFFF><size=80%>" + literal + " is the</size></color>\nWinner";
}

Markup OwnWin(bool hindi) {
  return Pick(OWN_WIN, hindi ? EnumSelectedLanguage::Hindi : EnumSelectedLanguage::English);
}

}  // namespace vg::tikora_texts
