#pragma once
// FindingPartnerPanelHandler: the searching screen. Two circles pulse out from the own picture
// half a pulse apart, a timer shows how long the server has searched, and a found partner or the
// bot appears as a marker at a random point of a ring around the picture; for the bot a button
// accepts the game.
//
// The circles start at the first activation and keep pulsing while the panel is hidden.
#include <string>

#include "platform/anim/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/scene.h"
#include "platform/socketio/socket_args.h"

namespace vg {

class Button;
class GameObject;
class Image;
class Label;
class PartnerDataManager;
class RawImage;

class FindingPartnerPanelHandler : public Component {
 public:
  // Component settings, assigned by the layout.
  bool isLogsEnable = false;
  Label* TimerDisplayText = nullptr;             // search time "m:ss"
  Label* SearchingMsgTxt = nullptr;              // searching, partner found, bot available
  Label* PlayedWithMatchedPartnerTxt = nullptr;  // the partner has played with the player before
  GameObject* VelloraTitleObject = nullptr;      // hidden while the ex-partner line is shown
  RawImage* PlayerProfilePicImage = nullptr;
  Template PartnerFoundTemplate;       // builds a marker: an object with a PartnerDataManager
  bool notVeryFirstGameRound = false;  // when true, activating the panel asks for a new search
  Label* playWithBotTxt = nullptr;
  Button* playWithBotBtn = nullptr;
  GameObject* playWithBotButtonObject = nullptr;
  std::string nameForSpawnedMatchedPartner = "MatchedPartner";
  GameObject* SearchingCircle1Transform = nullptr;
  GameObject* SearchingCircle2Transform = nullptr;
  Image* SearchingCircle1Image = nullptr;
  Image* SearchingCircle2Image = nullptr;
  bool endSearchingCirclesAnimation = false;             // stops the circles from restarting
  float searchingAnimationDuration = 3;                  // seconds of one pulse
  Vec2 targetSizeAnimateCircle{2230, 2230};              // the size a circle grows to
  GameObject* SearchedPartnerCircleTransform = nullptr;  // the ring's centre, the markers' parent

  // State.
  PartnerDataManager* spawnedMatchedPartnerFound = nullptr;  // the marker created last
  FloatTweenRef circle1FadeTween, circle2FadeTween;
  Vec2TweenRef circle1SizeTween, circle2SizeTween;

  static constexpr const char* MARKER_TAG = "MatchedPartner";
  static constexpr int MARKER_MIN_RADIUS = 350;
  static constexpr int MARKER_MAX_RADIUS_EXCLUSIVE = 450;

  bool NotTheFirstGameRound() const { return notVeryFirstGameRound; }
  void SetNotTheFirstGameRound(bool value) { notVeryFirstGameRound = value; }

  // Hub handlers.
  void PartnerSearchingTimerAction(const SocketArgs& args);
  void MatchingPartnerNotFoundForGameplay();
  void MatchingPartnerFoundAction();

  // The bot button.
  void OnPlayNowWithBotBtnClick();

 protected:
  void Awake() override { StartSearchingCircles(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartSearchingCircles();
  void RestartCircle(Tween& tween, bool withoutDelay);
  void CreateMarker(bool bot);
  void RemoveMarker();
  void Trace(const std::string& what) const;

  std::weak_ptr<void> spawnedLifetime_;  // the marker's object may already be freed
};

}  // namespace vg
