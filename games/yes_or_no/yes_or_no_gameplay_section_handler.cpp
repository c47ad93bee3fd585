/*
 * Turns the quiz's events into changes of labels, button faces and visible objects, and publishes
 * the player's presses to the hub. OnEnable subscribes the handlers. A question event resets
 * buttons, verdicts and comment, then stores the right answers and the numbers of the counter,
 * which later handlers read. Answer events fill two verdict slots, from which ShowVerdicts draws
 * the verdict lines. The comment's text is written together with the question, and the answer and
 * timer handlers only reveal it.
 */
#include "games/yes_or_no/yes_or_no_gameplay_section_handler.h"

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "core/records.h"
#include "core/static_data.h"
#include "games/yes_or_no/yes_or_no_texts.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/localized.h"

namespace vg {
namespace {

const Color VERDICT_GREEN{0, 1, 0, 1};
const Color VERDICT_RED{1, 0, 0, 1};
// Put back by HideVerdict, so the label does not keep the green or red of a past verdict.
const Color VERDICT_RESET{1, 1, 1, 1};

// A missing object counts as hidden, so callers need no null check of their own.
bool Shown(const GameObject* o) {
  return o && o->ActiveSelf();
}
void SetFace(Image* face, const Sprite& sprite) {
  if (face) face->SetSprite(sprite);
}
bool ReminderOpen() {
  return ActionManager::Get().CheckIfUIPanelIsEnabled.AskOr(
      false, UIPanelEnum::NextQuestionClickReminderPanel);
}
// Without user data no id is the own one. ManageSelectedAnswerResponse relies on this when it
// writes through the same pointer after a true result.
bool IsOwn(const std::string& playerId) {
  return StaticData::userDataStaticObject && playerId == StaticData::userDataStaticObject->User_Id;
}
// True only with partner data present, which the points update in ManageSelectedAnswerResponse
// depends on.
bool IsPartner(const std::string& playerId) {
  return StaticData::matchedPartnerStaticObject &&
         playerId == StaticData::matchedPartnerStaticObject->User_Id;
}

}  // namespace

void YesOrNoGameplaySectionHandler::Trace(const std::string& what) const {
  log::TraceIf(isLogsEnable, "YesOrNoGameplaySectionHandler", what);
}

void YesOrNoGameplaySectionHandler::SetText(Label* label, const std::string& text) {
  SetScreenText(label, text, OwnLanguage());
}

// [SECTION] Properties

std::string YesOrNoGameplaySectionHandler::ReceivedAnswerResponse() const {
  return receivedAnswerResponseTxt ? receivedAnswerResponseTxt->Text() : std::string{};
}
// Changes the label's text alone, not its colour or the stored verdicts, so the next ShowVerdicts
// writes over it.
void YesOrNoGameplaySectionHandler::SetReceivedAnswerResponse(const std::string& text) {
  SetText(receivedAnswerResponseTxt, text);
}
std::string YesOrNoGameplaySectionHandler::CommentOnThePresentQuestion() const {
  return commentOnQuestionTxt ? commentOnQuestionTxt->Text() : std::string{};
}
void YesOrNoGameplaySectionHandler::SetCommentOnThePresentQuestion(const std::string& text) {
  SetText(commentOnQuestionTxt, text);
}

// [SECTION] Activation

void YesOrNoGameplaySectionHandler::Awake() {
  SetHindiFontOnTextComponent();
}

void YesOrNoGameplaySectionHandler::OnEnable() {
  auto& a = ActionManager::Get();
  auto& n = NetworkActionManager::Get();
  Subscribe<&YesOrNoGameplaySectionHandler::ManageNewYesOrNoQuestions>(
      n.OnNewQuestionYesNoGameAction);
  Subscribe<&YesOrNoGameplaySectionHandler::ManageSelectedAnswerResponse>(n.OnAnswerResponseAction);
  Subscribe<&YesOrNoGameplaySectionHandler::ManageBothPlayerIncorrectAnswer>(
      n.OnBothPlayersIncorrectAnswer);
  Subscribe<&YesOrNoGameplaySectionHandler::ManageShowingDelayProirNewQuestion>(
      n.OnAddingDelayBetweenQuestions);
  Subscribe<&YesOrNoGameplaySectionHandler::ManageNextQuestionBtnTimer>(
      n.OnNextQuestionButtonTimer);
  Subscribe<&YesOrNoGameplaySectionHandler::ManageWaitingResponseNextQuestionBtn>(
      n.OnWaitingNextQuestioBtnPress);
  Subscribe<&YesOrNoGameplaySectionHandler::ManageCurrentQuestionTimerOver>(
      a.OnCurrentQuestionOrTurnTimerOver);
  // The subscriptions above are made whatever the game; only the captions and the clearing below
  // are kept to Yes-or-No.
  if (StaticData::nextGameToBePlayed != EnumGameplay::YesOrNo) return;
  SetText(yesBtnTxt, yes_or_no_text::YesCaption());
  SetText(noBtnTxt, yes_or_no_text::NoCaption());
  SetText(nextQuestionBtnTxt, yes_or_no_text::NextQuestionCaption());
  // The last round's final question would otherwise stand there until the first question comes.
  SetText(currentQuestionYesOrNoText, "");
  SetText(countOfCurrentQuestionText, "");
  HideVerdict();
  HideComment();
}

void YesOrNoGameplaySectionHandler::OnDisable() {
  if (Shown(yesOrNoGameplayObject)) yesOrNoGameplayObject->SetActive(false);
}

void YesOrNoGameplaySectionHandler::SetHindiFontOnTextComponent() {
  if (!OwnLanguageIsHindi()) return;
  UseHindiFont({currentQuestionYesOrNoText, countOfCurrentQuestionText, yesBtnTxt, noBtnTxt,
                receivedAnswerResponseTxt, opponentVerdictTxt, commentOnQuestionTxt});
}

// [SECTION] Pieces of the screen

void YesOrNoGameplaySectionHandler::SetAnswerButtonsInteractable(bool on) {
  if (yesAnswerBtn) yesAnswerBtn->SetInteractable(on);
  if (noAnswerBtn) noAnswerBtn->SetInteractable(on);
}

// A verdict's colour and its mark say the same: the mark for those who cannot tell the colours.
void YesOrNoGameplaySectionHandler::PaintVerdict(Label* text, Image* mark, bool correct) {
  if (text) text->SetColor(correct ? VERDICT_GREEN : VERDICT_RED);
  SetFace(mark, correct ? correctVerdictMarkSprite : incorrectVerdictMarkSprite);
}

// Draws one line that speaks for both players, so the opponent's line is hidden. The stored
// verdicts stay as they are.
void YesOrNoGameplaySectionHandler::ShowVerdict(const std::string& text, bool correct) {
  SetText(receivedAnswerResponseTxt, text);
  PaintVerdict(receivedAnswerResponseTxt, receivedAnswerResponseMarkImage, correct);
  Show(receivedAnswerResponseObject, true);
  Show(opponentVerdictObject, false);
}

// Needs at least one known verdict, otherwise the first line would be written empty. If the
// opponent answers first, that verdict stands on the first line; when the own one arrives it takes
// that line and the opponent's moves to the second. `tintCorrect` overrides the colour and mark of
// the first line only.
void YesOrNoGameplaySectionHandler::ShowVerdicts(std::optional<bool> tintCorrect) {
  const Verdict& first = ownVerdict_.known ? ownVerdict_ : opponentVerdict_;
  SetText(receivedAnswerResponseTxt, first.text);
  PaintVerdict(receivedAnswerResponseTxt, receivedAnswerResponseMarkImage,
               tintCorrect.value_or(first.correct));
  Show(receivedAnswerResponseObject, true);
  const bool both = ownVerdict_.known && opponentVerdict_.known;
  if (both) {
    SetText(opponentVerdictTxt, opponentVerdict_.text);
    PaintVerdict(opponentVerdictTxt, opponentVerdictMarkImage, opponentVerdict_.correct);
  }
  Show(opponentVerdictObject, both);
}

void YesOrNoGameplaySectionHandler::HideVerdict() {
  // Comes before the early return, so the opponent's line goes even when the first line is already
  // hidden.
  Show(opponentVerdictObject, false);
  if (!Shown(receivedAnswerResponseObject)) return;
  Show(receivedAnswerResponseObject, false);
  if (receivedAnswerResponseTxt) receivedAnswerResponseTxt->SetColor(VERDICT_RESET);
}

void YesOrNoGameplaySectionHandler::ShowComment() {
  Show(commentOnQuestionObject, true);
}

void YesOrNoGameplaySectionHandler::HideComment() {
  if (!Shown(commentOnQuestionObject)) return;
  Show(commentOnQuestionObject, false);
  SetText(commentOnQuestionTxt, "");
}

// [SECTION] Question

void YesOrNoGameplaySectionHandler::ManageNewYesOrNoQuestions(const SocketArgs& args) {
  Trace("-> ManageNewYesOrNoQuestions");
  auto& a = ActionManager::Get();
  if (ReminderOpen()) a.OnDisableOneUIPanel.Publish(UIPanelEnum::NextQuestionClickReminderPanel);
  // Undoes the swap made by ManageNextQuestionBtnTimer, which hides the answer buttons and shows
  // the Next Question button.
  if (!Shown(answerButtonsObject)) {
    Show(answerButtonsObject, true);
    Show(nextQuestionButtonObject, false);
  }
  SetAnswerButtonsInteractable(true);
  // The default faces are more than looks: ManageBothPlayerIncorrectAnswer takes two default faces
  // to mean that this player has not answered.
  SetFace(yesBtnImage, defaultAnswerBtnSprite);
  SetFace(noBtnImage, defaultAnswerBtnSprite);
  HideVerdict();
  // Has to run before SetQuestionDataInUI: with the comment still open, HideComment empties its
  // label and would wipe the new question's text.
  HideComment();
  // A fresh Verdict has `known` false, so a verdict of the last question cannot be drawn under the
  // new one.
  ownVerdict_ = opponentVerdict_ = Verdict{};

  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  // The reset above has already happened by now. An event without a true status therefore still
  // unlocks the buttons and clears the verdicts, but leaves the question text, its number and the
  // stored answers unchanged.
  if (!data["status"].Bool()) return;
  const JsonNode q = data["question"];
  YesOrNoQuestion question;
  question.Question_ID = q["id"].Long();
  question.QuestionEnglish = q["questionEnglish"].Text();
  question.EnglishAnswer = q["EnglishAnswer"].Text();
  question.EnglishComment = q["commentsEnglish"].Text();
  question.QuestionHindi = q["questionHindi"].Text();
  question.HindiAnswer = q["HindiAnswer"].Text();
  question.HindiComment = q["commentsHindi"].Text();
  question.currentQuestionNo = data["currentQuestion"].Int();
  currentQuestionNo = question.currentQuestionNo;
  correctAnswerOfCurrentQuestion_ENG = question.EnglishAnswer;
  correctAnswerOfCurrentQuestion_HINDI = question.HindiAnswer;
  // Set before SetQuestionDataInUI, whose counter reads this member: question 3 with a total of 10
  // shows as "3/10". The slider likewise gets its maximum before its value.
  totalQuestionsInYesNoGame = data["totalQuestion"].Int();
  a.OnSetGameRoundProgressSliderMaxvalue.Publish(totalQuestionsInYesNoGame);
  SetQuestionDataInUI(question);
}

void YesOrNoGameplaySectionHandler::SetQuestionDataInUI(const YesOrNoQuestion& question) {
  const std::int32_t n = question.currentQuestionNo;
  SetText(currentQuestionYesOrNoText,
          yes_or_no_text::Question(n, question.QuestionEnglish, question.QuestionHindi));
  SetText(countOfCurrentQuestionText, yes_or_no_text::Counter(n, totalQuestionsInYesNoGame));
  SetText(commentOnQuestionTxt,
          OwnLanguageIsHindi() ? question.HindiComment : question.EnglishComment);
  ActionManager::Get().OnSetGameRoundProgressSliderValue.Publish(n);
}

// [SECTION] Answers and verdicts

void YesOrNoGameplaySectionHandler::OnAnswerBtnClick(bool isAnswerYes) {
  Trace(isAnswerYes ? "-> OnAnswerBtnClick yes" : "-> OnAnswerBtnClick no");
  NetworkActionManager::Get().OnSelectingYesOrNoAnswer.Publish(isAnswerYes);
  SetAnswerButtonsInteractable(false);
}

void YesOrNoGameplaySectionHandler::ManageSelectedAnswerResponse(const SocketArgs& args) {
  Trace("-> ManageSelectedAnswerResponse");
  auto& a = ActionManager::Get();
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  // Runs before the event is judged, so the comment opens with the first answer event of either
  // player, even one that returns below without a verdict.
  ShowComment();
  const bool status = data["status"].Bool();
  const bool answer = data["answer"].Bool();
  const std::string playerId = data["playerId"].Text();
  const std::string option = data["selectedOption"].Text();
  const std::int64_t correctCount = data["correctAnswerCount"].Long();
  const std::int64_t points = data["gamePoints"].Long();

  // The verdict this event gives, and whose it is; an event naming nobody known keeps the line
  // as it was and tints it.
  Verdict* slot = nullptr;
  std::string text;
  // Both flags true mean a right answer, both false a wrong one. A mixed pair returns further down
  // and leaves verdicts, faces and points alone.
  if (status && answer) {
    if (IsOwn(playerId)) {
      // The button to mark is found from the word in the event, not from the local press. A word
      // that is neither yes nor no leaves both faces as they are.
      if (IsYesWord(option))
        SetFace(yesBtnImage, correctAnswerBtnSprite);
      else if (IsNoWord(option))
        SetFace(noBtnImage, correctAnswerBtnSprite);
      slot = &ownVerdict_, text = yes_or_no_text::Correct(OwnFirstName());
      a.OnSetPlayerCurrentGameRoundPointsValue.Publish(correctCount);
      a.OnSetPlayerTotalGameplayPointsValue.Publish(points);
      // Needs no null check, since IsOwn is true only when the user data is there.
      StaticData::userDataStaticObject->TotalGameplayPoints = points;
      SetAnswerButtonsInteractable(false);
      a.OnInitiateHapticFeedback.Publish();
    } else if (!StaticData::isPlayingWithBot) {
      if (IsPartner(playerId)) {
        slot = &opponentVerdict_, text = yes_or_no_text::Correct(PartnerFirstName());
        a.OnSetMatchedPartnerCurrentGameRoundPointsValue.Publish(correctCount);
        a.OnSetMatchedPartnerTotalGameplayPointsValue.Publish(points);
        StaticData::matchedPartnerStaticObject->TotalGameplayPoints = points;
      }
    } else if (data["botAnswer"].Bool()) {
      // The bot is told by `botAnswer` instead of by `playerId`. Its points go out on the matched
      // partner's actions, while the total is stored in the bot's own record.
      slot = &opponentVerdict_, text = yes_or_no_text::Correct(BotName());
      a.OnSetMatchedPartnerCurrentGameRoundPointsValue.Publish(correctCount);
      a.OnSetMatchedPartnerTotalGameplayPointsValue.Publish(points);
      if (StaticData::botPlayerStaticObject)
        StaticData::botPlayerStaticObject->botGamePoints = points;
    }
  } else if (!status && !answer) {
    if (IsOwn(playerId)) {
      if (IsYesWord(option))
        SetFace(yesBtnImage, incorrectAnswerBtnSprite);
      else if (IsNoWord(option))
        SetFace(noBtnImage, incorrectAnswerBtnSprite);
      // A wrong answer publishes no points, so the point displays keep their last values.
      slot = &ownVerdict_, text = yes_or_no_text::Wrong(OwnFirstName());
      SetAnswerButtonsInteractable(false);
      a.OnInitiateHapticFeedback.Publish();
    } else if (StaticData::isPlayingWithBot) {
      // Against the bot, a wrong answer that is not the own one is taken as the bot's, without
      // reading `botAnswer`.
      slot = &opponentVerdict_, text = yes_or_no_text::Wrong(BotName());
    } else if (IsPartner(playerId)) {
      slot = &opponentVerdict_, text = yes_or_no_text::Wrong(PartnerFirstName());
    }
  } else {
    return;
  }
  const bool correct = status && answer;
  if (slot) *slot = Verdict{text, correct, true};
  // Three cases. With a slot filled, the lines are drawn from the stored verdicts, each in its own
  // colour. With no slot but a verdict known from before, the first line keeps its text and takes
  // this event's colour: a stored right verdict followed by a wrong answer from an unknown id
  // turns red. With nothing known, there is no stored text to draw, so the label is tinted and
  // shown with whatever it holds.
  if (slot || ownVerdict_.known || opponentVerdict_.known) {
    ShowVerdicts(slot ? std::nullopt : std::optional<bool>(correct));
  } else {
    PaintVerdict(receivedAnswerResponseTxt, receivedAnswerResponseMarkImage, correct);
    Show(receivedAnswerResponseObject, true);
  }
}

void YesOrNoGameplaySectionHandler::ManageBothPlayerIncorrectAnswer(const SocketArgs& args) {
  Trace("-> ManageBothPlayerIncorrectAnswer");
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  if (!data["status"].Bool()) return;
  // Written first because ShowVerdict below gets its text by reading this label back through
  // ReceivedAnswerResponse.
  SetText(receivedAnswerResponseTxt,
          yes_or_no_text::BothWrong(correctAnswerOfCurrentQuestion_ENG,
                                    correctAnswerOfCurrentQuestion_HINDI));
  // No flag records the own answer, so it is inferred from the faces, which only an own answer
  // event or this handler changes from the default. This works only while the default sprite
  // differs from the correct and incorrect ones. With either image unset the result is false and
  // no button is marked.
  const bool ownDidNotAnswer = yesBtnImage && noBtnImage &&
                               yesBtnImage->GetSprite() == defaultAnswerBtnSprite &&
                               noBtnImage->GetSprite() == defaultAnswerBtnSprite;
  if (ownDidNotAnswer) {
    // Marks the button opposite the right answer: if the answer is Yes, the No button gets the
    // incorrect face. The English word decides, whatever language is on screen.
    if (IsYesWord(correctAnswerOfCurrentQuestion_ENG))
      SetFace(noBtnImage, incorrectAnswerBtnSprite);
    else if (IsNoWord(correctAnswerOfCurrentQuestion_ENG))
      SetFace(yesBtnImage, incorrectAnswerBtnSprite);
    ActionManager::Get().OnInitiateHapticFeedback.Publish();
  }
  SetAnswerButtonsInteractable(false);
  ShowVerdict(ReceivedAnswerResponse(), false);
  ShowComment();
}

// Time running out ends the answering without giving a verdict: the buttons lock and the comment
// opens, while the verdict lines stay as they are.
void YesOrNoGameplaySectionHandler::ManageCurrentQuestionTimerOver() {
  Trace("-> ManageCurrentQuestionTimerOver");
  SetAnswerButtonsInteractable(false);
  ShowComment();
}

// [SECTION] Pause and Next Question

void YesOrNoGameplaySectionHandler::ManageShowingDelayProirNewQuestion(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  // Writes over the question counter, which returns with the first Next Question timer event or
  // with the next question.
  SetText(countOfCurrentQuestionText,
          yes_or_no_text::PauseCountdown(data["delayBetweenTwoQuestionTimer"].Int()));
}

void YesOrNoGameplaySectionHandler::ManageNextQuestionBtnTimer(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  // Only the first timer event of the phase enters here, as later ones find the button already
  // shown. That also keeps them from enabling the button again after
  // ManageWaitingResponseNextQuestionBtn has locked it.
  if (!Shown(nextQuestionButtonObject)) {
    Show(answerButtonsObject, false);
    if (nextQuestionButton) nextQuestionButton->SetInteractable(true);
    Show(nextQuestionButtonObject, true);
    Show(receivedAnswerResponseObject, false);
    // The pause is over: its countdown would stand at its last second, its number under the
    // reminder when that opens; the count of questions goes back in its place.
    SetText(countOfCurrentQuestionText,
            yes_or_no_text::Counter(currentQuestionNo, totalQuestionsInYesNoGame));
  }
  SetText(currentQuestionYesOrNoText, yes_or_no_text::PressNextQuestion());
  // The check for an open reminder keeps repeated events at zero from asking for it again.
  if (data["timerForNextQuestionBTNTimer"].Int() == 0 && !ReminderOpen()) {
    Trace("opening the reminder");
    ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::NextQuestionClickReminderPanel);
  }
}

void YesOrNoGameplaySectionHandler::OnNextQuestionButtonClick() {
  Trace("-> OnNextQuestionButtonClick");
  // Stays pressable: the server's waiting event is what ends the phase for this player.
  NetworkActionManager::Get().OnNextQuestionBtnPress.Publish();
}

void YesOrNoGameplaySectionHandler::ManageWaitingResponseNextQuestionBtn(const SocketArgs& args) {
  Trace("-> ManageWaitingResponseNextQuestionBtn");
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  // Locked before the checks below, so the button goes dead even against the bot, where no waiting
  // text follows.
  if (nextQuestionButton) nextQuestionButton->SetInteractable(false);
  if (StaticData::isPlayingWithBot || !data["status"].Bool()) return;
  SetText(currentQuestionYesOrNoText, yes_or_no_text::WaitingFor(PartnerFirstName()));
}

}  // namespace vg
