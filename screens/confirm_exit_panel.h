#pragma once
// ConfirmExitGameplayRoundPanelHandler: "really leave?" with Yes and No. Its two texts are set by
// the panel manager before it opens. Yes on the pair-matching screen hands the screen back to the
// host app; anywhere else it sends the exit message and the server's answer moves the session on.
#include <string>

#include "platform/scene/component.h"

namespace vg {

class Button;
class Label;

class ConfirmExitGameplayRoundPanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* confirmExitGameplayTxt = nullptr;
  Label* confirmExitGameplaySubTxt = nullptr;
  Label* noBtnTxt = nullptr;
  Label* yesBtnTxt = nullptr;

  std::string ConfirmExitFromGameplayString() const;
  void SetConfirmExitFromGameplayString(const std::string& text);
  std::string ConfirmExitGameplaySubString() const;
  void SetConfirmExitGameplaySubString(const std::string& text);

  void OnYesNoButtonClick(bool isYesBtnClicked);

 protected:
  void OnEnable() override;
};

// PartnerLeftGameplayRoundPanelHandler: the partner has gone; its button looks for a new one.
class PartnerLeftGameplayRoundPanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* partnerLeftTxt = nullptr;
  Label* findNewPartnerTxt = nullptr;
  Label* findNewPartnerBtnTxt = nullptr;
  // Off from its press until the panel closes: a second press would send a second exit.
  Button* findNewPartnerBtn = nullptr;

  void OnFindingNewPartnerBtnClick();

 protected:
  void Awake() override { SetHindiFontOnTextComponent(); }
  void OnDisable() override;

 private:
  void SetHindiFontOnTextComponent();
};

}  // namespace vg
