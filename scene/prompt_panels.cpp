// The exit confirmation and the partner-left notice.
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"
#include "screens/confirm_exit_panel.h"

namespace vg {

using namespace kit;

// Fills two prompt cards and connects their buttons to the handler added on the panel root. The
// exit prompt sends both answers to one handler method, with false for No and true for Yes; Escape
// is tied to the No button, so the key can't confirm leaving. Caption labels are fetched from the
// finished buttons by name, so the name passed to TextButton and the one passed to Find must
// match.
void BuildConfirmExitGameplayRoundPanel(PanelContext& panel) {
  auto& h = panel.root.AddComponent<ConfirmExitGameplayRoundPanelHandler>();
  GameObject& card = OverlayCard(panel.root, "💔", 720);
  h.confirmExitGameplayTxt = &Text(card, "confirmExitGameplayTxt", At(0, 330, 800, 90),
                                   "Leaving so soon?", Bold(theme::HEADING));
  h.confirmExitGameplaySubTxt =
      &Text(card, "confirmExitGameplaySubTxt", At(0, 445, 800, 110),
            "Confirm to exit this romantic rendezvous.", TextLook{theme::BODY, theme::TEXT_MUTED});
  Button& no = TextButton(card, "noBtn", At(-200, 610, 340, theme::BUTTON_HEIGHT), "No", "noBtnTxt",
                          Secondary());
  no.onClick.AddListener([&h] { h.OnYesNoButtonClick(false); });
  h.noBtnTxt = no.Object().Find("noBtnTxt")->GetComponent<Label>();
  Keys(panel.root).Add(Key::Escape, no);
  Button& yes = TextButton(card, "yesBtn", At(200, 610, 340, theme::BUTTON_HEIGHT), "Yes",
                           "yesBtnTxt", Primary());
  yes.onClick.AddListener([&h] { h.OnYesNoButtonClick(true); });
  h.yesBtnTxt = yes.Object().Find("yesBtnTxt")->GetComponent<Label>();
}

// Offers a single way on, to a new partner, and binds no key here. Besides the caption, the
// handler also gets the button itself. The listener refers to the handler by reference; both live
// under the panel root.
void BuildPartnerLeftGameplayRoundPanel(PanelContext& panel) {
  auto& h = panel.root.AddComponent<PartnerLeftGameplayRoundPanelHandler>();
  GameObject& card = OverlayCard(panel.root, "🥀", 760);
  h.partnerLeftTxt = &Text(card, "partnerLeftTxt", At(0, 330, 800, 90),
                           "Your partner has left the game", Bold(theme::HEADING));
  h.findNewPartnerTxt =
      &Text(card, "findNewPartnerTxt", At(0, 440, 800, 80), "Please find the new partner",
            TextLook{theme::BODY, theme::TEXT_MUTED});
  // Centred on the card, unlike the exit prompt's pair at -200 and 200, which are 340 wide and so
  // leave 60 between them.
  Button& find = TextButton(card, "findNewPartnerBtn", At(0, 630, 600, theme::BUTTON_HEIGHT),
                            "Find New Partner", "findNewPartnerBtnTxt", Primary());
  h.findNewPartnerBtnTxt = find.Object().Find("findNewPartnerBtnTxt")->GetComponent<Label>();
  h.findNewPartnerBtn = &find;
  find.onClick.AddListener([&h] { h.OnFindingNewPartnerBtnClick(); });
}

}  // namespace vg
