/*
 * Puts together the lines that carry a number or a name, choosing the language anew on each call,
 * so nothing is stored between calls.
 */
#include "games/emoji/emoji_texts.h"

namespace vg::emoji_text {

std::string QuestionCount(const std::string& number, const std::string& total) {
  return OwnLanguageIsHindi() ? "प्रश्न: " + number + "/" + total
                              : "Question: " + number + "/" + total;
}

std::string NextQuestionIn(const std::string& seconds) {
  return OwnLanguageIsHindi() ? "अगला प्रश्न शुरू होगा " + seconds
                              : "Next Question begins in " + seconds;
}

std::string OpponentFirst(const std::string& name) {
  return OwnLanguageIsHindi() ? name + " ने सही इमोजी का अनुमान लगाया।"
                              : name + " made the right emoji guess.";
}

// The name opens the Hindi sentence but stands inside the English one, so each language keeps its
// whole sentence here.
std::string WaitingForOpponent(const std::string& name) {
  return OwnLanguageIsHindi() ? name + " के इमोजी का अनुमान लगाने की प्रतीक्षा कर रहे हैं।"
                              : "Waiting for " + name + " to guess the Emoji.";
}

// The name opens both sentences, so an empty one would leave a leading space.
std::string OpponentSecond(const std::string& name) {
  return OwnLanguageIsHindi() ? name + " ने सही अनुमान लगाया।" : name + " guessed correctly.";
}

}  // namespace vg::emoji_text
