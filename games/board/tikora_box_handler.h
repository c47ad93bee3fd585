#pragma once
// TikoraBoxHandler: one box of the Tikora board. It holds the box's symbol picture and its button,
// and while it is active it plays the winning highlight when the board names it as one of the
// winning three. Leaving the screen stops the highlight and hides the symbol at once.
#include <cstdint>
#include <vector>

#include "platform/anim/tween.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace vg {

class Animator;
class Button;
class GameObject;
class Image;

class TikoraBoxHandler : public Component {
 public:
  // Component settings, assigned by the layout.
  bool isLogsEnable = false;
  std::int32_t boxIndex = 0;                             // 0 to 8, row by row from the top left
  GameObject* allotedGameSymbolRectTransform = nullptr;  // the symbol's size and scale
  Image* allotedGameSymbolImage = nullptr;               // the symbol
  Button* boxButton = nullptr;                           // the box press
  Animator* allotedGameSymbolImageAnimator = nullptr;    // the winning highlight
  GameObject* winningFrameObject = nullptr;  // with it, a frame: the line's boxes told by shape
  // State.
  bool isSymbolAddedToThisBox = false;

  std::int32_t BoxIndex() const { return boxIndex; }
  GameObject* AllotedGameSymbolRectTransform() const { return allotedGameSymbolRectTransform; }
  Button* BoxButton() const { return boxButton; }
  bool IsSymbolAddedToThisBox() const { return isSymbolAddedToThisBox; }
  // A box that holds a symbol is never pressable; an empty one waits for the player's turn.
  void SetIsSymbolAddedToThisBox(bool added);
  // The symbol's sprite; an empty sprite leaves the box blank.
  Sprite AllotedGameSymbolImage() const;
  void AllotedGameSymbolImage(Sprite sprite);

  // Animates the symbol's scale, replacing the animation still running on it.
  TweenRef AnimateSymbolScale(float to, float seconds, Ease ease = DEFAULT_EASE);

  // Hub handler: plays the highlight when this box is one of the listed boxes.
  void ManageShowingWinningAnimationOnBox(const std::vector<std::int32_t>& boxIndices);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  TweenRef symbolScale_;
};

}  // namespace vg
