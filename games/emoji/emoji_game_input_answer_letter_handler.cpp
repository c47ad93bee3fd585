/*
 * Keeps one letter box's text, face and marks in step with its flags. A press first makes the box
 * the selected one through the hub, then sends its letter back for the buttons and empties the
 * box. Selection, reveal and the wrong-entry notice change a flag and then repaint, so those faces
 * are worked out in one place, while a right letter paints its green directly.
 */
#include "games/emoji/emoji_game_input_answer_letter_handler.h"

#include "core/action_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace vg {
namespace {

void ShowMark(GameObject* mark, bool on) {
  if (mark && mark->ActiveSelf() != on) mark->SetActive(on);
}

}  // namespace

std::string EmojiGameInputAnswerLetterHandler::EmojiInputAnswerTextString() const {
  return emojiInputAnswerText ? emojiInputAnswerText->Text() : std::string{};
}

void EmojiGameInputAnswerLetterHandler::SetEmojiInputAnswerTextString(const std::string& letter) {
  if (emojiInputAnswerText) emojiInputAnswerText->SetText(letter);
}

// Green is set here without Paint, so a box that is still selected turns green at once; Paint
// would give it the selected colour. A call with false hides the right mark but leaves the colour
// to the next Paint.
void EmojiGameInputAnswerLetterHandler::SetLetterEnteredIsCorrect(bool correct) {
  letterEnteredIsCorrect = correct;
  if (correct && emojiInputAnswerImage) emojiInputAnswerImage->SetColor(CORRECT_COLOR);
  ShowMark(correctMarkObject, correct);
  if (correct) ShowMark(incorrectMarkObject, false);
}

void EmojiGameInputAnswerLetterHandler::SetIsThisInputFieldSelected(bool selected) {
  isThisInputFieldSelected = selected;
  Paint();
}

void EmojiGameInputAnswerLetterHandler::Paint() {
  if (!emojiInputAnswerImage) return;
  // Under a wrong entry's red every box of it looks alike: the selected colour under the red would
  // turn grey and hide both what the box is and its letter.
  if (isThisInputFieldSelected && !showingWrongEntry_)
    emojiInputAnswerImage->SetColor(answerInputSelected_Color);
  else
    emojiInputAnswerImage->SetColor(letterEnteredIsCorrect ? CORRECT_COLOR
                                    : revealed_            ? answerInputRevealed_Color
                                                           : answerInputUnselected_Color);
}

void EmojiGameInputAnswerLetterHandler::RevealCorrectLetter() {
  // A box already right keeps its green. For the others letterEnteredIsCorrect stays false, so a
  // revealed letter is not counted as entered right.
  if (letterEnteredIsCorrect) return;
  revealed_ = true;
  SetEmojiInputAnswerTextString(correctLetterForThisTextInputField);
  Paint();
}

void EmojiGameInputAnswerLetterHandler::SetButtonInteractable(bool on) {
  if (emojiInputAnswerInputFieldBtn) emojiInputAnswerInputFieldBtn->SetInteractable(on);
}

void EmojiGameInputAnswerLetterHandler::OnEnable() {
  if (emojiInputAnswerImage) emojiInputAnswerImage->SetColor(answerInputUnselected_Color);
  Subscribe<&EmojiGameInputAnswerLetterHandler::ShowAnimationForEnteredAnswer>(
      ActionManager::Get().OnManageEnteredAnswerTextImageAnimation);
}

void EmojiGameInputAnswerLetterHandler::OnEmojiTextInputUIClicked() {
  log::TraceIf(isLogsEnable, "EmojiGameInputAnswerLetterHandler", "-> OnEmojiTextInputUIClicked");
  auto& hub = ActionManager::Get();
  // The selection goes out before the letter is given back, so that the emptied box is the one to
  // fill next. Box 2 of word 0 showing A publishes 2, then 0 with A, and ends up blank; an empty
  // box stops after the selection.
  hub.OnSetEmojiAnswerTextInpuAsSelected.Publish(spawnedTextInputIndex);
  const std::string letter = EmojiInputAnswerTextString();
  if (letter.empty()) return;
  hub.OnEnableAnswerGuessBtnOfSelectedTextInput.Publish(spawnedTextInputBlockNo, letter);
  SetEmojiInputAnswerTextString("");
}

void EmojiGameInputAnswerLetterHandler::OnEmojiAnswerTextInputSelected() {
  ActionManager::Get().OnSetEmojiAnswerTextInpuAsSelected.Publish(spawnedTextInputIndex);
}

void EmojiGameInputAnswerLetterHandler::OnEmojiAnswerTextInputDeselected() {
  SetIsThisInputFieldSelected(false);
}

void EmojiGameInputAnswerLetterHandler::ShowAnimationForEnteredAnswer(bool isEnterdAnswerCorrrect,
                                                                      bool toStartAnimation) {
  // A locked box ignores both the start and the end of a wrong entry's notice, so its green and
  // its right mark stay as they are.
  if (letterEnteredIsCorrect && !isEnterdAnswerCorrrect) return;
  // Without an animator the wrong mark and the repaint below are skipped too.
  if (!answerInputImageAnimator) return;
  const char* parameter = isEnterdAnswerCorrrect ? "correctAnswer" : "incorrectAnswer";
  if (toStartAnimation) {
    answerInputImageAnimator->SetEnabled(true);
    // A box that shook for an earlier wrong entry and was then filled right must not go on
    // shaking through the right entry's animation.
    if (isEnterdAnswerCorrrect) answerInputImageAnimator->SetBool("incorrectAnswer", false);
  }
  answerInputImageAnimator->SetBool(parameter, toStartAnimation);
  if (!isEnterdAnswerCorrrect) {
    ShowMark(incorrectMarkObject, toStartAnimation);
    // The flag changes before Paint reads it: when the notice ends, a box that is still selected
    // gets its selected colour back.
    showingWrongEntry_ = toStartAnimation;
    Paint();
  }
}

}  // namespace vg
