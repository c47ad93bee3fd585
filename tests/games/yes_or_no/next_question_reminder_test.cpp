// The next-question reminder: its text, its countdown to the new question and its button.
#include "tests/games/yes_or_no/yes_or_no_fixture.h"

namespace vg::testing {
namespace {

// The parameter is the language, true for Hindi.
struct NextQuestionReminder : YesOrNoFixture, ::testing::WithParamInterface<bool> {
  bool Hindi() const { return GetParam(); }
  void OpenReminder() {
    StartRound(Hindi());
    Question(1);
    // A next-button timer of 0 on a running question is what opens the reminder.
    NextButtonTimer(0);
    // ASSERT_TRUE returns from this helper alone; the calling test goes on after a failure.
    ASSERT_TRUE(PanelShown(UIPanelEnum::NextQuestionClickReminderPanel));
  }
  void ExtraWait(const std::string& json) { Event("timerForNextQuestionWaitingBTNAction", json); }
};

TEST_P(NextQuestionReminder, ShowsItsTextAndCountsDownToTheNewQuestion) {
  OpenReminder();
  EXPECT_EQ(TextAt(yon::REMINDER_TEXT),
            Hindi() ? "आगे के प्रश्न के लिए 'अगला प्रश्न' बटन पर क्लिक करें।"
                    : "Click the \"Next Question\" button to proceed to the following question.");
  // The timer is blank until the first countdown event, so the text checked next must come from
  // that event.
  EXPECT_EQ(TextAt(yon::REMINDER_TIMER), "");
  ExtraWait(R"({"timerForNextQuestionWaitingBTNTimer":4})");
  EXPECT_EQ(TextAt(yon::REMINDER_TIMER), Hindi() ? "4 सेकंड में नया प्रश्न" : "New question in 4");
  EXPECT_EQ(TextAt(yon::REMINDER_NEXT_CAPTION), Hindi() ? "अगला प्रश्न" : "Next Question");
  if (Hindi()) {
    EXPECT_EQ(LabelAt(yon::REMINDER_TEXT).Font().families, FontHandle::HindiRegular().families);
  }
}

TEST_P(NextQuestionReminder, ItsButtonSendsTheNextQuestionPressAndStaysOpen) {
  OpenReminder();
  ASSERT_TRUE(Click(yon::REMINDER_NEXT));
  EXPECT_EQ(CountSent("nextQuestionButtonPressYesNoGame"), 1);
  EXPECT_TRUE(PanelShown(UIPanelEnum::NextQuestionClickReminderPanel));
  // Pressing the button does not close the reminder; the arrival of the next question does.
  Question(2);
  EXPECT_FALSE(PanelShown(UIPanelEnum::NextQuestionClickReminderPanel));
}

INSTANTIATE_TEST_SUITE_P(Languages, NextQuestionReminder, ::testing::Bool(), LanguageName);

using NextQuestionReminderEdges = YesOrNoFixture;

TEST_F(NextQuestionReminderEdges, ACountdownWithoutItsKeyShowsZeroAndAReopeningStartsBlank) {
  StartRound(false);
  Question(1);
  NextButtonTimer(0);
  // Without its key the countdown is read as 0 and still shown.
  Event("timerForNextQuestionWaitingBTNAction", "{}");
  EXPECT_EQ(TextAt(yon::REMINDER_TIMER), "New question in 0");
  // The new question closes the panel with its old countdown text, so the reopening below proves
  // that the text is cleared.
  Question(2);
  NextButtonTimer(0);
  EXPECT_EQ(TextAt(yon::REMINDER_TIMER), "");
}

}  // namespace
}  // namespace vg::testing
