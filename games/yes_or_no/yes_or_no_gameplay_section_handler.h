#pragma once
// YesOrNoGameplaySectionHandler: the Yes-or-No quiz section of the gameplay panel. The server runs
// the quiz; the section shows each question, the verdicts of both players (only the own answer is
// marked on the buttons), the pause before the next question and the Next Question phase, and
// reports two presses: an answer and Next Question.
//
// Each handler runs whenever its event arrives: the server decides the order of the phases.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/socketio/socket_args.h"
#include "platform/ui/sprite.h"

namespace vg {

class Button;
class GameObject;
class Image;
class Label;
struct YesOrNoQuestion;

class YesOrNoGameplaySectionHandler : public Component {
 public:
  // Component settings, assigned by the layout.
  bool isLogsEnable = false;
  GameObject* yesOrNoGameplayObject = nullptr;  // deactivated with the section, never activated
  Label* currentQuestionYesOrNoText = nullptr;  // the question, later the Next Question prompts
  Label* countOfCurrentQuestionText = nullptr;  // the counter, during the pause its countdown
  Sprite defaultAnswerBtnSprite;
  Sprite correctAnswerBtnSprite;
  Sprite incorrectAnswerBtnSprite;
  Image* yesBtnImage = nullptr;
  Image* noBtnImage = nullptr;
  Button* yesAnswerBtn = nullptr;
  Button* noAnswerBtn = nullptr;
  Label* yesBtnTxt = nullptr;
  Label* noBtnTxt = nullptr;
  GameObject* receivedAnswerResponseObject = nullptr;
  Label* receivedAnswerResponseTxt = nullptr;  // the verdict line, green or red
  // Beside the verdict line: the right or the wrong mark, which tells it by shape as well.
  Image* receivedAnswerResponseMarkImage = nullptr;
  Sprite correctVerdictMarkSprite;
  Sprite incorrectVerdictMarkSprite;
  // Under it once both verdicts of a question are known: the opponent's, in its own colour and
  // with its own mark.
  GameObject* opponentVerdictObject = nullptr;
  Label* opponentVerdictTxt = nullptr;
  Image* opponentVerdictMarkImage = nullptr;
  GameObject* commentOnQuestionObject = nullptr;
  Label* commentOnQuestionTxt = nullptr;
  GameObject* answerButtonsObject = nullptr;
  GameObject* nextQuestionButtonObject = nullptr;
  Button* nextQuestionButton = nullptr;
  Label* nextQuestionBtnTxt = nullptr;  // its caption, in the own language

  // State.
  std::int32_t totalQuestionsInYesNoGame = 0;
  std::int32_t currentQuestionNo = 0;
  std::string correctAnswerOfCurrentQuestion_ENG;
  std::string correctAnswerOfCurrentQuestion_HINDI;

  // The verdict line and the comment, read and written directly.
  std::string ReceivedAnswerResponse() const;
  void SetReceivedAnswerResponse(const std::string& text);
  std::string CommentOnThePresentQuestion() const;
  void SetCommentOnThePresentQuestion(const std::string& text);

  // Hub handlers.
  void ManageNewYesOrNoQuestions(const SocketArgs& args);
  void ManageSelectedAnswerResponse(const SocketArgs& args);
  void ManageBothPlayerIncorrectAnswer(const SocketArgs& args);
  void ManageShowingDelayProirNewQuestion(const SocketArgs& args);
  void ManageNextQuestionBtnTimer(const SocketArgs& args);
  void ManageWaitingResponseNextQuestionBtn(const SocketArgs& args);
  void ManageCurrentQuestionTimerOver();

  // Buttons: Yes passes true, No false.
  void OnAnswerBtnClick(bool isAnswerYes);
  void OnNextQuestionButtonClick();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetQuestionDataInUI(const YesOrNoQuestion& question);
  void SetHindiFontOnTextComponent();
  void SetAnswerButtonsInteractable(bool on);
  void ShowVerdict(const std::string& text, bool correct);
  void ShowVerdicts(std::optional<bool> tintCorrect = std::nullopt);
  void HideVerdict();
  void PaintVerdict(Label* text, Image* mark, bool correct);
  void ShowComment();
  void HideComment();
  void SetText(Label* label, const std::string& text);
  void Trace(const std::string& what) const;

  // This question's verdicts: the own one comes first on the verdict line, whenever it arrives,
  // and the opponent's follows it on its own line.
  struct Verdict {
    std::string text;
    bool correct = false;
    bool known = false;
  };
  Verdict ownVerdict_;
  Verdict opponentVerdict_;
};

}  // namespace vg
