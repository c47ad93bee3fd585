#pragma once
// The board section's texts in English and Hindi, and the assembly of the ones that carry a name.
#include <string>

#include "screens/localized.h"

namespace vg::tikora_texts {

inline const LocalizedText MATCH_COUNT{"Match: ", "मैच: "};
inline const LocalizedText TURN_SUFFIX{" Turn", " बारी"};
inline const LocalizedText OWN_TURN{"Your", "तुम्हारी"};
inline const LocalizedText NEXT_MATCH{"Next Match begins in ", "अगला मैच शुरू होगा "};
inline const LocalizedText TIME_UP{"Time's up: a move was made for you",
                                   "समय समाप्त: आपकी ओर से चाल चल दी गई"};
inline const LocalizedMarkup OWN_WIN{"<color=#FFFFFF><size=80%>You're</size></color>\nWinner",
                                   "<color=#FFFFFF><size=80%>तुम हो</size></color>\nविजेता"};
inline const LocalizedMarkup DRAW{"<color=#FFFFFF><size=80%>It's a</size></color>\nDraw",
                                "<color=#FFFFFF><size=80%>यह</size></color>\nबराबरी है"};

// NAME + "'s" or NAME + " की": the name as stored.
std::string OpponentTurn(const std::string& name, bool hindi);
// The opponent-win text with the name inside.
Markup OpponentWin(const std::string& name, bool hindi);
// The own-win text of the language.
Markup OwnWin(bool hindi);

}  // namespace vg::tikora_texts
