#pragma once
// EmojiGameplaySectionHandler: the Glyphara section of the gameplay panel. Each question brings a
// row of pictures and an answer; the section lays out one box per letter and one jumbled letter
// button per letter, in one or two rows, and plays the question: letters into boxes (locked green
// when right), boxes giving their letters back, the check of a full entry, hints, the answer
// events of both players, the pause before the next question and the end of the question time.
//
// [SECTION] Settings and state
// [SECTION] Text properties
// [SECTION] Hub handlers and presses
// [SECTION] Question, pictures and layout   emoji_question_layout.cpp
// [SECTION] Entry, notices and hints        emoji_question_play.cpp
// The section's words are in emoji_texts.h.
#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/socketio/socket_args.h"

namespace vg {

class Button;
class EmojiGameAnswerGuessLetterHandler;
class EmojiGameInputAnswerLetterHandler;
class Label;

class EmojiGameplaySectionHandler : public Component {
 public:
  // [SECTION] Settings and state
  bool isLogsEnable = false;
  Label* emojiHintBtnTitleTxt = nullptr;
  GameObject* emojiGameHintBtnObject = nullptr;
  Button* emojiGameHintButton = nullptr;
  Label* emojiGameNoOfBalanceHintsTxt = nullptr;
  std::int32_t lengthOfAnswerForOneLetterHint = 10;
  GameObject* emojiGameQuestionCountIndicatorObject = nullptr;
  Label* emojiQuestionCountIndicatorTxt = nullptr;
  GameObject* emojiGameNextQuestionTimerIndicatorObject = nullptr;
  Label* emojiGameNextMatchTimerIndicatorTxt = nullptr;
  Label* emojiGameplayGuessTitleTxt = nullptr;
  GameObject* waitForOpponentPlayerToAnswerObject = nullptr;
  Label* showWaitingForOpponentTxt = nullptr;
  GameObject* emojiImagesHolderContainer = nullptr;
  Template emojiImageQuestionTemplateHandler;  // one picture: an EmojiImageQuestionTemplateHandler
  GameObject* gameAnswerInputAndGuessButtonsLettersContainers = nullptr;
  Template gameplayInputAnswerLettersRowTemplateHandlerObject;  // EmojiInputAnswerLetterRow...
  Template gameplayGuessAnswerLettersRowTemplateHandlerObject;  // EmojiGuessAnswerLetterRow...
  Template emojiGameInputAnswerLetterHandlerTemplate;           // a box
  Template emojiGameAnswerGuessLetterHandlerTemplate;           // a button
  Template emojiGameInputSpaceAnswerLetterHandlerTemplate;      // a word gap
  std::int32_t maxNoOfLetterInputsPerRow = 12;
  // Shown in place of a picture that cannot be had: a failed or unusable address, or one that has
  // not arrived after pictureTimeoutSeconds.
  TextureRef emojiPicturePlaceholderTexture;
  float pictureTimeoutSeconds = 10;
  // How long a wrong entry, or the opponent's first right answer, holds the prompt.
  float noticeSeconds = 3;

  std::int32_t emojiTotalNoOfHints = 0;
  std::int32_t emojiGameNoOfBalanceHintsInt = 0;
  std::int32_t totalEmojiQuestionCount = 0;
  std::string correctAnswerOfCurrentQuestion;
  std::int32_t correctAnswerLengthCurrentQuestion = 0;
  std::int32_t indexOfLastAnswerLetterBtnClicked = 0;
  std::vector<EmojiGameInputAnswerLetterHandler*> spawnedEmojiTextInputAnsLettersTemplateList;
  std::vector<EmojiGameAnswerGuessLetterHandler*> spawnedEmojiGuessAnswerLetterButtonTemplateList;
  EmojiGameplayQuestion currentQuestion;

  // [SECTION] Text properties
  std::int32_t EmojiGameNoOfBalanceHintsInt() const { return emojiGameNoOfBalanceHintsInt; }
  void SetEmojiGameNoOfBalanceHintsInt(std::int32_t value);
  void SetEmojiQuestionCountIndicatorString(const std::string& value);
  void SetEmojiGameNextMatchTimerIndicatorString(const std::string& value);
  void SetShowWaitingForOpponentTxtString(const std::string& value);

  // [SECTION] Hub handlers and presses
  void SetNewQuestionForGuessEmoji(const SocketArgs& args);
  void ManageAnswerReceivedResponseForGuessEmoji(const SocketArgs& args);
  void ManageDelayBetweenQuestionEmojiGame(const SocketArgs& args);
  void GetInputStringFromGuessAnswerLetterBtnClickInBlock(
      std::int32_t indexOfAnswerLetterBtnClicked, std::int32_t guessAnsBtnClickedBlockNo,
      const std::string& stringToInput);
  void ManageEnableOfSelectedEmojiAnswerInputField(std::int32_t indexOfInputFieldSelected);
  void ManageCurrentQuestionTimerOver();
  void ManageEnableAnswerGuessBtnInteractabilityInBlock(
      std::int32_t blockNoOfInputSelected, const std::string& letterToEnableAnswerGuessBtn);
  void OnEmojiHintButtonClick();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // [SECTION] Question, pictures and layout
  void SetEmojiGameUIForNewQuestion();
  Routine LoadAndSetEmojiImagesForQuestion(std::vector<std::string> addresses);
  void AddPicture(const TextureRef& texture);
  void ManageGenerateInputFieldAndGuessAnswerLetterBtns(const std::string& answer);
  void SetHindiFontOnTextComponent();
  void SetPlainPrompt();
  void SetPrompt(const std::string& text, Color color);

  // [SECTION] Entry, notices and hints
  void ManageUpdateAnswerTextInputSelection(std::int32_t theIndexOfTextInputLastEntered);
  void ManageCheckInputAnswerIfCorrect(const std::string& answerEnteredInTextInput);
  Routine HandleTextChangeToShowIncorrectAnswer(bool showIncorrectGuessText);
  void StartNotice(bool showIncorrectGuessText);
  void StopNotices();
  void ManageHintToInputCorrectInputInText();
  // The boxes that show a letter, and their letters joined in order.
  std::string EnteredLetters(std::int32_t* count) const;
  void CheckOrMoveSelection(std::int32_t targetIndex);
  void SelectFirstLetterlessBox();
  EmojiGameAnswerGuessLetterHandler* FindButton(std::int32_t block, const std::string& letter,
                                                bool interactable) const;
  void SetHintButtonInteractable(bool on);
  void Trace(const std::string& what) const;

  static constexpr const char* LOG_NAME = "EmojiGameplaySectionHandler";

  RoutineId pictures_ = 0;
  std::vector<RoutineId> notices_;
  bool hindiFontSet_ = false;
  bool boardFrozen_ = false;    // the question time is over
  bool answeredRight_ = false;  // the own entry was right
};

}  // namespace vg
