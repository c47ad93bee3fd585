#pragma once
// NextQuestionBtnClickReminderPanelHandler: opened over the Yes-or-No game when the time to press
// Next Question has run out; counts down the extra wait until the new question, which closes it.
#include "platform/scene/component.h"
#include "platform/socketio/socket_args.h"

namespace vg {

class Label;

class NextQuestionBtnClickReminderPanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* nextBtnClickReminderTxt = nullptr;
  Label* nextBtnClickReminderTimerTxt = nullptr;
  Label* nextQuestionBtnTxt = nullptr;  // the caption of its Next Question button

  // Bound to its Next Question button. The panel stays open until the next question.
  void OnNextQuestionButtonClick();
  // "timerForNextQuestionWaitingBTNAction": the seconds until the new question comes anyway.
  void ManageExtraWaitingTime(const SocketArgs& args);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SetHindiFontOnTextComponent();
};

}  // namespace vg
