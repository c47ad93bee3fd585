/*
 * Holds the status panels' texts as English and Hindi pairs and carries out their buttons. At each
 * opening a panel's OnEnable writes its labels afresh in the player's language, so a panel keeps
 * no language of its own between showings. The buttons change no panel themselves: they publish on
 * ActionManager to hide a panel, or on NetworkActionManager to go back to the host app. The
 * loading panel also starts a routine that keeps rewriting its label.
 */
#include "screens/status_panels.h"

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "platform/scene/game_object.h"
#include "screens/localized.h"

namespace vg {
namespace {

const LocalizedText NO_INTERNET{"No Internet!", "इंटरनेट कनेक्शन नहीं है!"};
// Same English as CHECK_CONNECTION but different Hindi, so merging the two would change what one
// panel says in Hindi.
const LocalizedText CHECK_CONNECTION_ALERT{"Check Your Connection", "अपने कनेक्शन की जाँच करें"};
const LocalizedText BAD_CONNECTION{"Bad Network Connection!", "खराब नेटवर्क कनेक्शन!"};
const LocalizedText CHECK_CONNECTION{"Check Your Connection", "अपना कनेक्शन चेक करें"};
const LocalizedText TRY_AGAIN{"Try Again", "पुनः प्रयास करें"};
const LocalizedText SERVER_DISCONNECTED{"Connection lost!", "कनेक्शन टूट गया है!"};
const LocalizedText SERVER_RECONNECTING{"Reconnecting server...", "सर्वर कनेक्ट कर रहा है..."};
const LocalizedText LOADING{"Loading", "लोड हो रहा है"};
const LocalizedText CONNECTION_REFUSED{"Could not join the game", "गेम में शामिल नहीं हो सके"};
const LocalizedText CONNECTION_REFUSED_HINT{"Please open it again from the app",
                                            "कृपया ऐप से गेम फिर से खोलें"};
const LocalizedText BACK_TO_APP{"Back to the App", "ऐप पर वापस जाएँ"};
const LocalizedText CONNECTION_LOST_NOTICE{"Connection lost: the game is interrupted",
                                           "कनेक्शन टूट गया: खेल रुक गया है"};

}  // namespace

void InternetConnectionPanelHandler::ShowOwnLanguage() {
  ShowInOwnLanguage({{noInternetTxt, &NO_INTERNET}, {checkConnectionAlertTxt, &CHECK_CONNECTION_ALERT}});
}

void BadNetworkConnectionPanelHandler::ShowOwnLanguage() {
  ShowInOwnLanguage({{badConnectionTxt, &BAD_CONNECTION},
              {checkConnectionTxt, &CHECK_CONNECTION},
              {tryAgainBtnTxt, &TRY_AGAIN}});
}

void BadNetworkConnectionPanelHandler::OnCloseBtnClick() {
  // UIManager listens to this action and hides the panel in EnableSpecificPanelOff.
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::BadNetworkConnectionPanel);
}

void BadNetworkConnectionPanelHandler::OnTryAgainBtnClick() {
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::BadNetworkConnectionPanel);
}

void ServerDisconnectedpanelHandler::ShowOwnLanguage() {
  ShowInOwnLanguage({{serverDisconnectedTxt, &SERVER_DISCONNECTED},
                     {serverReconnectingAlertTxt, &SERVER_RECONNECTING},
                     {exitBtnTxt, &EXIT}});
}

void ServerDisconnectedpanelHandler::OnExitBtnClick() {
  NetworkActionManager::Get().CallToInitiateGameToNativeAndroid.Publish();
}

void ConnectionLostNoticeHandler::OnEnable() {
  SetScreenText(noticeTxt, Pick(CONNECTION_LOST_NOTICE), OwnLanguage());
}

void ConnectionRefusedPanelHandler::OnEnable() {
  ShowInOwnLanguage({{connectionRefusedTxt, &CONNECTION_REFUSED},
                     {connectionRefusedHintTxt, &CONNECTION_REFUSED_HINT},
                     {backToAppBtnTxt, &BACK_TO_APP}});
}

void ConnectionRefusedPanelHandler::OnBackToAppBtnClick() {
  NetworkActionManager::Get().CallToInitiateGameToNativeAndroid.Publish();
}

void DataLoadingPanelHandler::OnEnable() {
  // The plain word goes in before the routine starts, because both write the same label; the other
  // way round it could overwrite the first dots.
  ShowInOwnLanguage({{loadingTxt, &LOADING}});
  StartRoutine(AnimateLoadingDots());
}

Routine DataLoadingPanelHandler::AnimateLoadingDots() {
  const std::string word = Pick(LOADING);  // the language is read once per showing
  static constexpr const char* DOTS[] = {".", ". .", ". . ."};
  // The loop has no exit of its own and runs until the routine is stopped from outside. One cycle
  // is three steps of 0.15 s, so the dots start again every 0.45 s.
  for (;;) {
    for (const char* dots : DOTS) {
      if (loadingTxt) loadingTxt->SetText(word + dots);
      co_await WaitSeconds{DOT_SECONDS};
    }
  }
}

// `text` has to be assigned before the first activation, since a later change to it is not written
// to the label. An object without a Label is left as it is.
void TextWrapper::Awake() {
  if (auto* label = Object().GetComponent<Label>()) label->SetText(text);
}

}  // namespace vg
