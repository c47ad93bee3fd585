#pragma once
// The four status panels: no internet, bad network, server disconnected, data loading, and the
// notice that the connection to the game server is lost. Each takes the own language at every
// opening: a panel first shown before the server has said which language the player uses (no
// internet at start-up, a lost server before "userConnect") speaks it from its next opening on.
#include <string>

#include "platform/scene/component.h"

namespace vg {

class Label;

class InternetConnectionPanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* noInternetTxt = nullptr;
  Label* checkConnectionAlertTxt = nullptr;

 protected:
  void OnEnable() override { ShowOwnLanguage(); }

 private:
  void ShowOwnLanguage();
};

class BadNetworkConnectionPanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* badConnectionTxt = nullptr;
  Label* checkConnectionTxt = nullptr;
  Label* tryAgainBtnTxt = nullptr;

  void OnCloseBtnClick();
  void OnTryAgainBtnClick();

 protected:
  void OnEnable() override { ShowOwnLanguage(); }

 private:
  void ShowOwnLanguage();
};

// With no server, leaving must not wait for one: its button hands the screen back to the host app.
class ServerDisconnectedpanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* serverDisconnectedTxt = nullptr;
  Label* serverReconnectingAlertTxt = nullptr;
  Label* exitBtnTxt = nullptr;

  void OnExitBtnClick();

 protected:
  void OnEnable() override { ShowOwnLanguage(); }

 private:
  void ShowOwnLanguage();
};

// The game server refused the connection (a token it does not take, or no room for new players):
// nothing will come by waiting, so the panel says so and offers the way back to the host app. It
// takes the own language each time it opens: a refused reconnection comes after the server said
// which language the player uses, a refused first connection before.
class ConnectionRefusedPanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* connectionRefusedTxt = nullptr;
  Label* connectionRefusedHintTxt = nullptr;
  Label* backToAppBtnTxt = nullptr;

  void OnBackToAppBtnClick();

 protected:
  void OnEnable() override;
};

// Animates "Loading." "Loading. ." "Loading. . ." every 0.15 s while shown, from the start at
// every activation.
class DataLoadingPanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* loadingTxt = nullptr;
  static constexpr float DOT_SECONDS = 0.15f;

 protected:
  void OnEnable() override;

 private:
  Routine AnimateLoadingDots();
};

// A strip that tells, the moment the game server is lost, that the game is interrupted; the
// server-disconnected panel follows if the connection stays away. It takes no presses, so the
// screen under it still answers (its exit included). Its text is in the language of each showing.
class ConnectionLostNoticeHandler : public Component {
 public:
  Label* noticeTxt = nullptr;

 protected:
  void OnEnable() override;
};

// Sets its label's text to `text`, once, at its first activation: how fixed
// Hindi texts of the scene are written.
class TextWrapper : public Component {
 public:
  std::string text;

 protected:
  void Awake() override;
};

}  // namespace vg
