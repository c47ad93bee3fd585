#pragma once
// EmojiGameAnswerGuessLetterHandler: one jumbled letter button. A press hands its letter to the
// section and disables the button; it carries a mark once its letter sits in its right box.
#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace vg {

class Button;
class GameObject;
class Image;
class Label;

class EmojiGameAnswerGuessLetterHandler : public Component {
 public:
  // Component settings, assigned by the layout.
  bool isLogsEnable = false;
  Button* guessAnswerLetterBtn = nullptr;
  Label* guessAnswerLetterBtnTxt = nullptr;
  Image* guessAnswerLetterBtnImage = nullptr;
  GameObject* guessAnswerCorrectImageObject = nullptr;
  Color interactableBtnColor{1, 1, 1, 1};
  Color nonInteractableBtnColor{1, 1, 1, 1};

  // State, set by the section.
  std::int32_t spawnedGuessAnswerBtnIndex = 0;
  std::int32_t spawnedGuessAnswerBtnBlockNo = 0;
  bool clickedToEnterLetterForCorrectTextInput = false;

  Button* GuessAnswerLetterButton() const { return guessAnswerLetterBtn; }
  std::string GuessAnswerLetterBtnTxtString() const;
  void SetGuessAnswerLetterBtnTxtString(const std::string& letter);
  std::int32_t SpawnedGuessAnswerBtnIndexInt() const { return spawnedGuessAnswerBtnIndex; }
  void SetSpawnedGuessAnswerBtnIndexInt(std::int32_t v) { spawnedGuessAnswerBtnIndex = v; }
  std::int32_t SpawnedGuessAnswerBtnBlockNoInt() const { return spawnedGuessAnswerBtnBlockNo; }
  void SetSpawnedGuessAnswerBtnBlockNoInt(std::int32_t v) { spawnedGuessAnswerBtnBlockNo = v; }
  bool GuessAnswerLetterButtonInteractability() const;
  void SetGuessAnswerLetterButtonInteractability(bool on);
  bool ClickedToEnterLetterForCorrectTextInput() const {
    return clickedToEnterLetterForCorrectTextInput;
  }
  void SetClickedToEnterLetterForCorrectTextInput(bool on);

  // Press.
  void OnGuessAnswerLetterButtonClick();

  // Hub handler.
  void ManageGuessButtonCorrectClick(std::int32_t indexOfTheAnswerLetterClicked);

 protected:
  void OnEnable() override;
};

}  // namespace vg
