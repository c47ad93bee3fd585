#pragma once
// PairMatchingPanelHandler: the screen between connecting and playing. The two players' cards
// slide in with a heart between them; while the search runs a strip of pictures scrolls through
// the partner's card; then the partner or the bot is revealed (the bot with Play Now and Find New
// Partner), or, in a game challenge, the card waits for the challenged partner. Pair data brings
// the greeting, "counterStartAction" the countdown and the name of the first game.
//
// Every activation starts from the reset state (cards off-screen, heart at scale 0, names
// transparent), so the cards slide in again each time; deactivation stops what is still moving.
// The animations are in pair_matching_animations.cpp.
#include <string>

#include "core/enums.h"
#include "platform/anim/tween.h"
#include "platform/scene/component.h"
#include "platform/socketio/socket_args.h"

namespace vg {

class Button;
class GameObject;
class Label;
class RawImage;

class PairMatchingPanelHandler : public Component {
 public:
  // Component settings, assigned by the layout.
  bool isLogsEnable = false;
  Label* MatchDetailsTxt = nullptr;  // searching, partner found, bot available, greeting
  Label* gameToStartTxt = nullptr;   // the first game about to start
  RawImage* playerProfilePic = nullptr;
  RawImage* matchingPartnerProfilePic = nullptr;  // its object is hidden while searching
  GameObject* partnerFoundProfileUpperMaskObject = nullptr;
  GameObject* vsHeartRectTransform = nullptr;  // the heart between the cards (scaled)
  Label* playerProfileNameTxt = nullptr;
  Label* matchedPartnerProfileNameTxt = nullptr;
  GameObject* ownPlayerProfilePicFrame = nullptr;       // the own card (slid in)
  GameObject* matchedPartnerProfilePicFrame = nullptr;  // the partner's card (slid in)
  Label* MatchStartingTimerTxt = nullptr;
  GameObject* GameStartTimerObject = nullptr;
  GameObject* GameStartTextObject = nullptr;
  Label* PlayedWithMatchedPartnerTxt = nullptr;
  GameObject* VelloraTitleObject = nullptr;
  GameObject* playWithBotBtnObject = nullptr;
  Button* playWithBotBtn = nullptr;
  Label* playWithBotButtonTxt = nullptr;
  GameObject* findNewPartnerBtnObject = nullptr;
  Button* findNewPartnerBtn = nullptr;
  Label* findNewPartnerButtonTxt = nullptr;
  Button* matchingPartnerProfileBtn = nullptr;  // interactable only for a person
  // Passed to the picture strip.
  float scrollSpeed = 5;
  float targetPositionToReach = -405;
  float startPositionToBegin = 2835;
  GameObject* connectingGameChallengePartnerLoadingImageObject = nullptr;

  // State.
  bool gameChallengePartnerFound = false;

  // Where the cards rest and where they wait off-screen (local x), and their local y.
  static constexpr float CARD_SHOWN_X = 175;
  static constexpr float CARD_HIDDEN_X = 1050;
  static constexpr float CARD_LOCAL_Y = 3;

  // Hub handlers.
  void SetTimerTxt(const SocketArgs& args);
  void MatchingPartnerFoundPairMatchingScreenAction();
  void SetGameStartPlayerDataOnThisPanel();
  void MatchingPartnerNotFoundForGameplayPairMatchingPanel();
  void GameChallengePartnerNotFoundForGameplayPairMatchingPanel();

  // Buttons.
  void OnPlayNowWithBotBtnClick();
  void OnFindNewPartner();

  // Shows the partner or the bot in the partner's card and stops the strip; false does nothing.
  void ManageMatchingPartnerProfilePicAndScrolling(bool reveal);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The own picture may arrive after the panel opened (it opens with a stand-in).
  void Update() override;

 private:
  void PrepareSearch();
  Routine ProfileAnimation();
  Routine ChallengeAnimation();
  Routine SameOpponentAnimation();
  void StartSearchingStrip();
  void ShowExPartnerLineIfAny();
  void ShowPartnerInCard();
  void RevealAnimation();
  void SetHindiFontOnTextComponent();
  void ResetPanel();
  void SetButtonsInteractable(bool on);

  // Animations, each replacing the one still running on the same value.
  TweenRef SlideCard(GameObject* card, float x);
  TweenRef FadeName(Label* name, float to, float seconds);
  TweenRef ScaleHeart(float to, float seconds, Ease ease);
  void StopAnimations();

  void SetText(Label* label, const std::string& text);
  void Trace(const std::string& what) const;

  TweenRef ownCardSlide_, partnerCardSlide_, ownNameFade_, partnerNameFade_, heartScale_;
  // What the search came to on this activation: the strip must not start again once the opponent
  // is shown or the challenge failed, and the greeting is never replaced by an earlier step.
  bool searchEnded_ = false;
  bool greeted_ = false;
};

}  // namespace vg
