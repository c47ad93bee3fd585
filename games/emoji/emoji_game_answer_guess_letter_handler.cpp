/*
 * Carries one letter button through its press and its mark. A press disables the button and
 * publishes its index, word number and letter on the hub, where the section listens. The mark
 * comes the other way, by a hub event whose button index is compared with this button's own. Parts
 * the layout left unassigned are skipped.
 */
#include "games/emoji/emoji_game_answer_guess_letter_handler.h"

#include "core/action_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace vg {

std::string EmojiGameAnswerGuessLetterHandler::GuessAnswerLetterBtnTxtString() const {
  return guessAnswerLetterBtnTxt ? guessAnswerLetterBtnTxt->Text() : std::string{};
}

void EmojiGameAnswerGuessLetterHandler::SetGuessAnswerLetterBtnTxtString(
    const std::string& letter) {
  if (guessAnswerLetterBtnTxt) guessAnswerLetterBtnTxt->SetText(letter);
}

bool EmojiGameAnswerGuessLetterHandler::GuessAnswerLetterButtonInteractability() const {
  return guessAnswerLetterBtn && guessAnswerLetterBtn->Interactable();
}

void EmojiGameAnswerGuessLetterHandler::SetGuessAnswerLetterButtonInteractability(bool on) {
  if (guessAnswerLetterBtn) guessAnswerLetterBtn->SetInteractable(on);
  // The colour is read back from the button, not taken from `on`: with no button assigned, the
  // image gets nonInteractableBtnColor even for true.
  if (guessAnswerLetterBtnImage)
    guessAnswerLetterBtnImage->SetColor(
        GuessAnswerLetterButtonInteractability() ? interactableBtnColor : nonInteractableBtnColor);
}

void EmojiGameAnswerGuessLetterHandler::SetClickedToEnterLetterForCorrectTextInput(bool on) {
  clickedToEnterLetterForCorrectTextInput = on;
  if (guessAnswerCorrectImageObject) guessAnswerCorrectImageObject->SetActive(on);
}

void EmojiGameAnswerGuessLetterHandler::OnEnable() {
  SetGuessAnswerLetterButtonInteractability(true);
  Subscribe<&EmojiGameAnswerGuessLetterHandler::ManageGuessButtonCorrectClick>(
      ActionManager::Get().SetCorrectGuessAnswerBtnClickedInEmojiGame);
}

void EmojiGameAnswerGuessLetterHandler::OnGuessAnswerLetterButtonClick() {
  log::TraceIf(isLogsEnable, "EmojiGameAnswerGuessLetterHandler",
               "-> OnGuessAnswerLetterButtonClick " + GuessAnswerLetterBtnTxtString());
  // Disabled first: the section's search for a button to give a letter back to must not find
  // the one being pressed.
  SetGuessAnswerLetterButtonInteractability(false);
  // The label keeps its letter through the press, since a box gives a letter back by word number
  // and letter, not by button index.
  ActionManager::Get().OnEmojiGameplayGuessAnsLetterBtnClick.Publish(
      spawnedGuessAnswerBtnIndex, spawnedGuessAnswerBtnBlockNo, GuessAnswerLetterBtnTxtString());
}

void EmojiGameAnswerGuessLetterHandler::ManageGuessButtonCorrectClick(
    std::int32_t indexOfTheAnswerLetterClicked) {
  // The event reaches each enabled button: with index 3 published, button 3 shows its mark and the
  // others keep what they had.
  if (indexOfTheAnswerLetterClicked == spawnedGuessAnswerBtnIndex)
    SetClickedToEnterLetterForCorrectTextInput(true);
}

}  // namespace vg
