// The play of one question: letters into boxes, boxes giving their letters back, the check of a
// full entry and its notice, hints, and the end of the question time.
#include <algorithm>

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "core/players.h"
#include "games/emoji/emoji_answer.h"
#include "games/emoji/emoji_game_answer_guess_letter_handler.h"
#include "games/emoji/emoji_game_input_answer_letter_handler.h"
#include "games/emoji/emoji_gameplay_section_handler.h"
#include "games/emoji/emoji_texts.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/scene/random.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "screens/localized.h"

namespace vg {
namespace {

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color RED{1, 0, 0, 1};

}  // namespace

// [SECTION] Entry, notices and hints

void EmojiGameplaySectionHandler::GetInputStringFromGuessAnswerLetterBtnClickInBlock(
    std::int32_t indexOfAnswerLetterBtnClicked, std::int32_t guessAnsBtnClickedBlockNo,
    const std::string& stringToInput) {
  Trace("-> GetInputStringFromGuessAnswerLetterBtnClickInBlock " + stringToInput);
  indexOfLastAnswerLetterBtnClicked = indexOfAnswerLetterBtnClicked;
  // Two tries, both within the word of the pressed button: the selected box unless its letter is
  // locked, then the first empty box. A selection in another word is therefore passed over, and
  // the letter goes to its own word.
  EmojiGameInputAnswerLetterHandler* target = nullptr;
  for (auto* box : spawnedEmojiTextInputAnsLettersTemplateList)
    if (box->SpawnedTextInputBlockNoInt() == guessAnsBtnClickedBlockNo &&
        box->IsThisInputFieldSelected() && !box->LetterEnteredIsCorrect()) {
      target = box;
      break;
    }
  if (!target) {
    for (auto* box : spawnedEmojiTextInputAnsLettersTemplateList)
      if (box->SpawnedTextInputBlockNoInt() == guessAnsBtnClickedBlockNo &&
          box->EmojiInputAnswerTextString().empty()) {
        target = box;
        target->OnEmojiAnswerTextInputSelected();
        break;
      }
  }
  if (!target) {
    // No box of the word can take it; the letter stays on its button rather than being lost.
    for (auto* button : spawnedEmojiGuessAnswerLetterButtonTemplateList)
      if (button->SpawnedGuessAnswerBtnIndexInt() == indexOfAnswerLetterBtnClicked && !boardFrozen_)
        button->SetGuessAnswerLetterButtonInteractability(true);
    // Nothing was placed, so 0 stands in for the last index: the selection looks for a free box
    // from the first word on, or a full entry is checked again.
    CheckOrMoveSelection(0);
    return;
  }
  // A letter the box showed goes back to its button, so no letter is ever lost.
  const std::string replaced = target->EmojiInputAnswerTextString();
  // The old letter was copied out just above, since this call overwrites it.
  target->SetEmojiInputAnswerTextString(stringToInput);
  if (!replaced.empty())
    ManageEnableAnswerGuessBtnInteractabilityInBlock(guessAnsBtnClickedBlockNo, replaced);
  if (stringToInput == target->CorrectLetterForThisTextInputFieldString()) {
    ActionManager::Get().SetCorrectGuessAnswerBtnClickedInEmojiGame.Publish(
        indexOfAnswerLetterBtnClicked);
    // The lock keeps the letter in place: later letters pass this box by, and a wrong-entry notice
    // does not wipe it.
    target->SetLetterEnteredIsCorrect(true);
    target->SetButtonInteractable(false);
  }
  // Comes last because it may check the whole entry, which needs this letter and its lock in
  // place.
  CheckOrMoveSelection(target->SpawnedTextInputIndexInt());
}

// Joins the letters in the order of the boxes and counts the filled ones. An empty box leaves no
// mark in the text: C, empty, T gives "CT" and 2, so only the count can tell whether the entry is
// full.
std::string EmojiGameplaySectionHandler::EnteredLetters(std::int32_t* count) const {
  std::string joined;
  std::int32_t n = 0;
  for (const auto* box : spawnedEmojiTextInputAnsLettersTemplateList) {
    const std::string letter = box->EmojiInputAnswerTextString();
    if (letter.empty()) continue;
    ++n;
    joined += letter;
  }
  *count = n;
  return joined;
}

void EmojiGameplaySectionHandler::CheckOrMoveSelection(std::int32_t targetIndex) {
  std::int32_t filled = 0;
  const std::string entry = EnteredLetters(&filled);
  // Without the test for a length above zero, a question without letters would count as full,
  // since 0 equals 0.
  if (correctAnswerLengthCurrentQuestion > 0 && filled == correctAnswerLengthCurrentQuestion)
    ManageCheckInputAnswerIfCorrect(entry);
  else
    ManageUpdateAnswerTextInputSelection(targetIndex);
}

void EmojiGameplaySectionHandler::ManageUpdateAnswerTextInputSelection(
    std::int32_t theIndexOfTextInputLastEntered) {
  const auto& boxes = spawnedEmojiTextInputAnsLettersTemplateList;
  const std::size_t n = boxes.size();
  const std::size_t t = std::size_t(std::max(0, theIndexOfTextInputLastEntered));
  // Also covers an empty board, where n is 0.
  if (t >= n) return;
  auto selectFirstFreeFrom = [&](std::size_t from) {
    for (std::size_t j = from; j < n; ++j)
      if (boxes[j]->IsFree()) {
        boxes[j]->OnEmojiTextInputUIClicked();
        return true;
      }
    return false;
  };
  // The range test must come first, as the last box has no neighbour to compare with.
  const bool moreOfThisWord = t + 1 < n && boxes[t + 1]->SpawnedTextInputBlockNoInt() ==
                                               boxes[t]->SpawnedTextInputBlockNoInt();
  // The search starts behind the last letter but runs to the end of the answer, not just of the
  // word. In two words of 3 letters, after box 0 with 1 and 2 filled, it finds box 3.
  if (moreOfThisWord && selectFirstFreeFrom(t + 1)) return;
  // Reached at the end of a word, or when nothing is free further on. After box 2 of the same two
  // words, a box 1 left empty is taken before box 3. If no box is free, the selection stays.
  selectFirstFreeFrom(0);
}

void EmojiGameplaySectionHandler::ManageEnableOfSelectedEmojiAnswerInputField(
    std::int32_t indexOfInputFieldSelected) {
  // Sets the flag on every box, not just the chosen one, so the old selection is cleared in the
  // same pass. An index that no box has leaves none selected.
  for (auto* box : spawnedEmojiTextInputAnsLettersTemplateList)
    box->SetIsThisInputFieldSelected(box->SpawnedTextInputIndexInt() == indexOfInputFieldSelected);
}

// Finds the first button of the word with this letter in the wanted state: false looks for a used
// button to give back, true for a free one to use up. Buttons spent on a locked box are skipped,
// so with two equal letters the one in a right box is not released by mistake.
EmojiGameAnswerGuessLetterHandler* EmojiGameplaySectionHandler::FindButton(
    std::int32_t block, const std::string& letter, bool interactable) const {
  for (auto* button : spawnedEmojiGuessAnswerLetterButtonTemplateList)
    if (button->SpawnedGuessAnswerBtnBlockNoInt() == block &&
        button->GuessAnswerLetterBtnTxtString() == letter &&
        button->GuessAnswerLetterButtonInteractability() == interactable &&
        !button->ClickedToEnterLetterForCorrectTextInput())
      return button;
  return nullptr;
}

void EmojiGameplaySectionHandler::ManageEnableAnswerGuessBtnInteractabilityInBlock(
    std::int32_t blockNoOfInputSelected, const std::string& letterToEnableAnswerGuessBtn) {
  // Once the time is over, a letter that leaves a box must not wake its button.
  if (boardFrozen_) return;
  if (auto* button = FindButton(blockNoOfInputSelected, letterToEnableAnswerGuessBtn, false))
    button->SetGuessAnswerLetterButtonInteractability(true);
}

void EmojiGameplaySectionHandler::ManageCheckInputAnswerIfCorrect(
    const std::string& answerEnteredInTextInput) {
  Trace("-> ManageCheckInputAnswerIfCorrect " + answerEnteredInTextInput);
  auto& a = ActionManager::Get();
  // The entry has letters only, so it is compared with the answer's letters, without gaps and
  // punctuation. The full answer is what gets published below.
  if (answerEnteredInTextInput == AnswerLetters(correctAnswerOfCurrentQuestion)) {
    // A notice still running would take the congratulation off the prompt.
    StopNotices();
    // Blocks further hints until the next question.
    answeredRight_ = true;
    for (auto* button : spawnedEmojiGuessAnswerLetterButtonTemplateList)
      button->SetGuessAnswerLetterButtonInteractability(false);
    for (auto* box : spawnedEmojiTextInputAnsLettersTemplateList) box->SetButtonInteractable(false);
    SetPrompt(Pick(emoji_text::RIGHT_ENTRY), GREEN);
    a.OnManageEnteredAnswerTextImageAnimation.Publish(true, true);
    NetworkActionManager::Get().OnCheckingInputAnswerEmojiGame.Publish(
        correctAnswerOfCurrentQuestion);
    if (emojiGameNoOfBalanceHintsInt > 0) SetHintButtonInteractable(false);
  } else {
    StartNotice(true);
  }
  a.OnInitiateHapticFeedback.Publish();
}

void EmojiGameplaySectionHandler::StartNotice(bool showIncorrectGuessText) {
  // Ended routines stay listed until the next question; stopping an ended one does nothing.
  notices_.push_back(StartRoutine(HandleTextChangeToShowIncorrectAnswer(showIncorrectGuessText)));
}

// A stopped notice never reaches the steps after its wait, so it neither restores the prompt nor
// clears the boxes. Whoever calls this has to set the prompt afterwards, as both a new question
// and a right entry do.
void EmojiGameplaySectionHandler::StopNotices() {
  for (RoutineId id : notices_) StopRoutine(id);
  notices_.clear();
}

Routine EmojiGameplaySectionHandler::HandleTextChangeToShowIncorrectAnswer(
    bool showIncorrectGuessText) {
  auto& a = ActionManager::Get();
  if (showIncorrectGuessText) {
    SetPrompt(Pick(emoji_text::WRONG_ENTRY), RED);
    a.OnManageEnteredAnswerTextImageAnimation.Publish(false, true);
  } else {
    SetPrompt(emoji_text::OpponentFirst(OpponentName()), GREEN);
  }
  // What follows runs noticeSeconds later, so the state of the board is read after the wait and
  // may have changed meanwhile.
  co_await WaitSeconds{noticeSeconds};
  a.OnManageEnteredAnswerTextImageAnimation.Publish(false, false);
  SetPlainPrompt();
  // The notice about the opponent changes only the prompt and the animation; the player's entry
  // stays.
  if (!showIncorrectGuessText) co_return;
  auto& boxes = spawnedEmojiTextInputAnsLettersTemplateList;
  // Only letters that are neither locked nor revealed are wiped. For CAT entered as CTA, the C
  // stays and the two others go.
  for (auto* box : boxes) {
    if (Animator* animator = box->AnswerInputImageAnimator()) animator->SetEnabled(false);
    if (!box->LetterEnteredIsCorrect() && !box->IsRevealed() &&
        !box->EmojiInputAnswerTextString().empty())
      box->SetEmojiInputAnswerTextString("");
    box->SetIsThisInputFieldSelected(false);
  }
  // Once the question time is over the board stays as it froze: nothing selected or pressable.
  if (boardFrozen_) co_return;
  const auto firstFree =
      std::find_if(boxes.begin(), boxes.end(), [](auto* b) { return b->IsFree(); });
  if (firstFree != boxes.end()) (*firstFree)->SetIsThisInputFieldSelected(true);
  // Turns the buttons of the wiped letters back on; those spent on a locked box stay off, or their
  // letter could be used twice.
  for (auto* button : spawnedEmojiGuessAnswerLetterButtonTemplateList)
    if (!button->ClickedToEnterLetterForCorrectTextInput())
      button->SetGuessAnswerLetterButtonInteractability(true);
}

void EmojiGameplaySectionHandler::SelectFirstLetterlessBox() {
  for (auto* box : spawnedEmojiTextInputAnsLettersTemplateList)
    if (box->EmojiInputAnswerTextString().empty()) {
      box->OnEmojiAnswerTextInputSelected();
      return;
    }
}

void EmojiGameplaySectionHandler::OnEmojiHintButtonClick() {
  Trace("-> OnEmojiHintButtonClick");
  // The answeredRight_ test matters as well as the frozen board, because a right entry does not
  // freeze it.
  if (emojiGameNoOfBalanceHintsInt <= 0 || boardFrozen_ || answeredRight_) return;
  SetEmojiGameNoOfBalanceHintsInt(emojiGameNoOfBalanceHintsInt - 1);
  ManageHintToInputCorrectInputInText();
}

void EmojiGameplaySectionHandler::ManageHintToInputCorrectInputInText() {
  auto& boxes = spawnedEmojiTextInputAnsLettersTemplateList;
  const std::int32_t length = correctAnswerLengthCurrentQuestion;
  // The random picks below index the boxes by the answer's length, so the two counts have to
  // agree.
  if (boxes.empty() || std::int32_t(boxes.size()) != length) return;
  std::int32_t filled = 0;
  EnteredLetters(&filled);
  const std::int32_t empty = length - filled;
  // Longer answers get up to two letters, but never more than there are empty boxes. If
  // lengthOfAnswerForOneLetterHint were 5, a length of 8 with one empty box would give 1, with
  // three empty boxes 2, and a length of 4 would give 1.
  const std::int32_t toPlace =
      length > lengthOfAnswerForOneLetterHint ? std::min(empty, 2) : (empty > 0 ? 1 : 0);
  std::vector<EmojiGameInputAnswerLetterHandler*> chosen;
  // Draws until enough different empty boxes are found. The loop can end only because toPlace is
  // never above the number of empty boxes.
  while (std::int32_t(chosen.size()) < toPlace) {
    EmojiGameInputAnswerLetterHandler* box = boxes[std::size_t(Random::Range(0, length))];
    if (box->EmojiInputAnswerTextString().empty() &&
        std::find(chosen.begin(), chosen.end(), box) == chosen.end())
      chosen.push_back(box);
  }
  bool selectionTaken = false;
  for (auto* b : chosen) {
    const std::string letter = b->CorrectLetterForThisTextInputFieldString();
    const std::int32_t block = b->SpawnedTextInputBlockNoInt();
    // The letter may sit in a wrong box of the word: it moves to the hinted box.
    for (auto* other : boxes)
      if (other->SpawnedTextInputBlockNoInt() == block && !other->LetterEnteredIsCorrect() &&
          other->EmojiInputAnswerTextString() == letter) {
        other->SetEmojiInputAnswerTextString("");
        // Must come before the search for a free button below, which then finds the one just given
        // back and uses it up for the hinted box.
        ManageEnableAnswerGuessBtnInteractabilityInBlock(block, letter);
        break;
      }
    // Remembered across all hinted boxes: the selection moves on only if a hint filled the
    // selected box, and otherwise stays where the player put it.
    selectionTaken = selectionTaken || b->IsThisInputFieldSelected();
    b->SetEmojiInputAnswerTextString(letter);
    b->SetLetterEnteredIsCorrect(true);
    b->SetButtonInteractable(false);
    if (auto* button = FindButton(block, letter, true)) {
      button->SetGuessAnswerLetterButtonInteractability(false);
      // The mark keeps the end of a wrong-entry notice from turning this button on again.
      button->SetClickedToEnterLetterForCorrectTextInput(true);
    }
  }
  // Counted again, since a hint can fill the last box or empty another by moving its letter.
  std::int32_t count = 0;
  const std::string entry = EnteredLetters(&count);
  if (count == length)
    ManageCheckInputAnswerIfCorrect(entry);
  else if (selectionTaken)
    SelectFirstLetterlessBox();
}

void EmojiGameplaySectionHandler::ManageCurrentQuestionTimerOver() {
  Trace("-> ManageCurrentQuestionTimerOver");
  // Set first, so that letters given back from here on leave their buttons off. A notice still
  // waiting sees it when it wakes and selects nothing.
  boardFrozen_ = true;
  for (auto* button : spawnedEmojiGuessAnswerLetterButtonTemplateList)
    button->SetGuessAnswerLetterButtonInteractability(false);
  // The player sees the answer they were looking for, on the boxes.
  for (auto* box : spawnedEmojiTextInputAnsLettersTemplateList) {
    box->SetIsThisInputFieldSelected(false);
    box->SetButtonInteractable(false);
    // A revealed box also keeps its letter when a wrong-entry notice ends after this point.
    box->RevealCorrectLetter();
  }
  if (emojiGameNoOfBalanceHintsInt > 0) SetHintButtonInteractable(false);
}

void EmojiGameplaySectionHandler::SetPrompt(const std::string& text, Color color) {
  if (!emojiGameplayGuessTitleTxt) return;
  emojiGameplayGuessTitleTxt->SetText(text);
  emojiGameplayGuessTitleTxt->SetColor(color);
}

// White also takes back the red or green that a notice or a right entry left on the label.
void EmojiGameplaySectionHandler::SetPlainPrompt() {
  SetPrompt(Pick(emoji_text::PLAIN_PROMPT), WHITE);
}

}  // namespace vg
