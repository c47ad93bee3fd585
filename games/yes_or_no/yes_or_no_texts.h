#pragma once
// The Yes-or-No game's texts in the own language: the names in the verdicts and every line the
// section shows. Hindi texts are assembled whole, names and numbers inside.
#include <cstdint>
#include <string>

#include "core/players.h"     // the names in the verdicts
#include "core/wire_names.h"  // IsYesWord, IsNoWord: the answer words

namespace vg {

namespace yes_or_no_text {

std::string YesCaption();
std::string NoCaption();
std::string NextQuestionCaption();
std::string Question(std::int32_t number, const std::string& english, const std::string& hindi);
std::string Counter(std::int32_t number, std::int32_t total);
std::string Correct(const std::string& name);
std::string Wrong(const std::string& name);
// Names the right answer: "Yes"/"No" from the English answer, "हाँ"/"नहीं" from the Hindi one.
std::string BothWrong(const std::string& englishAnswer, const std::string& hindiAnswer);
std::string PauseCountdown(std::int32_t seconds);
std::string PressNextQuestion();
std::string WaitingFor(const std::string& name);

}  // namespace yes_or_no_text
}  // namespace vg
