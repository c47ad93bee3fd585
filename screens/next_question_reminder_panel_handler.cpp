/*
 * Shows a reminder with a count of seconds and turns a press of its button into an event. Awake
 * sets the Hindi caption once, each enabling subscribes to the tick event and rewrites the
 * reminder, and each tick replaces the timer text.
 */
#include "screens/next_question_reminder_panel_handler.h"

#include <string>

#include "core/network_action_manager.h"
#include "platform/json/json.h"
#include "platform/scene/log.h"
#include "screens/localized.h"

namespace vg {
namespace {

const LocalizedText REMINDER{
    "Click the \"Next Question\" button to proceed to the following question.",
    "आगे के प्रश्न के लिए 'अगला प्रश्न' बटन पर क्लिक करें।"};
const LocalizedText NEXT_QUESTION{"Next Question", "अगला प्रश्न"};

}  // namespace

void NextQuestionBtnClickReminderPanelHandler::Awake() {
  SetHindiFontOnTextComponent();
}

void NextQuestionBtnClickReminderPanelHandler::SetHindiFontOnTextComponent() {
  // Other languages leave here, so the button then keeps the caption it was built with.
  if (!OwnLanguageIsHindi()) return;
  UseHindiFont({nextBtnClickReminderTxt, nextBtnClickReminderTimerTxt, nextQuestionBtnTxt});
  if (nextQuestionBtnTxt) nextQuestionBtnTxt->SetText(Pick(NEXT_QUESTION));
}

void NextQuestionBtnClickReminderPanelHandler::OnEnable() {
  Subscribe<&NextQuestionBtnClickReminderPanelHandler::ManageExtraWaitingTime>(
      NetworkActionManager::Get().OnExtraWaitingTimeNextQuestionBtnPress);
  SetScreenText(nextBtnClickReminderTxt, Pick(REMINDER), OwnLanguage());
  // The last opening's count would stand there until the first tick of this one.
  if (nextBtnClickReminderTimerTxt) nextBtnClickReminderTimerTxt->SetText("");
}

void NextQuestionBtnClickReminderPanelHandler::ManageExtraWaitingTime(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  // The value passes through an integer, so the label gets a plain number whatever else the
  // message holds. With 5 the English line reads "New question in 5"; Hindi puts the number first.
  const std::string n = std::to_string(data["timerForNextQuestionWaitingBTNTimer"].Int());
  SetScreenText(nextBtnClickReminderTimerTxt,
                OwnLanguageIsHindi() ? n + " सेकंड में नया प्रश्न" : "New question in " + n,
                OwnLanguage());
}

void NextQuestionBtnClickReminderPanelHandler::OnNextQuestionButtonClick() {
  log::TraceIf(isLogsEnable, "NextQuestionBtnClickReminderPanelHandler",
               "-> OnNextQuestionButtonClick");
  // Only announces the press; neither the texts nor the panel's visibility change here.
  NetworkActionManager::Get().OnNextQuestionBtnPress.Publish();
}

}  // namespace vg
