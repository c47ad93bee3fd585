// The next-question reminder, opened over the Yes-or-No game.
#include "scene/kit.h"
#include "scene/panels.h"
#include "scene/theme.h"
#include "screens/next_question_reminder_panel_handler.h"

namespace vg {

using namespace kit;

void BuildNextQuestionClickReminderPanel(PanelContext& panel) {
  auto& h = panel.root.AddComponent<NextQuestionBtnClickReminderPanelHandler>();
  // Below the game's question counter, which stays in view while the reminder counts down; room
  // for three lines of the reminder at the largest text size.
  GameObject& card = OverlayCard(panel.root, "⏳", 790, 1050);
  h.nextBtnClickReminderTxt = &Text(card, "nextBtnClickReminderTxt", At(0, 370, 800, 200),
                                    "Click the \"Next Question\" button to proceed to the "
                                    "following question.",
                                    Bold(theme::BODY));
  h.nextBtnClickReminderTimerTxt = &Text(card, "nextBtnClickReminderTimerTxt", At(0, 525, 800, 70),
                                         "", TextLook{theme::BODY, theme::GOLD});
  Button& next = TextButton(card, "nextQuestionBtn", At(0, 670, 600, theme::BUTTON_HEIGHT),
                            "Next Question", "nextQuestionBtnTxt", Primary());
  h.nextQuestionBtnTxt = next.Object().Find("nextQuestionBtnTxt")->GetComponent<Label>();
  next.onClick.AddListener([&h] { h.OnNextQuestionButtonClick(); });
}

}  // namespace vg
