// The loading cover, the status panels and the notice that the server is lost.
#include "screens/status_panels.h"

#include <cmath>
#include <vector>

#include "platform/anim/motion.h"
#include "platform/ui/fit_height.h"
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"

namespace vg {

using namespace kit;

namespace {

// A ring of dots with a brighter one running round it: something is being tried, again and again.
// With reduced motion nothing runs: the whole ring fades out and in together, once a turn.
class RetrySpinner : public Component {
 public:
  std::vector<Image*> dots;
  static constexpr float TURN_SECONDS = 1.2f;

 protected:
  void Update() override {
    if (dots.empty()) return;
    phase_ = std::fmod(phase_ + GetScene().DeltaTime() / TURN_SECONDS, 1.f);
    const bool still = Motion::Of(GetScene()).Reduced();
    const float head = phase_ * float(dots.size());
    for (std::size_t i = 0; i < dots.size(); ++i) {
      // How far the dot trails the head, in dots: the trail fades over half the ring.
      const float behind = std::fmod(head - float(i) + float(dots.size()), float(dots.size()));
      const float alpha = still
                              ? 0.6f + 0.4f * std::cos(2 * 3.14159265f * phase_)
                              : 0.2f + 0.8f * std::max(0.f, 1 - behind / (float(dots.size()) / 2));
      if (std::abs(dots[i]->GetColor().a - alpha) > 0.01f) dots[i]->SetColorAlpha(alpha);
    }
  }

 private:
  float phase_ = 0;
};

void AddRetrySpinner(GameObject& parent, float y) {
  GameObject& ring = Node(parent, "retrySpinner", At(0, y, 120, 120));
  auto& spinner = ring.AddComponent<RetrySpinner>();
  constexpr int DOTS = 8;
  constexpr float RADIUS = 44, DOT = 22;
  for (int i = 0; i < DOTS; ++i) {
    const float angle = float(i) * 2 * 3.14159265f / DOTS;
    spinner.dots.push_back(
        &Box(ring, "Dot", FromCentre(RADIUS * std::sin(angle), -RADIUS * std::cos(angle), DOT, DOT),
             theme::ACCENT, Shape::Circle));
  }
}

}  // namespace

void BuildLoadingPanel(PanelContext& panel) {
  ScreenBackground(panel.root);
  Text(panel.root, "LogoHeart", At(0, 760, 300, 300), "💗", Icon(220));
  Text(panel.root, "TitleTxt", At(0, 1000, 900, 120), "Vellora Games", Logo(92));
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
  Keys(panel.root).Add(Key::Escape, close);
}

void BuildServerDisconnectedPanel(PanelContext& panel) {
  auto& h = panel.root.AddComponent<ServerDisconnectedpanelHandler>();
  GameObject& card = OverlayCard(panel.root, "🔌", 860);
  h.serverDisconnectedTxt = &Text(card, "serverDisconnectedTxt", At(0, 330, 800, 90),
                                  "Connection lost!", Bold(theme::HEADING));
  h.serverReconnectingAlertTxt =
      &Text(card, "serverReconnectingAlertTxt", At(0, 440, 800, 80), "Reconnecting server...",
            TextLook{theme::BODY, theme::TEXT_MUTED});
  AddRetrySpinner(card, 570);
  Button& exit = TextButton(card, "exitBtn", At(0, 740, 560, theme::BUTTON_HEIGHT), "Exit",
                            "exitBtnTxt", Secondary());
  h.exitBtnTxt = exit.Object().Find("exitBtnTxt")->GetComponent<Label>();
  exit.onClick.AddListener([&h] { h.OnExitBtnClick(); });
  Keys(panel.root).Add(Key::Escape, exit);
}

void BuildConnectionLostNotice(PanelContext& panel) {
  auto& h = panel.root.AddComponent<ConnectionLostNoticeHandler>();
  // Below the headers and the player cards, at the top of the game, where the turn and the question
  // count are told; it takes no presses.
  // White text on the strong accent, for contrast; the strip takes a second line when the text
  // grows past its width.
  Image& strip = Box(panel.root, "noticeObject", At(0, 565, 980, 120), theme::ACCENT_STRONG,
                     Shape::RoundedRect, 60);
  strip.SetRaycastTarget(false);
  h.noticeTxt = &Text(strip.Object(), "noticeTxt", Fill(20),
                      "Connection lost: the game is interrupted", Bold(theme::CAPTION));
  h.noticeTxt->SetRaycastTarget(false);
  auto& height = strip.Object().AddComponent<FitHeightToText>();
  height.label = h.noticeTxt;
  height.margin = 64;
}

void BuildConnectionRefusedPanel(PanelContext& panel) {
  auto& h = panel.root.AddComponent<ConnectionRefusedPanelHandler>();
  // Room for two lines of each text at the largest text size.
  GameObject& card = OverlayCard(panel.root, "🔒", 800);
  h.connectionRefusedTxt = &Text(card, "connectionRefusedTxt", At(0, 340, 800, 150),
                                 "Could not join the game", Bold(theme::HEADING));
  h.connectionRefusedHintTxt =
      &Text(card, "connectionRefusedHintTxt", At(0, 502, 800, 120),
            "Please open it again from the app", TextLook{theme::BODY, theme::TEXT_MUTED});
  Button& back = TextButton(card, "backToAppBtn", At(0, 665, 560, theme::BUTTON_HEIGHT),
                            "Back to the App", "backToAppBtnTxt", Primary());
  h.backToAppBtnTxt = back.Object().Find("backToAppBtnTxt")->GetComponent<Label>();
  back.onClick.AddListener([&h] { h.OnBackToAppBtnClick(); });
  Keys(panel.root).Add(Key::Escape, back);
}

void BuildDataLoadingPanel(PanelContext& panel) {
  auto& h = panel.root.AddComponent<DataLoadingPanelHandler>();
  OverlayBackdrop(panel.root);
  Text(panel.root, "Heart", At(0, 860, 200, 200), "💗", Icon(150));
  h.loadingTxt =
      &Text(panel.root, "loadingTxt", At(0, 1030, 900, 90), "Loading", Bold(theme::HEADING));
}

}  // namespace vg
