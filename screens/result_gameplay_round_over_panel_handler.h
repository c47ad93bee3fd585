#pragma once
// ResultGameplayRoundOverPanelHandler: the result of the round just played, filled by the gameplay
// panel before it opens; Next Round or Show Result goes to the server.
//
// Every opening replays the entry animation from the reset state: the picture frames come in from
// off-screen, the heart bounces in, the texts and then the shown crown fade in.
#include <string>
#include <vector>

#include "platform/anim/tween.h"
#include "platform/scene/component.h"
#include "platform/socketio/socket_args.h"
#include "platform/text/font.h"
#include "platform/text/markup.h"
#include "platform/ui/sprite.h"

namespace vg {

class Button;
class GameObject;
class Image;
class Label;
class RawImage;

class ResultGameplayRoundOverPanelHandler : public Component {
 public:
  // Component settings, assigned by the layout.
  bool isLogsEnable = false;
  Label* roundTitleTxt = nullptr;
  FontHandle fontExo2_Bold = FontHandle::LatinBold();
  FontHandle fontExo2_Regular = FontHandle::LatinRegular();
  Label* GameplayRoundTxt = nullptr;
  RawImage* playerProfilePic = nullptr;
  RawImage* matchingPartnerProfilePic = nullptr;
  GameObject* ownPlayerProfilePicFrame = nullptr;
  GameObject* matchedPartnerProfilePicFrame = nullptr;
  GameObject* vsHeartRectTransform = nullptr;
  Image* playerCrownImage = nullptr;
  GameObject* playerCrownObject = nullptr;
  Image* matchingPartnerCrownImage = nullptr;
  GameObject* matchingPartnerCrownObject = nullptr;
  Image* drawCrownImage = nullptr;
  GameObject* drawCrownObject = nullptr;
  Sprite roundWinnerBackground;
  Sprite roundDrawBackground;
  Image* gameplayResultBackgroundImage = nullptr;
  GameObject* winnerCongratulationsObject = nullptr;
  Image* winnerCongratulationsImage = nullptr;
  GameObject* drawCongratulationsObject = nullptr;
  Image* drawCongratulationsImage = nullptr;
  Label* playerGameRoundPointsTxt = nullptr;
  Label* matchingPartnerGameRoundPointsTxt = nullptr;
  Label* playerTotalPointsTxt = nullptr;
  Label* matchingPartnerTotalPointsTxt = nullptr;
  Label* nextMatchStartingTimerTxt = nullptr;
  Label* exitButtonTxt = nullptr;
  GameObject* nextgameButtonObject = nullptr;
  Button* nextRoundButton = nullptr;
  Label* nextRoundButtonTxt = nullptr;
  GameObject* showGameResultButtonObject = nullptr;
  Button* showGameResultButton = nullptr;
  Label* showGameResultButtonTxt = nullptr;
  // One more line under the scores: how many questions the pair answered alike. Hidden while
  // its text is empty.
  Label* answeredAlikeTxt = nullptr;

  // Where the frames wait off-screen (local x), and their local y.
  static constexpr float FRAME_HIDDEN_X = 1050;
  static constexpr float FRAME_LOCAL_Y = 3;

  void SetAnsweredAlikeLine(const std::string& text);

  // Properties.
  std::string RoundTitleString() const;
  void SetRoundTitleString(const std::string& value);
  const FontHandle& FontExo2_Bold() const { return fontExo2_Bold; }
  const FontHandle& FontExo2_Regular() const { return fontExo2_Regular; }
  Label* GameplayRoundResult() const { return GameplayRoundTxt; }
  void SetGameplayRoundResult(Label* label) { GameplayRoundTxt = label; }
  GameObject* PlayerCrownImageObject() const { return playerCrownObject; }
  GameObject* MatchingPartnerCrownImageObject() const { return matchingPartnerCrownObject; }
  GameObject* DrawCrownImageObject() const { return drawCrownObject; }
  std::string PlayerGameplayRoundPoints() const;
  void SetPlayerGameplayRoundPoints(const std::string& value);
  std::string MatchingPartnerGameplayRoundPoints() const;
  void SetMatchingPartnerGameplayRoundPoints(const std::string& value);
  std::string PlayerTotalPoints() const;
  void SetPlayerTotalPoints(const std::string& value);
  std::string MatchingPartnerTotalPoints() const;
  void SetMatchingPartnerTotalPoints(const std::string& value);
  std::string NextMatchStartingTextTimer() const;
  void SetNextMatchStartingTextTimer(const Markup& value);

  void HandleWinnerDrawUI(bool isResultDraw);
  // Back to the start of the entry animation: frames off-screen, heart at scale 0, texts, crowns
  // and decorations transparent, crowns hidden, buttons hidden and interactable, the answered-alike
  // line hidden. The layout
  // builds the panel in this state too, so that the first showing animates like every other.
  void ResetPanel();

  // Buttons.
  void OnClickNextRoundBtn();
  void OnClickShowResultBtn();

  // Hub handlers.
  void ManageWaitingForOpponentToClickNextRound(const SocketArgs& args);
  void ManageNextGameToBePlayed(const SocketArgs& args);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FillPanel();
  Routine EntryAnimation();
  void StopAnimations();
  void SetHindiFontOnTextComponent();
  void Trace(const std::string& what) const;

  std::vector<TweenRef> tweens_;
};

}  // namespace vg
