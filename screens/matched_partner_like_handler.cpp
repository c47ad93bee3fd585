/*
 * Keeps the button's sprite and pressability in step with the like state. Opening sets both from
 * the partner's record, or as liked against the bot. A press only publishes the wanted state; the
 * sprite changes when OnUpdateLikeMatchPartnerProfile brings the answer.
 */
#include "screens/matched_partner_like_handler.h"

#include "core/action_manager.h"
#include "core/static_data.h"
#include "platform/scene/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace vg {
namespace {
// Without a partner record the partner counts as not liked.
bool PartnerIsLiked() {
  return StaticData::matchedPartnerStaticObject &&
         StaticData::matchedPartnerStaticObject->IsUserLiked;
}
}  // namespace

void MatchedPartnerLikeHandler::OnEnable() {
  Subscribe<&MatchedPartnerLikeHandler::UpdateMatchedPlayerLikeState>(
      ActionManager::Get().OnUpdateLikeMatchPartnerProfile);
  SetIsMatchedPlayerLike(StaticData::isPlayingWithBot || PartnerIsLiked());
}

void MatchedPartnerLikeHandler::SetIsMatchedPlayerLike(bool liked) {
  ShowSprite(liked);
  if (likeMatchedPartnerBtn) likeMatchedPartnerBtn->SetInteractable(!liked);
}

void MatchedPartnerLikeHandler::ShowSprite(bool liked) {
  // Stored even when there is no image, so IsMatchedPlayerLike still answers correctly.
  isMatchedPlayerLike_ = liked;
  if (likeMatchedPartnerBtnImage)
    likeMatchedPartnerBtnImage->SetSprite(
        ActionManager::Get().GetSpriteForMatchedPartnerLikeUnlike.AskOr(Sprite{}, liked));
}

void MatchedPartnerLikeHandler::OnLikeBtnClick() {
  log::TraceIf(isLogsEnable, "MatchedPartnerLikeHandler", "-> OnLikeBtnClick");
  if (StaticData::isPlayingWithBot) return;
  // The wanted state is the opposite of the record's flag, not of the sprite shown.
  ActionManager::Get().OnLikeUnlikeMatchedPartnerProfile.Publish(!PartnerIsLiked());
}

// A false answer changes only the sprite: a button made inert stays so.
void MatchedPartnerLikeHandler::UpdateMatchedPlayerLikeState(bool isLiked) {
  ShowSprite(isLiked);
  if (isLiked && likeMatchedPartnerBtn) likeMatchedPartnerBtn->SetInteractable(false);
}

}  // namespace vg
