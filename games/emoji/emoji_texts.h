#pragma once
// The Glyphara section's texts in the own language: the prompt over the boxes, the hint caption,
// the counters, and the lines that name the opponent.
#include <string>

#include "screens/localized.h"

namespace vg::emoji_text {

inline const LocalizedText PLAIN_PROMPT{"Guess the emoji name", "इमोजी का नाम अनुमान लगाएं"};
inline const LocalizedText RIGHT_ENTRY{"Congratulations! You guessed correctly.",
                                       "बधाई हो! आपने सही अनुमान लगाया।"};
inline const LocalizedText WRONG_ENTRY{"Incorrect guess, try again...",
                                       "गलत अनुमान, पुन: प्रयास करें..."};
inline const LocalizedText HINT_CAPTION{"Hint", "संकेत"};

// "Question: 2/5"
std::string QuestionCount(const std::string& number, const std::string& total);
// "Next Question begins in 3"
std::string NextQuestionIn(const std::string& seconds);

// The words around the opponent's name: their right answer before the own one, the wait for them
// after the own, and their right answer after the own.
std::string OpponentFirst(const std::string& name);
std::string WaitingForOpponent(const std::string& name);
std::string OpponentSecond(const std::string& name);

}  // namespace vg::emoji_text
