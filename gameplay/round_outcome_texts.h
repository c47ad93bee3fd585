#pragma once
// The round result's sentence in the own language: a draw, the own win or the opponent's, in the
// words of the round's game (the opponent's name and, in Hindi, the verb of their gender inside).
#include "core/enums.h"
#include "platform/text/markup.h"

namespace vg::round_outcome_text {

Markup Draw();
Markup OwnWin(EnumGameplay game);
Markup OpponentWin(EnumGameplay game);

}  // namespace vg::round_outcome_text
