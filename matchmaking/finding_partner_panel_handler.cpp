/*
 * Drives the searching screen from signals. StartSearchingCircles, run from Awake, sets up tweens
 * that restart themselves from their own completion callbacks. OnEnable subscribes to the hubs,
 * and the handlers then read the partner or bot record from StaticData, so that record has to be
 * stored before its signal is published. The found and not-found handlers both end in
 * CreateMarker, which shares one pointer and one lifetime token with RemoveMarker. OnDisable takes
 * away the marker and the bot offer before the next activation.
 */
#include "matchmaking/finding_partner_panel_handler.h"

#include <cmath>
#include <numbers>

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "core/static_data.h"
#include "matchmaking/matchmaking_texts.h"
#include "matchmaking/partner_data_manager.h"
#include "platform/anim/motion.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/scene/random.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/localized.h"

namespace vg {
namespace {

// This screen shows its Hindi texts as they are, in the labels' own fonts.
void SetPlainText(Label* label, const std::string& text) {
  // A label the layout left unassigned is skipped.
  if (label) label->SetText(text);
}

}  // namespace

void FindingPartnerPanelHandler::Trace(const std::string& what) const {
  log::TraceIf(isLogsEnable, "FindingPartnerPanelHandler", what);
}

void FindingPartnerPanelHandler::StartSearchingCircles() {
  auto& tweens = Tweens::Of(GetScene());
  const float d = searchingAnimationDuration;
  struct Circle {
    GameObject* transform;
    Image* image;
    // References to the handler's own members, so the assignments in the loop store the tweens
    // beyond this function, although the table itself is local.
    Vec2TweenRef& size;
    FloatTweenRef& fade;
    float delay;
  };
  // The delay is also what tells the circles apart: at the default 3 seconds the first starts at 0
  // and the second at 1.5.
  const Circle circles[] = {
      {SearchingCircle1Transform, SearchingCircle1Image, circle1SizeTween, circle1FadeTween, 0},
      {SearchingCircle2Transform, SearchingCircle2Image, circle2SizeTween, circle2FadeTween,
       d * 0.5f},
  };
  for (const Circle& c : circles) {
    const bool second = c.delay > 0;
    if (c.transform) {
      // With reduced motion a circle keeps its size and only fades, pulse after pulse.
      GameObject& o = *c.transform;
      // Copied into the setter below, so reduced motion writes back the size the circle had at
      // activation, not one already grown.
      const Vec2 start = o.Rect().Size();
      c.size = tweens.Vector(
          &o, [&o] { return o.Rect().Size(); },
          [this, &o, start](Vec2 s) {
            o.Rect().SetSize(Motion::Of(GetScene()).Reduced() ? start : s);
          },
          targetSizeAnimateCircle, d);
      c.size->SetEase(Ease::Linear).SetDelay(c.delay);
      // The capture binds to the member behind c.size, not to the table entry, so it stays valid
      // when a pulse ends long after this function has returned.
      c.size->OnComplete([this, &size = c.size, second] { RestartCircle(*size, second); });
    }
    if (c.image) {
      // The fade lasts as long as the growth, so a circle turns invisible just as it reaches its
      // target size.
      c.fade = TweenColorAlpha(*c.image, 0, d);
      c.fade->SetEase(Ease::Linear).SetDelay(c.delay);
      c.fade->OnComplete([this, &fade = c.fade, second] { RestartCircle(*fade, second); });
    }
  }
}

void FindingPartnerPanelHandler::RestartCircle(Tween& tween, bool withoutDelay) {
  // Looked at only when a pulse ends: a running pulse plays out first. Clearing the flag
  // afterwards does not revive the circles, because only a completion leads here.
  if (endSearchingCirclesAnimation) return;
  // The second circle's delay only sets it half a pulse behind the first once.
  if (withoutDelay) tween.SetDelay(0);
  tween.Restart();
}

// Subscribes before anything is published, so that an answer to the new search finds its handlers
// in place. The marker and the bot flag of an earlier search are cleared before that request too.
void FindingPartnerPanelHandler::OnEnable() {
  auto& a = ActionManager::Get();
  Subscribe<&FindingPartnerPanelHandler::PartnerSearchingTimerAction>(
      NetworkActionManager::Get().PartnerFindingTimerAction);
  Subscribe<&FindingPartnerPanelHandler::MatchingPartnerNotFoundForGameplay>(
      a.OnNoMatchingPartnerFound);
  Subscribe<&FindingPartnerPanelHandler::MatchingPartnerFoundAction>(a.MatchedPartnerProfileSeter);
  RemoveMarker();
  StaticData::isPlayingWithBot = false;
  if (PlayerProfilePicImage && StaticData::userDataStaticObject)
    PlayerProfilePicImage->SetTexture(StaticData::userDataStaticObject->playerProfilePicTexture);
  SetPlainText(SearchingMsgTxt, Pick(SEARCHING_TEXT));
  // With the flag false the panel only shows the search and does not ask for one.
  if (notVeryFirstGameRound) NetworkActionManager::Get().OnFindingNewPartner.Publish();
}

// Undoes the bot offer, including the button a click has disabled; otherwise the next offer would
// show a dead button.
void FindingPartnerPanelHandler::OnDisable() {
  RemoveMarker();
  SetPlainText(SearchingMsgTxt, Pick(SEARCHING_TEXT));
  if (PlayedWithMatchedPartnerTxt) Show(&PlayedWithMatchedPartnerTxt->Object(), false);
  if (playWithBotTxt) Show(&playWithBotTxt->Object(), false);
  Show(playWithBotButtonObject, false);
  if (playWithBotBtn) playWithBotBtn->SetInteractable(true);
}

// The first argument is JSON text whose "timer" number is the time to display.
void FindingPartnerPanelHandler::PartnerSearchingTimerAction(const SocketArgs& args) {
  SetPlainText(TimerDisplayText,
               FormatCountdown(JsonNode::Parse(FirstArgText(args))["timer"].Float()));
}

// Needs the partner record in StaticData; without one the screen stays as it was.
void FindingPartnerPanelHandler::MatchingPartnerFoundAction() {
  Trace("-> MatchingPartnerFoundAction");
  const PartnerDataObject* partner = StaticData::matchedPartnerStaticObject;
  if (!partner) return;
  SetPlainText(SearchingMsgTxt, PartnerFoundText(*partner, OwnLanguage()));
  if (PlayedWithMatchedPartnerTxt) {
    if (partner->IsExPartner)
      SetPlainText(PlayedWithMatchedPartnerTxt, ExPartnerText(*partner, OwnLanguage()));
    // Also hides the line for a new partner, in case an earlier one had shown it. The title takes
    // the opposite state, so the two are not shown together.
    Show(&PlayedWithMatchedPartnerTxt->Object(), partner->IsExPartner);
  }
  Show(VelloraTitleObject, !partner->IsExPartner);
  CreateMarker(false);
}

// Offers the bot: message, question, button and marker appear together. Without a bot record the
// name is empty and the offer is still made.
void FindingPartnerPanelHandler::MatchingPartnerNotFoundForGameplay() {
  Trace("-> MatchingPartnerNotFoundForGameplay");
  const std::string bot =
      StaticData::botPlayerStaticObject ? StaticData::botPlayerStaticObject->botName : "";
  const bool hindi = OwnLanguageIsHindi();
  SetPlainText(SearchingMsgTxt, hindi ? bot + " खेलने के लिए उपलब्ध है" : bot + " is available to play");
  SetPlainText(playWithBotTxt,
               hindi ? bot + " के साथ खेलना चाहते हैं?" : "Want to play game with " + bot);
  if (playWithBotTxt) Show(&playWithBotTxt->Object(), true);
  Show(playWithBotButtonObject, true);
  CreateMarker(true);
}

// Sends the bot's name as the player's choice, then disables the button so that a second click
// cannot send it again. OnDisable enables it once more.
void FindingPartnerPanelHandler::OnPlayNowWithBotBtnClick() {
  Trace("-> OnPlayNowWithBotBtnClick");
  const std::string bot =
      StaticData::botPlayerStaticObject ? StaticData::botPlayerStaticObject->botName : "";
  NetworkActionManager::Get().OnPlayWithAISelection.Publish(bot);
  if (playWithBotBtn) playWithBotBtn->SetInteractable(false);
}

// Places a marker at a random angle and distance around the ring's centre and gives it a picture:
// the partner's own, or a default one for the bot.
void FindingPartnerPanelHandler::CreateMarker(bool bot) {
  // One marker at a time: a second offer (a partner after the bot, a partner found again) would
  // leave the earlier one on the ring, unreferenced, for as long as the program runs.
  RemoveMarker();
  if (!SearchedPartnerCircleTransform) return;
  const float degrees = float(Random::Range(0, 360));
  const float radius = float(Random::Range(MARKER_MIN_RADIUS, MARKER_MAX_RADIUS_EXCLUSIVE));
  GameObject& marker =
      GetScene().Instantiate(PartnerFoundTemplate, *SearchedPartnerCircleTransform);
  marker.SetName(nameForSpawnedMatchedPartner);
  spawnedMatchedPartnerFound = marker.GetComponent<PartnerDataManager>();
  // Kept beside the raw pointer because the pointer alone cannot tell whether the object has been
  // freed.
  spawnedLifetime_ = marker.Lifetime();
  // For example, 90 degrees at radius 400 gives about (0, -400), straight above the centre.
  const float a = degrees * std::numbers::pi_v<float> / 180;
  // Angles turn anticlockwise as designed; the canvas's y grows downwards.
  marker.Rect().SetAnchoredPosition({radius * std::cos(a), -radius * std::sin(a)});
  if (!spawnedMatchedPartnerFound) return;
  TextureRef picture;
  if (bot) {
    // The bot gets the picture of the gender opposite to the player's. Without a user record the
    // player counts as male, so the bot's picture is female.
    const EnumGender own = StaticData::userDataStaticObject
                               ? StaticData::userDataStaticObject->PlayerGender
                               : EnumGender::Male;
    picture = ActionManager::Get().GetDefaultGenderTextureForProfile.AskOr(
        TextureRef{}, own == EnumGender::Male ? EnumGender::Female : EnumGender::Male);
  } else if (StaticData::matchedPartnerStaticObject) {
    picture = StaticData::matchedPartnerStaticObject->playerProfilePicTexture;
  }
  spawnedMatchedPartnerFound->SetMatchedPartnerProfilePic(std::move(picture));
}

// The order of the tests matters: the lifetime is checked before the pointer is followed, since
// the object may be gone. Clearing both members at the end makes repeated calls harmless, as when
// OnDisable is followed by OnEnable.
void FindingPartnerPanelHandler::RemoveMarker() {
  // The marker last created is destroyed while it exists, shown or not: a panel that is being
  // hidden hides its markers first, and a search by tag would no longer see them.
  if (spawnedMatchedPartnerFound && !spawnedLifetime_.expired() &&
      !spawnedMatchedPartnerFound->Object().IsDestroyed())
    GetScene().Destroy(spawnedMatchedPartnerFound->Object());
  spawnedMatchedPartnerFound = nullptr;
  spawnedLifetime_.reset();
}

}  // namespace vg
