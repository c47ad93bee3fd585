#pragma once
// The three overlays of the play-again handshake, opened over the game-over panel.
//
// [SECTION] GameplayInviteSentPanelHandler      the own request, waiting for the partner
// [SECTION] GameplayInviteReceivedPanelHandler  the partner's request: accept or leave
// [SECTION] GameplayInviteDeclinedPanelHandler  refused or timed out: find a new partner
#include <string>

#include "platform/scene/component.h"
#include "platform/socketio/socket_args.h"

namespace vg {

class Button;
class Label;

// [SECTION] GameplayInviteSentPanelHandler

class GameplayInviteSentPanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* inviteSentTxt = nullptr;
  Label* responseWaitTxt = nullptr;
  Label* waitTimerTxt = nullptr;
  Label* exitBtnTxt = nullptr;  // its button opens the exit confirmation (the scene binds it)

  std::string InviteSentTxtString() const;
  void SetInviteSentTxtString(const std::string& value);
  std::string WaitPlayAgainTimerTxtString() const;
  void SetWaitPlayAgainTimerTxtString(const std::string& value);  // seconds; the unit is added

 protected:
  void Awake() override { SetHindiFontOnTextComponent(); }
  void OnEnable() override;

 private:
  void OnPlayAgainRequestTimer(const SocketArgs& args);
  void SetHindiFontOnTextComponent();
};

// [SECTION] GameplayInviteReceivedPanelHandler

class GameplayInviteReceivedPanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* inviteReceivedTxt = nullptr;
  Label* waitTimerTxt = nullptr;
  Label* inviteRequestAcceptBtnTxt = nullptr;
  Label* exitGameBtnTxt = nullptr;
  Label* exitGameBtnUnderlineTxt = nullptr;
  Button* inviteRequestAcceptBtn = nullptr;
  Button* exitGameBtn = nullptr;

  std::string InviteReceivedTxtString() const;
  void SetInviteReceivedTxtString(const std::string& value);
  std::string WaitPlayAgainTimerTxtString() const;
  void SetWaitPlayAgainTimerTxtString(const std::string& value);

  void OnInviteRequestAcceptBtnClick();
  void OnExitButtonClick();

 protected:
  void Awake() override { SetHindiFontOnTextComponent(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPlayAgainRequestTimer(const SocketArgs& args);
  void SetHindiFontOnTextComponent();
};

// [SECTION] GameplayInviteDeclinedPanelHandler

class GameplayInviteDeclinedPanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* inviteDeclinedTxt = nullptr;
  Label* findNewPartnerBtnTxt = nullptr;
  // Off from its press until the panel closes: a second press would send a second exit.
  Button* findNewPartnerBtn = nullptr;

  std::string InviteDeclinedTxtString() const;
  void SetInviteDeclinedTxtString(const std::string& value);

  void OnFindingNewPartnerBtnClick();

 protected:
  void Awake() override { SetHindiFontOnTextComponent(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetHindiFontOnTextComponent();
};

}  // namespace vg
