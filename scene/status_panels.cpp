// The loading cover and the status panels.
#include "screens/status_panels.h"
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"

namespace vg {

using namespace kit;

void BuildLoadingPanel(PanelContext& panel) {
  ScreenBackground(panel.root);
  Text(panel.root, "LogoHeart", At(0, 760, 300, 300), "💗", TextLook{220});
  Text(panel.root, "TitleTxt", At(0, 1000, 900, 120), "Vellora Games", Bold(92));
  Text(panel.root, "SubtitleTxt", At(0, 1110, 900, 80), "Play together, fall for each other",
       TextLook{theme::CAPTION, theme::TEXT_MUTED});
}

void BuildInternetConnectionPanel(PanelContext& panel) {
  auto& h = panel.root.AddComponent<InternetConnectionPanelHandler>();
  GameObject& card = OverlayCard(panel.root, "📡", 560);
  h.noInternetTxt =
      &Text(card, "noInternetTxt", At(0, 330, 800, 90), "No Internet!", Bold(theme::HEADING));
  h.checkConnectionAlertTxt =
      &Text(card, "checkConnectionAlertTxt", At(0, 440, 800, 80), "Check Your Connection",
            TextLook{theme::BODY, theme::TEXT_MUTED});
}

void BuildBadNetworkConnectionPanel(PanelContext& panel) {
  auto& h = panel.root.AddComponent<BadNetworkConnectionPanelHandler>();
  GameObject& card = OverlayCard(panel.root, "📶", 760);
  h.badConnectionTxt = &Text(card, "badConnectionTxt", At(0, 330, 800, 90),
                             "Bad Network Connection!", Bold(theme::HEADING));
  h.checkConnectionTxt = &Text(card, "checkConnectionTxt", At(0, 440, 800, 80),
                               "Check Your Connection", TextLook{theme::BODY, theme::TEXT_MUTED});
  Button& retry = TextButton(card, "tryAgainBtn", At(0, 620, 560, theme::BUTTON_HEIGHT),
                             "Try Again", "tryAgainBtnTxt", Primary());
  h.tryAgainBtnTxt = retry.Object().Find("tryAgainBtnTxt")->GetComponent<Label>();
  retry.onClick.AddListener([&h] { h.OnTryAgainBtnClick(); });
  Button& close =
      TextButton(card, "closeBtn", At(370, 70, 100, 100), "×", "closeBtnTxt", Secondary());
  close.onClick.AddListener([&h] { h.OnCloseBtnClick(); });
}

void BuildServerDisconnectedPanel(PanelContext& panel) {
  auto& h = panel.root.AddComponent<ServerDisconnectedpanelHandler>();
  GameObject& card = OverlayCard(panel.root, "🔌", 560);
  h.serverDisconnectedTxt = &Text(card, "serverDisconnectedTxt", At(0, 330, 800, 90),
                                  "Connection lost!", Bold(theme::HEADING));
  h.serverReconnectingAlertTxt =
      &Text(card, "serverReconnectingAlertTxt", At(0, 440, 800, 80), "Reconnecting server...",
            TextLook{theme::BODY, theme::TEXT_MUTED});
}

void BuildConnectionRefusedPanel(PanelContext& panel) {
  auto& h = panel.root.AddComponent<ConnectionRefusedPanelHandler>();
  GameObject& card = OverlayCard(panel.root, "🔒", 760);
  h.connectionRefusedTxt = &Text(card, "connectionRefusedTxt", At(0, 330, 800, 90),
                                 "Could not join the game", Bold(theme::HEADING));
  h.connectionRefusedHintTxt =
      &Text(card, "connectionRefusedHintTxt", At(0, 440, 800, 80),
            "Please open it again from the app", TextLook{theme::BODY, theme::TEXT_MUTED});
  Button& back = TextButton(card, "backToAppBtn", At(0, 620, 560, theme::BUTTON_HEIGHT),
                            "Back to the App", "backToAppBtnTxt", Primary());
  h.backToAppBtnTxt = back.Object().Find("backToAppBtnTxt")->GetComponent<Label>();
  back.onClick.AddListener([&h] { h.OnBackToAppBtnClick(); });
}

void BuildDataLoadingPanel(PanelContext& panel) {
  auto& h = panel.root.AddComponent<DataLoadingPanelHandler>();
  OverlayBackdrop(panel.root);
  Text(panel.root, "Heart", At(0, 860, 200, 200), "💗", TextLook{150});
  h.loadingTxt =
      &Text(panel.root, "loadingTxt", At(0, 1030, 900, 90), "Loading", Bold(theme::HEADING));
}

}  // namespace vg
