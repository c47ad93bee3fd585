// The exit confirmation and the partner-left notice.
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"
#include "screens/confirm_exit_panel.h"

namespace vg {

using namespace kit;

void BuildConfirmExitGameplayRoundPanel(PanelContext& panel) {
  auto& h = panel.root.AddComponent<ConfirmExitGameplayRoundPanelHandler>();
  OverlayBackdrop(panel.root);
  GameObject& card = Box(panel.root, "Card", At(0, 960, 900, 640), theme::SURFACE,
                         Shape::RoundedRect, theme::CARD_RADIUS)
                         .Object();
  Text(card, "Icon", At(0, 120, 160, 160), "💔", TextLook{110});
  h.confirmExitGameplayTxt = &Text(card, "confirmExitGameplayTxt", At(0, 270, 800, 90),
                                   "Leaving so soon?", Bold(theme::HEADING));
  h.confirmExitGameplaySubTxt =
      &Text(card, "confirmExitGameplaySubTxt", At(0, 380, 800, 110),
            "Confirm to exit this romantic rendezvous.", TextLook{theme::BODY, theme::TEXT_MUTED});
  Button& no = TextButton(card, "noBtn", At(-200, 540, 340, theme::BUTTON_HEIGHT), "No", "noBtnTxt",
                          Secondary());
  no.onClick.AddListener([&h] { h.OnYesNoButtonClick(false); });
  Button& yes = TextButton(card, "yesBtn", At(200, 540, 340, theme::BUTTON_HEIGHT), "Yes",
                           "yesBtnTxt", Primary());
  yes.onClick.AddListener([&h] { h.OnYesNoButtonClick(true); });
}

void BuildPartnerLeftGameplayRoundPanel(PanelContext& panel) {
  auto& h = panel.root.AddComponent<PartnerLeftGameplayRoundPanelHandler>();
  OverlayBackdrop(panel.root);
  GameObject& card = Box(panel.root, "Card", At(0, 960, 900, 700), theme::SURFACE,
                         Shape::RoundedRect, theme::CARD_RADIUS)
                         .Object();
  Text(card, "Icon", At(0, 130, 180, 180), "🥀", TextLook{120});
  h.partnerLeftTxt = &Text(card, "partnerLeftTxt", At(0, 300, 800, 90),
                           "Your partner has left the game", Bold(theme::HEADING));
  h.findNewPartnerTxt =
      &Text(card, "findNewPartnerTxt", At(0, 410, 800, 80), "Please find the new partner",
            TextLook{theme::BODY, theme::TEXT_MUTED});
  Button& find = TextButton(card, "findNewPartnerBtn", At(0, 580, 600, theme::BUTTON_HEIGHT),
                            "Find New Partner", "findNewPartnerBtnTxt", Primary());
  h.findNewPartnerBtnTxt = find.Object().Find("findNewPartnerBtnTxt")->GetComponent<Label>();
  find.onClick.AddListener([&h] { h.OnFindingNewPartnerBtnClick(); });
}

}  // namespace vg
