// The Yes-or-No section through the whole scene: questions, answer presses, the verdicts of both
// players and of the bot, both wrong, the pause, the Next Question phase and the reminder.
#include "platform/ui/canvas_walk.h"
#include "tests/games/yes_or_no/yes_or_no_fixture.h"

namespace vg::testing {
namespace {

// Compared exactly with the label's colour. White is what a verdict label returns to on a reset.
const Color GREEN{0, 1, 0, 1};
const Color RED{1, 0, 0, 1};
const Color WHITE{1, 1, 1, 1};

// For tests that choose their own language. GetParam() works only in parameterised tests, so those
// have a separate struct below.
struct YesOrNoSection : YesOrNoFixture {};
struct YesOrNoSectionInBothLanguages : YesOrNoFixture, ::testing::WithParamInterface<bool> {
  bool Hindi() const { return GetParam(); }
  // Gives the expected text for the language under test. StartRound must be given the same Hindi()
  // value, or the two disagree.
  std::string Pick(const char* english, const char* hindi) const {
    return Hindi() ? hindi : english;
  }
};

TEST_P(YesOrNoSectionInBothLanguages, AQuestionShowsItselfAndMovesTheProgress) {
  StartRound(Hindi());
  // The captions are already in the player's language when the section opens, before any question
  // has arrived.
  EXPECT_EQ(TextAt(yon::YES_CAPTION), Pick("Yes", "हाँ"));
  EXPECT_EQ(TextAt(yon::NO_CAPTION), Pick("No", "नहीं"));
  EXPECT_EQ(TextAt(yon::NEXT_CAPTION), Pick("Next Question", "अगला प्रश्न"));
  Question(2, 5);
  EXPECT_EQ(TextAt(yon::QUESTION),
            Pick("Q:2 Do you enjoy long walks?", "प्र:2 क्या आपको लंबी सैर पसंद है?"));
  EXPECT_EQ(TextAt(yon::COUNTER), Pick("Question: 2/5", "प्रश्न: 2/5"));
  // The comment's text is set along with the question, but its object stays hidden until an answer
  // or the end of the time.
  EXPECT_EQ(TextAt(yon::COMMENT), Pick("Walks are a way to talk.", "सैर बात करने का तरीका है।"));
  EXPECT_FALSE(Shown(yon::COMMENT_OBJECT));
  EXPECT_FALSE(Shown(yon::VERDICT_OBJECT));
  // The probe was emptied after the section opened, so a single element proves that the question
  // published the maximum and the value exactly once each.
  EXPECT_EQ(probe->sliderMax, std::vector<std::int32_t>{5});
  EXPECT_EQ(probe->sliderValue, std::vector<std::int32_t>{2});
  EXPECT_TRUE(Interactable(yon::YES));
  EXPECT_TRUE(Interactable(yon::NO));
  EXPECT_EQ(Face(yon::YES), "answer-default");
  EXPECT_EQ(Face(yon::NO), "answer-default");
  if (Hindi()) {
    // The verdict and comment labels are checked while still hidden, so their font does not depend
    // on being shown first.
    for (const std::string& path : {yon::QUESTION, yon::COUNTER, yon::YES_CAPTION, yon::NO_CAPTION,
                                    yon::VERDICT, yon::COMMENT, yon::NEXT_CAPTION})
      EXPECT_EQ(LabelAt(path).Font().families, FontHandle::HindiRegular().families) << path;
  }
}

TEST_P(YesOrNoSectionInBothLanguages, AnAnswerGoesOutInTheOwnLanguageAndLocksBothButtons) {
  StartRound(Hindi());
  Question(1);
  ASSERT_TRUE(Click(yon::NO));
  // The answer goes out as the word in the player's own language, not as a fixed code.
  EXPECT_EQ(LastSent()["answer"], Pick("No", "नहीं"));
  EXPECT_EQ(LastSent()["playerId"], ownId);
  EXPECT_FALSE(Interactable(yon::YES));
  EXPECT_FALSE(Interactable(yon::NO));
  // Click reports false on a locked button, and the count below shows that no second answer left.
  EXPECT_FALSE(Click(yon::YES));
  EXPECT_EQ(CountSent("checkYesOrNoGameAnswer"), 1);
  // Nothing shows before the server's verdict.
  EXPECT_EQ(Face(yon::NO), "answer-default");
  EXPECT_FALSE(Shown(yon::VERDICT_OBJECT));
}

TEST_P(YesOrNoSectionInBothLanguages, YAndNAnswerByKeyAndTheHindiLettersToo) {
  StartRound(Hindi());
  Question(1);
  TypeKeys(U"x");  // no answer key
  EXPECT_EQ(CountSent("checkYesOrNoGameAnswer"), 0);
  // The Latin key works in a Hindi round too, and what is sent is still the Hindi word.
  TypeKeys(U"n");
  EXPECT_EQ(LastSent()["answer"], Pick("No", "नहीं"));
  TypeKeys(U"y");  // the buttons are locked now
  EXPECT_EQ(CountSent("checkYesOrNoGameAnswer"), 1);
  // A new question unlocks the buttons, and the keys with them.
  Question(2);
  // The reverse also holds: the Hindi letter answers in an English round and sends "Yes".
  TypeKeys(U"ह");
  EXPECT_EQ(LastSent()["answer"], Pick("Yes", "हाँ"));
  Question(3);
  // Under the exit confirmation the keys are the overlay's.
  ASSERT_TRUE(Click("GamePlayPanel/exitBtn"));
  ASSERT_TRUE(PanelShown(UIPanelEnum::ConfirmExitGameplayRoundPanel));
  // A Latin Yes key and a Hindi No key: neither may reach the section, so the count stays at the 2
  // answers already sent.
  TypeKeys(U"yन");
  EXPECT_EQ(CountSent("checkYesOrNoGameAnswer"), 2);
  PressKey(Key::Escape);  // its No
  EXPECT_FALSE(PanelShown(UIPanelEnum::ConfirmExitGameplayRoundPanel));
  // Question 3 was never answered, so once the overlay is closed the key counts as the third
  // answer.
  TypeKeys(U"y");
  EXPECT_EQ(CountSent("checkYesOrNoGameAnswer"), 3);
}

TEST_P(YesOrNoSectionInBothLanguages, TheOwnCorrectAnswerMarksItsButtonAndScores) {
  StartRound(Hindi());
  Question(1);
  // No button was pressed here: the verdict alone marks the face, locks the buttons and scores.
  // The count 1 goes to the round channel and the points 40 to the total.
  Verdict(ownId, true, Pick("Yes", "हाँ"), 1, 40);
  EXPECT_EQ(Face(yon::YES), "answer-correct");
  EXPECT_EQ(Face(yon::NO), "answer-default");
  EXPECT_EQ(TextAt(yon::VERDICT), Pick("Correct Answer, Asha.", "सही उत्तर, अर्जुन।"));
  EXPECT_EQ(ColorAt(yon::VERDICT), GREEN);
  EXPECT_TRUE(Shown(yon::VERDICT_OBJECT));
  EXPECT_TRUE(Shown(yon::COMMENT_OBJECT));
  EXPECT_EQ(probe->ownRound, std::vector<std::int64_t>{1});
  EXPECT_EQ(probe->ownTotal, std::vector<std::int64_t>{40});
  // The own score must not leak into the partner's channels.
  EXPECT_TRUE(probe->partnerRound.empty());
  EXPECT_EQ(Game().playerDataObject.TotalGameplayPoints, 40);
  EXPECT_FALSE(Interactable(yon::YES));
  EXPECT_EQ(vibrations, 1);
}

TEST_P(YesOrNoSectionInBothLanguages, TheOwnWrongAnswerMarksItsButtonWithoutPoints) {
  StartRound(Hindi());
  Question(1);
  // The event carries 30 points on purpose: a wrong verdict publishes neither the count nor the
  // points, whatever it contains.
  Verdict(ownId, false, Pick("No", "नहीं"), 0, 30);
  EXPECT_EQ(Face(yon::NO), "answer-incorrect");
  EXPECT_EQ(Face(yon::YES), "answer-default");
  EXPECT_EQ(TextAt(yon::VERDICT), Pick("Wrong Answer, Asha.", "गलत उत्तर, अर्जुन।"));
  EXPECT_EQ(ColorAt(yon::VERDICT), RED);
  EXPECT_TRUE(probe->ownRound.empty());
  EXPECT_TRUE(probe->ownTotal.empty());
  // The phone vibrates for the player's own verdict, right or wrong.
  EXPECT_EQ(vibrations, 1);
}

TEST_P(YesOrNoSectionInBothLanguages, ThePartnersVerdictsNameThePartnerAndLeaveTheButtons) {
  StartRound(Hindi());
  Question(1);
  // The count 2 and the points 70 reach only the partner's channels and data object. With no own
  // verdict yet, the partner's takes the main line.
  Verdict(partnerId, true, "Yes", 2, 70);
  EXPECT_EQ(TextAt(yon::VERDICT), Pick("Correct Answer, Rohan.", "सही उत्तर, रोहन।"));
  EXPECT_EQ(ColorAt(yon::VERDICT), GREEN);
  EXPECT_EQ(probe->partnerRound, std::vector<std::int64_t>{2});
  EXPECT_EQ(probe->partnerTotal, std::vector<std::int64_t>{70});
  EXPECT_EQ(Game().matchingPartnerDataObject.TotalGameplayPoints, 70);
  Question(2);
  Verdict(partnerId, false, "No");
  EXPECT_EQ(TextAt(yon::VERDICT), Pick("Wrong Answer, Rohan.", "गलत उत्तर, रोहन।"));
  EXPECT_EQ(ColorAt(yon::VERDICT), RED);
  EXPECT_EQ(Face(yon::YES), "answer-default");
  EXPECT_EQ(Face(yon::NO), "answer-default");
  EXPECT_TRUE(Interactable(yon::YES));  // the partner's answer does not answer for the player
  // Two partner verdicts have passed by now, and neither vibrates the player's phone.
  EXPECT_EQ(vibrations, 0);
}

TEST_P(YesOrNoSectionInBothLanguages, TheBotsVerdictsNameTheBot) {
  StartRound(Hindi(), /*bot=*/true);
  Question(1);
  Verdict(botId, true, "Yes", 1, 10, /*botAnswer=*/true);
  // The bot's name is shown as the offer gave it, so it stays in Latin letters within the Hindi
  // sentence.
  EXPECT_EQ(TextAt(yon::VERDICT), Pick("Correct Answer, Riya.", "सही उत्तर, Riya।"));
  // The bot scores through the partner's channels, while its total is kept in the bot's own data
  // object.
  EXPECT_EQ(probe->partnerTotal, std::vector<std::int64_t>{10});
  EXPECT_EQ(Game().botPlayerDataObject.botGamePoints, 10);
  // This verdict leaves the bot flag false, and the id alone is enough to name the bot.
  Verdict(botId, false, "No");
  EXPECT_EQ(TextAt(yon::VERDICT), Pick("Wrong Answer, Riya.", "गलत उत्तर, Riya।"));
  EXPECT_EQ(ColorAt(yon::VERDICT), RED);
  EXPECT_EQ(Face(yon::NO), "answer-default");
  // A verdict naming neither player is nobody's.
  Verdict("someone", true, "Yes", 2, 20, /*botAnswer=*/true);
  // The previous verdict still stands and the total was published only once, although the stray
  // event carried the bot flag and 20 points.
  EXPECT_EQ(TextAt(yon::VERDICT), Pick("Wrong Answer, Riya.", "गलत उत्तर, Riya।"));
  EXPECT_EQ(probe->partnerTotal, std::vector<std::int64_t>{10});
}

TEST_P(YesOrNoSectionInBothLanguages, PauseCountdownAndWaitingForThePartner) {
  StartRound(Hindi());
  Question(1);
  Event("delayBetweenTwoQuestionAction", R"({"delayBetweenTwoQuestionTimer":3})");
  // The pause borrows the counter label, and each tick rewrites the whole text with the seconds
  // left.
  EXPECT_EQ(TextAt(yon::COUNTER), Pick("Next Question in \n3sec", "3 सेकंड में\nअगला प्रश्न"));
  Event("delayBetweenTwoQuestionAction", R"({"delayBetweenTwoQuestionTimer":2})");
  EXPECT_EQ(TextAt(yon::COUNTER), Pick("Next Question in \n2sec", "2 सेकंड में\nअगला प्रश्न"));
  NextButtonTimer(10);
  EXPECT_EQ(TextAt(yon::QUESTION),
            Pick("Press the \"Next Question\" button to proceed to the following question.",
                 "आगे के प्रश्न के लिए 'अगला प्रश्न' बटन दबाएं।"));
  EXPECT_EQ(TextAt(yon::COUNTER), Pick("Question: 1/5", "प्रश्न: 1/5")) << "the pause is over";
  // Zero opens the reminder over the game, and the counter beneath it must keep its text.
  NextButtonTimer(0);
  ASSERT_TRUE(PanelShown(UIPanelEnum::NextQuestionClickReminderPanel));
  EXPECT_EQ(TextAt(yon::COUNTER), Pick("Question: 1/5", "प्रश्न: 1/5"));
  // And the reminder's card leaves it in view.
  const Rect counter = ViewOf(Get(yon::COUNTER)).canvasRect;
  // The text is centred in its label, so its foot is half the label's height plus half the text's
  // height below the top. With y 100, height 80 and text 40 high, that is 100 + 120 / 2 = 160.
  const float textFoot =
      counter.y +
      (counter.h + Get(yon::COUNTER).GetComponent<Label>()->PreferredSize(counter.w).y) / 2;
  EXPECT_LT(textFoot, ViewOf(Get(yon::REMINDER + "/Card")).canvasRect.y);
  // The section still hears events under the reminder: the button locks and the prompt changes to
  // name the partner.
  Waiting();
  EXPECT_FALSE(Interactable(yon::NEXT));
  EXPECT_EQ(TextAt(yon::QUESTION),
            Pick("Waiting for Rohan to click on the \"Next Question\" button.",
                 "रोहन से 'अगला प्रश्न' बटन पर क्लिक करने का इंतजार है।"));
}

// Arjun answered wrong and the partner right: he reads his own verdict first, whichever came last,
// and each verdict has its colour and its mark.
TEST_P(YesOrNoSectionInBothLanguages, TheOwnVerdictComesFirstAndThePartnersFollowsIt) {
  StartRound(Hindi());
  Question(1);
  // The own verdict comes first here, so the partner's later one has to go to the second line
  // without disturbing it.
  Verdict(ownId, false, Pick("No", "नहीं"));
  EXPECT_EQ(Face(yon::VERDICT_MARK), "mark-wrong");
  EXPECT_FALSE(Shown(yon::OPPONENT_VERDICT_OBJECT));
  Verdict(partnerId, true, "Yes", 1, 10);
  EXPECT_EQ(TextAt(yon::VERDICT), Pick("Wrong Answer, Asha.", "गलत उत्तर, अर्जुन।"));
  EXPECT_EQ(ColorAt(yon::VERDICT), RED);
  EXPECT_EQ(Face(yon::VERDICT_MARK), "mark-wrong");
  EXPECT_TRUE(Shown(yon::OPPONENT_VERDICT_OBJECT));
  EXPECT_EQ(TextAt(yon::OPPONENT_VERDICT), Pick("Correct Answer, Rohan.", "सही उत्तर, रोहन।"));
  EXPECT_EQ(ColorAt(yon::OPPONENT_VERDICT), GREEN);
  EXPECT_EQ(Face(yon::OPPONENT_VERDICT_MARK), "mark-right");
  // A new question clears the second line, so the order can now be tried the other way round.
  Question(2);
  EXPECT_FALSE(Shown(yon::OPPONENT_VERDICT_OBJECT));
  // While the player has no verdict, the partner's fills the main line and the second stays
  // hidden.
  Verdict(partnerId, false, "No");
  EXPECT_EQ(TextAt(yon::VERDICT), Pick("Wrong Answer, Rohan.", "गलत उत्तर, रोहन।"));
  EXPECT_EQ(ColorAt(yon::VERDICT), RED);
  EXPECT_EQ(Face(yon::VERDICT_MARK), "mark-wrong");
  EXPECT_FALSE(Shown(yon::OPPONENT_VERDICT_OBJECT));
  // The own verdict now takes over the main line, and the partner's moves to the second with its
  // colour and mark.
  Verdict(ownId, true, Pick("Yes", "हाँ"), 1, 10);
  EXPECT_EQ(TextAt(yon::VERDICT), Pick("Correct Answer, Asha.", "सही उत्तर, अर्जुन।"));
  EXPECT_EQ(ColorAt(yon::VERDICT), GREEN);
  EXPECT_EQ(Face(yon::VERDICT_MARK), "mark-right");
  EXPECT_EQ(TextAt(yon::OPPONENT_VERDICT), Pick("Wrong Answer, Rohan.", "गलत उत्तर, रोहन।"));
  EXPECT_EQ(ColorAt(yon::OPPONENT_VERDICT), RED);
  EXPECT_EQ(Face(yon::OPPONENT_VERDICT_MARK), "mark-wrong");
}

// Runs each parameterised test twice, with false for English and true for Hindi.
INSTANTIATE_TEST_SUITE_P(Languages, YesOrNoSectionInBothLanguages, ::testing::Bool(), LanguageName);

TEST_F(YesOrNoSection, AnOptionThatIsNoAnswerWordMarksNoButtonButShowsTheVerdict) {
  StartRound(false);
  Question(1);
  // The selected option is matched with its case: "YES" is not the button word "Yes". The verdict
  // line does not depend on the match.
  Verdict(ownId, true, "YES", 1, 10);
  EXPECT_EQ(Face(yon::YES), "answer-default");
  EXPECT_EQ(Face(yon::NO), "answer-default");
  EXPECT_TRUE(Shown(yon::VERDICT_OBJECT));
  EXPECT_EQ(TextAt(yon::VERDICT), "Correct Answer, Asha.");
}

TEST_F(YesOrNoSection, TimeOverThenBothWrongMarksTheWrongOptionOnce) {
  StartRound(false);
  // The question's answer is given in lower case and still counts as No: the sentence below reads
  // "No", and Yes is marked as the wrong option.
  Question(1, 5, "no", "नहीं");
  // The end of the time locks the buttons and shows the comment, but marks nothing. The marking
  // waits for the server's event.
  TimerOver();
  EXPECT_FALSE(Interactable(yon::YES));
  EXPECT_FALSE(Interactable(yon::NO));
  EXPECT_TRUE(Shown(yon::COMMENT_OBJECT));
  BothWrong();
  EXPECT_EQ(Face(yon::YES), "answer-incorrect");
  EXPECT_EQ(Face(yon::NO), "answer-default");
  // Nobody pressed a button, so the single vibration comes from marking the wrong option.
  EXPECT_EQ(vibrations, 1);
  EXPECT_FALSE(Interactable(yon::YES));
  EXPECT_FALSE(Interactable(yon::NO));
  EXPECT_EQ(TextAt(yon::VERDICT), "Both of you have guessed wrong.\nThe correct answer is No");
  EXPECT_EQ(ColorAt(yon::VERDICT), RED);
  EXPECT_TRUE(Shown(yon::VERDICT_OBJECT));
}

TEST_F(YesOrNoSection, BothWrongAfterTheOwnWrongAnswerChangesNoSecondFace) {
  StartRound(true);
  Question(1, 5, "Yes", "हाँ");
  // The own wrong answer has already marked No, which is also the option that the event below
  // would mark.
  Verdict(ownId, false, "नहीं");
  ASSERT_EQ(vibrations, 1);
  BothWrong();
  EXPECT_EQ(Face(yon::NO), "answer-incorrect");
  EXPECT_EQ(Face(yon::YES), "answer-default");
  // Still 1: marking the same button again must not vibrate a second time.
  EXPECT_EQ(vibrations, 1);
  EXPECT_EQ(TextAt(yon::VERDICT), "तुम दोनों गलत अंदाज लगाए हो। सही उत्तर है हाँ");
}

TEST_F(YesOrNoSection, BothWrongWithStatusFalseAndOtherVerdictShapesChangeNothing) {
  StartRound(false);
  Question(1);
  // With status false the event is ignored altogether: no text, no mark and no vibration.
  BothWrong(false);
  EXPECT_FALSE(Shown(yon::VERDICT_OBJECT));
  EXPECT_EQ(vibrations, 0);
  // status true with answer false is no verdict: only the comment appears.
  Event("answerAction", R"({"status":true,"answer":false,"playerId":"u1","selectedOption":"Yes"})");
  EXPECT_FALSE(Shown(yon::VERDICT_OBJECT));
  EXPECT_TRUE(Shown(yon::COMMENT_OBJECT));
  EXPECT_EQ(Face(yon::YES), "answer-default");
  // As no verdict was taken, the player can still answer.
  EXPECT_TRUE(Interactable(yon::YES));
}

TEST_F(YesOrNoSection, ANextQuestionResetsTheButtonsTheVerdictAndTheComment) {
  StartRound(false);
  Question(1);
  Verdict(ownId, false, "Yes");
  // The Next Question phase hides the answer buttons, which the next question has to bring back.
  NextButtonTimer(10);
  ASSERT_FALSE(Shown(yon::ANSWERS));
  Question(2);
  EXPECT_TRUE(Shown(yon::ANSWERS));
  EXPECT_FALSE(Shown(yon::NEXT_OBJECT));
  EXPECT_EQ(Face(yon::YES), "answer-default");
  EXPECT_TRUE(Interactable(yon::YES));
  EXPECT_TRUE(Interactable(yon::NO));
  EXPECT_FALSE(Shown(yon::VERDICT_OBJECT));
  EXPECT_FALSE(Shown(yon::COMMENT_OBJECT));
  EXPECT_EQ(TextAt(yon::QUESTION), "Q:2 Do you enjoy long walks?");
  // A question without status resets the screen (the shown verdict back to white) and keeps the
  // old question.
  Verdict(ownId, true, "Yes");
  // Unlike the question text, the comment is emptied here, and question 3's own comment is not
  // taken over.
  Question(3, 5, "Yes", "हाँ", /*status=*/false);
  EXPECT_EQ(Face(yon::YES), "answer-default");
  EXPECT_FALSE(Shown(yon::VERDICT_OBJECT));
  EXPECT_EQ(ColorAt(yon::VERDICT), WHITE);
  EXPECT_EQ(TextAt(yon::QUESTION), "Q:2 Do you enjoy long walks?");
  EXPECT_EQ(TextAt(yon::COMMENT), "");
}

TEST_F(YesOrNoSection, TheNextQuestionButtonStaysPressableUntilTheServerSaysWait) {
  StartRound(false);
  Question(1);
  Verdict(ownId, true, "Yes");
  NextButtonTimer(10);
  EXPECT_FALSE(Shown(yon::ANSWERS));
  EXPECT_TRUE(Shown(yon::NEXT_OBJECT));
  // The verdict gives way to the Next Question button, while the comment stays readable.
  EXPECT_FALSE(Shown(yon::VERDICT_OBJECT));
  EXPECT_TRUE(Shown(yon::COMMENT_OBJECT));
  ASSERT_TRUE(Click(yon::NEXT));
  // A press does not lock the button by itself, so the second press sends a second message. Only
  // the server's waiting event locks it.
  EXPECT_TRUE(Interactable(yon::NEXT));
  ASSERT_TRUE(Click(yon::NEXT));
  EXPECT_EQ(CountSent("nextQuestionButtonPressYesNoGame"), 2);
  EXPECT_EQ(LastSent()["playerId"], ownId);
  Waiting(false);  // disables the button, whatever its status says
  EXPECT_FALSE(Interactable(yon::NEXT));
  // With status false the button locks but the prompt keeps its text. The waiting sentence needs
  // status true.
  EXPECT_EQ(TextAt(yon::QUESTION),
            "Press the \"Next Question\" button to proceed to the following question.");
}

TEST_F(YesOrNoSection, AgainstTheBotWaitingDisablesTheButtonAndKeepsThePrompt) {
  StartRound(false, /*bot=*/true);
  Question(1);
  NextButtonTimer(9);
  // Status true would name the waited-for partner in a paired round. Against the bot only the
  // button changes.
  Waiting(true);
  EXPECT_FALSE(Interactable(yon::NEXT));
  EXPECT_EQ(TextAt(yon::QUESTION),
            "Press the \"Next Question\" button to proceed to the following question.");
}

TEST_F(YesOrNoSection, TheReminderOpensOnceAtZeroAndTheNextQuestionClosesIt) {
  StartRound(false);
  Question(1);
  NextButtonTimer(1);
  EXPECT_FALSE(PanelShown(UIPanelEnum::NextQuestionClickReminderPanel));
  NextButtonTimer(0);
  // The timer may report zero repeatedly. The second one must not request the panel again, which
  // the count of "on:" entries shows.
  NextButtonTimer(0);
  EXPECT_EQ(Opened(yon::REMINDER), 1);
  EXPECT_TRUE(PanelShown(UIPanelEnum::NextQuestionClickReminderPanel));
  EXPECT_TRUE(PanelShown(UIPanelEnum::GamePlayPanel));  // opened over the game
  Question(2);
  EXPECT_FALSE(PanelShown(UIPanelEnum::NextQuestionClickReminderPanel));
  EXPECT_EQ(probe->overlays.back(), "off:" + yon::REMINDER);
  EXPECT_TRUE(Shown(yon::ANSWERS));
  // With the reminder closed, a question closes nothing.
  Question(3);
  // The two entries are the one opening and the one closing. Question 3 added no further request
  // to close.
  EXPECT_EQ(probe->overlays.size(), 2u);
}

TEST_F(YesOrNoSection, AHiddenSectionHearsNothingAndDeactivatesItsObject) {
  StartRound(false);
  Question(1);
  // Showing another panel alone hides the game panel, and the section switches its own object off
  // as well.
  ShowAlone(UIPanelEnum::ResultGameplayRoundOverPanel);
  EXPECT_FALSE(Get(yon::SECTION).ActiveSelf());
  Question(2);
  Verdict(ownId, true, "Yes");
  // This has to be checked before the section reopens, because OpenSection empties the probe.
  EXPECT_TRUE(probe->ownRound.empty());
  // Reopening starts from a blank section: neither question 1 nor the unheard question 2 may
  // appear.
  OpenSection();
  EXPECT_EQ(TextAt(yon::QUESTION), "");  // the last round's question is not shown again
  EXPECT_FALSE(Shown(yon::VERDICT_OBJECT));
}

}  // namespace
}  // namespace vg::testing
