/*
 * Builds the texts of the Yes-or-No section, choosing Hindi or English from the own language at
 * each call. The functions keep no state and return a new string, so a label shows a changed
 * language only once its text is built again.
 */
#include "games/yes_or_no/yes_or_no_texts.h"

#include "core/constants.h"
#include "core/static_data.h"
#include "screens/localized.h"

namespace vg {

namespace yes_or_no_text {
namespace {

bool Hindi() {
  return OwnLanguageIsHindi();
}
std::string Number(std::int32_t n) {
  return std::to_string(n);
}

}  // namespace

// The captions are the words the buttons send.
std::string YesCaption() {
  return std::string(YesOrNoWord(true, OwnLanguage()));
}
std::string NoCaption() {
  return std::string(YesOrNoWord(false, OwnLanguage()));
}
std::string NextQuestionCaption() {
  return Hindi() ? "अगला प्रश्न" : "Next Question";
}

// Number 3 gives "Q:3 " and then the question. Only the own language's text is used: an empty
// Hindi one is not replaced by the English.
std::string Question(std::int32_t number, const std::string& english, const std::string& hindi) {
  if (Hindi()) return "प्र:" + Number(number) + " " + hindi;
  return "Q:" + Number(number) + " " + english;
}

std::string Counter(std::int32_t number, std::int32_t total) {
  const std::string numbers = Number(number) + "/" + Number(total);
  return Hindi() ? "प्रश्न: " + numbers : "Question: " + numbers;
}

std::string Correct(const std::string& name) {
  return Hindi() ? "सही उत्तर, " + name + "।" : "Correct Answer, " + name + ".";
}

std::string Wrong(const std::string& name) {
  return Hindi() ? "गलत उत्तर, " + name + "।" : "Wrong Answer, " + name + ".";
}

// Only the listed yes words count as yes; every other answer is named as No. Each language looks
// at its own argument alone.
std::string BothWrong(const std::string& englishAnswer, const std::string& hindiAnswer) {
  if (Hindi())
    return std::string("तुम दोनों गलत अंदाज लगाए हो। सही उत्तर है ") +
           (hindiAnswer == Constants::STRING_FOR_IN_YES_OR_NO_HINDI ? "हाँ" : "नहीं");
  const bool yes = englishAnswer == Constants::STRING_FOR_IN_YES_OR_NO_U ||
                   englishAnswer == Constants::STRING_FOR_IN_YES_OR_NO_L;
  return std::string("Both of you have guessed wrong.\nThe correct answer is ") +
         (yes ? "Yes" : "No");
}

// Hindi puts the seconds first and English puts them on the second line, so each language needs a
// sentence of its own.
std::string PauseCountdown(std::int32_t seconds) {
  if (Hindi()) return Number(seconds) + " सेकंड में\nअगला प्रश्न";
  return "Next Question in \n" + Number(seconds) + "sec";
}

std::string PressNextQuestion() {
  if (Hindi()) return "आगे के प्रश्न के लिए 'अगला प्रश्न' बटन दबाएं।";
  return "Press the \"Next Question\" button to proceed to the following question.";
}

std::string WaitingFor(const std::string& name) {
  if (Hindi()) return name + " से 'अगला प्रश्न' बटन पर क्लिक करने का इंतजार है।";
  return "Waiting for " + name + " to click on the \"Next Question\" button.";
}

}  // namespace yes_or_no_text
}  // namespace vg
