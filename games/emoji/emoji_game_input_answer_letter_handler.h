#pragma once
// EmojiGameInputAnswerLetterHandler: one letter box of the answer. It knows its place (index and
// word), the letter that belongs there, whether the letter it shows is that one (then it is locked
// and green) and whether it is the box the next letter goes into.
#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace vg {

class Animator;
class Button;
class GameObject;
class Image;
class Label;

class EmojiGameInputAnswerLetterHandler : public Component {
 public:
  // Component settings, assigned by the layout.
  bool isLogsEnable = false;
  Button* emojiInputAnswerInputFieldBtn = nullptr;
  Label* emojiInputAnswerText = nullptr;
  Image* emojiInputAnswerImage = nullptr;
  Animator* answerInputImageAnimator = nullptr;
  Color answerInputSelected_Color{1, 1, 1, 1};
  Color answerInputUnselected_Color{1, 1, 1, 1};
  // A box the question time ran out on shows its right letter on this face.
  Color answerInputRevealed_Color{1, 0.79f, 0.3f, 1};
  // Marks that say by shape what the box's colour and shake say: locked right, or part of a wrong
  // entry while it is shown.
  GameObject* correctMarkObject = nullptr;
  GameObject* incorrectMarkObject = nullptr;

  static constexpr Color CORRECT_COLOR{0, 1, 0, 1};

  // State, set by the section.
  std::int32_t spawnedTextInputIndex = 0;
  std::int32_t spawnedTextInputBlockNo = 0;
  std::string correctLetterForThisTextInputField;
  bool letterEnteredIsCorrect = false;
  bool isThisInputFieldSelected = false;

  Button* EmojiInputAnswerInputFieldBtn() const { return emojiInputAnswerInputFieldBtn; }
  Animator* AnswerInputImageAnimator() const { return answerInputImageAnimator; }
  std::string EmojiInputAnswerTextString() const;
  void SetEmojiInputAnswerTextString(const std::string& letter);
  std::int32_t SpawnedTextInputIndexInt() const { return spawnedTextInputIndex; }
  void SetSpawnedTextInputIndexInt(std::int32_t v) { spawnedTextInputIndex = v; }
  std::int32_t SpawnedTextInputBlockNoInt() const { return spawnedTextInputBlockNo; }
  void SetSpawnedTextInputBlockNoInt(std::int32_t v) { spawnedTextInputBlockNo = v; }
  const std::string& CorrectLetterForThisTextInputFieldString() const {
    return correctLetterForThisTextInputField;
  }
  void SetCorrectLetterForThisTextInputFieldString(std::string letter) {
    correctLetterForThisTextInputField = std::move(letter);
  }
  bool LetterEnteredIsCorrect() const { return letterEnteredIsCorrect; }
  void SetLetterEnteredIsCorrect(bool correct);
  bool IsThisInputFieldSelected() const { return isThisInputFieldSelected; }
  void SetIsThisInputFieldSelected(bool selected);

  // Free: shows no letter and is not locked.
  bool IsFree() const { return !letterEnteredIsCorrect && EmojiInputAnswerTextString().empty(); }
  // Once the question time is over: the right letter, on the revealed face unless the player had
  // it right already.
  void RevealCorrectLetter();
  bool IsRevealed() const { return revealed_; }
  void SetButtonInteractable(bool on);

  // Presses.
  void OnEmojiTextInputUIClicked();
  void OnEmojiAnswerTextInputSelected();
  void OnEmojiAnswerTextInputDeselected();

  // Hub handler.
  void ShowAnimationForEnteredAnswer(bool isEnterdAnswerCorrrect, bool toStartAnimation);

 protected:
  void OnEnable() override;

 private:
  void Paint();

  bool revealed_ = false;
  bool showingWrongEntry_ = false;  // a wrong entry's notice: the face as if unselected
};

}  // namespace vg
