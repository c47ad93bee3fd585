// The pairing screen's animations: the cards sliding in, the names fading, the heart between
// them, and the searching strip.
#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "matchmaking/pair_matching_panel_handler.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace vg {
namespace {

constexpr float SLIDE_SECONDS = 1;
constexpr float FADE_IN_SECONDS = 1;
constexpr float HEART_IN_SECONDS = 2;

bool Finished(const TweenRef& t) {
  return !t || t->IsComplete() || t->IsKilled();
}

}  // namespace

// [SECTION] Animations

TweenRef PairMatchingPanelHandler::SlideCard(GameObject* card, float x) {
  if (!card) return nullptr;
  TweenRef& slot = card == ownPlayerProfilePicFrame ? ownCardSlide_ : partnerCardSlide_;
  if (slot) slot->Kill();
  slot = Tweens::Of(GetScene()).AnchorX(*card, x, SLIDE_SECONDS);
  return slot;
}

TweenRef PairMatchingPanelHandler::FadeName(Label* name, float to, float seconds) {
  if (!name) return nullptr;
  TweenRef& slot = name == playerProfileNameTxt ? ownNameFade_ : partnerNameFade_;
  if (slot) slot->Kill();
  slot = TweenColorAlpha(*name, to, seconds);
  return slot;
}

TweenRef PairMatchingPanelHandler::ScaleHeart(float to, float seconds, Ease ease) {
  if (!vsHeartRectTransform) return nullptr;
  if (heartScale_) heartScale_->Kill();
  heartScale_ = Tweens::Of(GetScene()).Scale(*vsHeartRectTransform, to, seconds);
  heartScale_->SetEase(ease);
  return heartScale_;
}

void PairMatchingPanelHandler::StopAnimations() {
  for (TweenRef* t :
       {&ownCardSlide_, &partnerCardSlide_, &ownNameFade_, &partnerNameFade_, &heartScale_}) {
    if (*t) (*t)->Kill();
    t->reset();
  }
}

void PairMatchingPanelHandler::RevealAnimation() {
  FadeName(matchedPartnerProfileNameTxt, 1, FADE_IN_SECONDS);
  ScaleHeart(1, HEART_IN_SECONDS, Ease::OutBounce);
}

Routine PairMatchingPanelHandler::ProfileAnimation() {
  const TweenRef own = SlideCard(ownPlayerProfilePicFrame, -CARD_SHOWN_X);
  const TweenRef partner = SlideCard(matchedPartnerProfilePicFrame, CARD_SHOWN_X);
  const TweenRef name = FadeName(playerProfileNameTxt, 1, FADE_IN_SECONDS);
  // A tween replaced by a newer one counts as done, so the search is never left unasked.
  auto allDone = [own, partner, name] {
    return Finished(own) && Finished(partner) && Finished(name);
  };
  co_await WaitUntil{allDone};
  Trace("profile animation done");
  // A partner or the bot may have come while the cards slid in: the search is over then.
  if (searchEnded_) co_return;
  if (ActionManager::Get().CheckIfStartingNewGameplay.AskOr(false))
    NetworkActionManager::Get().OnFindingNewPartner.Publish();
  StartSearchingStrip();
}

Routine PairMatchingPanelHandler::ChallengeAnimation() {
  SlideCard(ownPlayerProfilePicFrame, -CARD_SHOWN_X);
  FadeName(playerProfileNameTxt, 1, FADE_IN_SECONDS);
  // The challenged partner may never come; the server's "playerNotFoundAction" then offers Find
  // New Partner while this keeps waiting.
  auto partnerArrived = [this] { return gameChallengePartnerFound; };
  co_await WaitUntil{partnerArrived};
  Show(connectingGameChallengePartnerLoadingImageObject, false);
  ShowPartnerInCard();
  const TweenRef slide = SlideCard(matchedPartnerProfilePicFrame, CARD_SHOWN_X);
  auto slid = [slide] { return Finished(slide); };
  co_await WaitUntil{slid};
  if (matchingPartnerProfileBtn) matchingPartnerProfileBtn->SetInteractable(true);
  RevealAnimation();
}

Routine PairMatchingPanelHandler::SameOpponentAnimation() {
  const TweenRef own = SlideCard(ownPlayerProfilePicFrame, -CARD_SHOWN_X);
  const TweenRef partner = SlideCard(matchedPartnerProfilePicFrame, CARD_SHOWN_X);
  auto bothSlid = [own, partner] { return Finished(own) && Finished(partner); };
  co_await WaitUntil{bothSlid};
  FadeName(playerProfileNameTxt, 1, FADE_IN_SECONDS);
  RevealAnimation();
}

void PairMatchingPanelHandler::StartSearchingStrip() {
  ActionManager::Get().OnStartSearchingPartnerScrolling.Publish(scrollSpeed, targetPositionToReach,
                                                                startPositionToBegin);
}

}  // namespace vg
