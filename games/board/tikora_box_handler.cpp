/*
 * Runs one board box: its symbol picture, its button and its winning highlight. The board section
 * sets the sprite, marks the box taken and scales the symbol in, while the highlight arrives
 * through ActionManager as a list that the box compares with its own index. Disabling returns
 * highlight, frame and scale to their resting state.
 */
#include "games/board/tikora_box_handler.h"

#include <algorithm>
#include <string>

#include "core/action_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace vg {

void TikoraBoxHandler::SetIsSymbolAddedToThisBox(bool added) {
  isSymbolAddedToThisBox = added;
  // Clearing the mark does not turn the button back on; SetBoxesInteractable in the section does
  // that when a turn starts.
  if (added && boxButton) boxButton->SetInteractable(false);
}

Sprite TikoraBoxHandler::AllotedGameSymbolImage() const {
  return allotedGameSymbolImage ? allotedGameSymbolImage->GetSprite() : Sprite{};
}

void TikoraBoxHandler::AllotedGameSymbolImage(Sprite sprite) {
  if (!allotedGameSymbolImage) return;
  // An image without a sprite fills its rectangle with its colour; a blank box must stay blank.
  allotedGameSymbolImage->SetColorAlpha(sprite ? 1.f : 0.f);
  allotedGameSymbolImage->SetSprite(std::move(sprite));
}

TweenRef TikoraBoxHandler::AnimateSymbolScale(float to, float seconds, Ease ease) {
  if (!allotedGameSymbolRectTransform) return nullptr;
  // Two tweens on one scale would pull against each other, for example a grow to 1 and the shrink
  // to 0 of a new match.
  if (symbolScale_) symbolScale_->Kill();
  symbolScale_ = Tweens::Of(GetScene()).Scale(*allotedGameSymbolRectTransform, to, seconds);
  symbolScale_->SetEase(ease);
  return symbolScale_;
}

void TikoraBoxHandler::ManageShowingWinningAnimationOnBox(
    const std::vector<std::int32_t>& boxIndices) {
  // With the list 2, 4, 6, box 4 goes on to the highlight and box 5 returns here.
  if (std::find(boxIndices.begin(), boxIndices.end(), boxIndex) == boxIndices.end()) return;
  log::TraceIf(isLogsEnable, "TikoraBoxHandler", "-> highlight " + std::to_string(boxIndex));
  if (allotedGameSymbolImageAnimator) allotedGameSymbolImageAnimator->SetEnabled(true);
  if (winningFrameObject) winningFrameObject->SetActive(true);
}

void TikoraBoxHandler::OnEnable() {
  Subscribe<&TikoraBoxHandler::ManageShowingWinningAnimationOnBox>(
      ActionManager::Get().OnTikoraShowWinnerPatternOnBox);
}

void TikoraBoxHandler::OnDisable() {
  if (allotedGameSymbolImageAnimator && allotedGameSymbolImageAnimator->Enabled())
    allotedGameSymbolImageAnimator->SetEnabled(false);
  if (winningFrameObject && winningFrameObject->ActiveSelf()) winningFrameObject->SetActive(false);
  // A grow still running would bring the symbol back while the board is away.
  if (symbolScale_) symbolScale_->Kill();
  if (allotedGameSymbolRectTransform) allotedGameSymbolRectTransform->Rect().SetScale(0);
}

}  // namespace vg
