// The play-again overlays: the request sent, the request received and the request declined.
#include "screens/invite_panels.h"
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"
#include "screens/ui_manager.h"

namespace vg {
namespace {

using namespace kit;

// The sent and received overlays share this look, so their countdowns match. Bold sets a text
// colour of its own, which the highlight then replaces.
TextLook TimerLook() {
  TextLook look = Bold(72);
  look.color = theme::HIGHLIGHT;
  return look;
}

// TextButton returns the button and not its caption, so the label is looked up again by name. The
// name must be the captionName given to TextButton: neither lookup is checked before it is
// dereferenced.
Label& CaptionOf(Button& button, const char* name) {
  return *button.Object().Find(name)->GetComponent<Label>();
}

}  // namespace

void BuildGameplayInviteSent(PanelContext& panel) {
  auto& h = panel.root.AddComponent<GameplayInviteSentPanelHandler>();
  // Room for two lines of the invitation at the largest text size.
  GameObject& card = OverlayCard(panel.root, "💌", 880);
  // Spans 265 to 425 down the card: below the icon, which ends at 250, and above the waiting text,
  // which starts at 442.
  h.inviteSentTxt = &Text(card, "inviteSentTxt", At(0, 345, 820, 160), "", Bold(theme::HEADING));
  h.responseWaitTxt =
      &Text(card, "responseWaitTxt", At(0, 482, 820, 80), "Please wait for their response.",
            TextLook{theme::BODY, theme::TEXT_MUTED});
  h.waitTimerTxt = &Text(card, "waitTimerTxt", At(0, 595, 500, 100), "", TimerLook());
  Button& exit = TextButton(card, "exitBtn", At(0, 760, 420, theme::BUTTON_HEIGHT), "Exit",
                            "exitBtnTxt", Secondary());
  h.exitBtnTxt = &CaptionOf(exit, "exitBtnTxt");
  // Captures panel.ui itself and not the panel context, so a press does not go back through the
  // context.
  exit.onClick.AddListener([&ui = panel.ui] { ui.OnExitButtonClick(); });
}

void BuildGameplayInviteReceived(PanelContext& panel) {
  auto& h = panel.root.AddComponent<GameplayInviteReceivedPanelHandler>();
  GameObject& card = OverlayCard(panel.root, "💞", 900);
  h.inviteReceivedTxt = &Text(card, "inviteReceivedTxt", At(0, 350, 820, 150), "", Bold(theme::HEADING));
  h.waitTimerTxt = &Text(card, "waitTimerTxt", At(0, 500, 500, 100), "", TimerLook());
  // Set first, because the caption lookup and the listener below both go through this pointer.
  h.inviteRequestAcceptBtn =
      &TextButton(card, "inviteRequestAcceptBtn", At(0, 650, 620, theme::BUTTON_HEIGHT),
                  "Are You Ready?", "inviteRequestAcceptBtnTxt", Primary());
  h.inviteRequestAcceptBtnTxt = &CaptionOf(*h.inviteRequestAcceptBtn, "inviteRequestAcceptBtnTxt");
  h.inviteRequestAcceptBtn->onClick.AddListener([&h] { h.OnInviteRequestAcceptBtnClick(); });

  // The last two places lie inside the 560 x 100 link: the caption's box runs from 8 to 72 and the
  // underline's from 36 to 92. The overlap brings the low-lying underscores close under the words.
  h.exitGameBtn = &ExitGameLink(card, At(0, 800, 560, 100), At(0, 40, 560, 64), At(0, 64, 560, 56),
                                h.exitGameBtnTxt, &h.exitGameBtnUnderlineTxt);
  h.exitGameBtn->onClick.AddListener([&h] { h.OnExitButtonClick(); });
}

void BuildGameplayInviteDeclined(PanelContext& panel) {
  auto& h = panel.root.AddComponent<GameplayInviteDeclinedPanelHandler>();
  GameObject& card = OverlayCard(panel.root, "🥺", 720);
  h.inviteDeclinedTxt = &Text(card, "inviteDeclinedTxt", At(0, 370, 820, 170), "", Bold(theme::HEADING));
  Button& find = TextButton(card, "findNewPartnerBtn", At(0, 600, 620, theme::BUTTON_HEIGHT),
                            "Find New Partner", "findNewPartnerBtnTxt", Primary());
  h.findNewPartnerBtnTxt = &CaptionOf(find, "findNewPartnerBtnTxt");
  h.findNewPartnerBtn = &find;
  find.onClick.AddListener([&h] { h.OnFindingNewPartnerBtnClick(); });
}

}  // namespace vg
