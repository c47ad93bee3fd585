/*
 * Builds the sentence that closes a round, in the player's own language. A draw and an own win are
 * fixed bilingual pairs from which Pick takes one side. An opponent's win is assembled on the
 * spot, because it contains their name and, in Hindi, a verb that agrees with their gender. Every
 * switch gives a game other than YesOrNo and Tikora the Glyphara wording, so a new game needs its
 * own case in both win functions.
 */
#include "gameplay/round_outcome_texts.h"

#include "core/players.h"
#include "screens/localized.h"

namespace vg::round_outcome_text {
namespace {

const LocalizedMarkup DRAW{"Play another game to challenge", "एक और खेल खेलें चुनौती देने के लिए"};
const LocalizedMarkup OWN_WIN_YES_OR_NO{"You have won this round.\nPlay another game to challenge",
                                        "आपने इस राउंड को जीता है।\nएक और खेल खेलें और चुनौती दें।"};
const LocalizedMarkup OWN_WIN_TIKORA{
    "<b>You have won this round.\nYour love is unbeatable, just like your\nTikora skills.</b>",
    "<b>आपने इस राउंड को जीता है।\nतुम्हारा प्यार अप्रतिम है, बिल्कुल जैसे तुम्हारे\n'टिकोरा' कौशल।</b>"};
const LocalizedMarkup OWN_WIN_EMOJI{
    "<b>You have won this round.\nYour love is unbeatable, just like your\nGlyphara skills.</b>",
    "<b>आपने इस राउंड को जीता है।\nतुम्हारा प्यार अप्रतिम है, बिल्कुल जैसे तुम्हारे\n'ग्लिफारा' कौशल।</b>"};

}  // namespace

Markup Draw() {
  return Pick(DRAW);
}

Markup OwnWin(EnumGameplay game) {
  switch (game) {
    case EnumGameplay::YesOrNo:
      return Pick(OWN_WIN_YES_OR_NO);
    case EnumGameplay::Tikora:
      return Pick(OWN_WIN_TIKORA);
    default:
      return Pick(OWN_WIN_EMOJI);
  }
}

Markup OpponentWin(EnumGameplay game) {
  // Literal keeps the name apart from the sentence's own tags, such as the bold pair added around
  // it below.
  const Markup name = Markup::Literal(OpponentName());
  if (OwnLanguageIsHindi()) {
    // Only Female selects the feminine verb ending; every other gender value takes the masculine
    // one, so the sentence always has a verb.
    const Markup verb = OpponentGender() == EnumGender::Female ? Markup(" इस राउंड को जीतती है।")
                                                               : Markup(" इस राउंड को जीतता है।");
    switch (game) {
      case EnumGameplay::YesOrNo:
        return name + verb + "\nएक और खेल खेलें और चुनौती दें।";
      case EnumGameplay::Tikora:
        return "<b>" + name + verb + "\nतुम्हारा प्यार अप्रतिम है, बिल्कुल जैसे तुम्हारे\n'टिकोरा' कौशल।</b>";
      default:
        return "<b>" + name + verb + "\nतुम्हारा प्यार अप्रतिम है, बिल्कुल जैसे तुम्हारे 'ग्लिफारा' कौशल।</b>";
    }
  }
  switch (game) {
    case EnumGameplay::YesOrNo:
      return name + " wins this round.\nPlay another game to challenge";
    case EnumGameplay::Tikora:
      return "<b>" + name +
             " wins this round.\nYour love is unbeatable, just like your\nTikora skills.</b>";
    default:
      return "<b>" + name +
             " wins this round.\nYour love is unbeatable, just like your\nGlyphara skills.</b>";
  }
}

}  // namespace vg::round_outcome_text
