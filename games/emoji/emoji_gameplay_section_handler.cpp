#include "games/emoji/emoji_gameplay_section_handler.h"

#include <algorithm>

#include "core/action_manager.h"
#include "core/constants.h"
#include "core/network_action_manager.h"
#include "core/players.h"
#include "core/static_data.h"
#include "games/emoji/emoji_answer.h"
#include "games/emoji/emoji_game_answer_guess_letter_handler.h"
#include "games/emoji/emoji_game_input_answer_letter_handler.h"
#include "games/emoji/emoji_letter_components.h"
#include "net/api_calling.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/scene/random.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "screens/localized.h"

namespace vg {
namespace {

const LocalizedText PLAIN_PROMPT{"Guess the emoji name", "इमोजी का नाम अनुमान लगाएं"};
const LocalizedText RIGHT_ENTRY{"Congratulations! You guessed correctly.",
                                "बधाई हो! आपने सही अनुमान लगाया।"};
const LocalizedText WRONG_ENTRY{"Incorrect guess, try again...", "गलत अनुमान, पुन: प्रयास करें..."};
const LocalizedText HINT_CAPTION{"Hint", "संकेत"};

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color RED{1, 0, 0, 1};

constexpr const char* WHERE = "EmojiGameplaySectionHandler";

// The most pictures the row holds at a size that still reads (the row scales down to fit them);
// a question brings one to three, and any past these are left out with a warning.
constexpr std::size_t MAX_PICTURES = 8;

void Show(GameObject* o, bool on) {
  if (o && o->ActiveSelf() != on) o->SetActive(on);
}

void DestroyChildren(GameObject* parent) {
  if (!parent) return;
  for (std::size_t i = 0; i < parent->ChildCount(); ++i)
    if (!parent->Child(i).IsDestroyed()) parent->GetScene().Destroy(parent->Child(i));
}

bool IsWebAddress(const std::string& address) {
  return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

// The words around an opponent's name, in both languages.
std::string OpponentFirstText(const std::string& name) {
  return OwnLanguageIsHindi() ? name + " ने सही इमोजी का अनुमान लगाया।"
                              : name + " made the right emoji guess.";
}
std::string WaitingForOpponentText(const std::string& name) {
  return OwnLanguageIsHindi() ? name + " के इमोजी का अनुमान लगाने की प्रतीक्षा कर रहे हैं।"
                              : "Waiting for " + name + " to guess the Emoji.";
}
std::string OpponentSecondText(const std::string& name) {
  return OwnLanguageIsHindi() ? name + " ने सही अनुमान लगाया।" : name + " guessed correctly.";
}

}  // namespace

void EmojiGameplaySectionHandler::Trace(const std::string& what) const {
  log::TraceIf(isLogsEnable, WHERE, what);
}

// [SECTION] Text properties

void EmojiGameplaySectionHandler::SetEmojiGameNoOfBalanceHintsInt(std::int32_t value) {
  emojiGameNoOfBalanceHintsInt = value;
  if (emojiGameNoOfBalanceHintsTxt) emojiGameNoOfBalanceHintsTxt->SetText(std::to_string(value));
  SetHintButtonInteractable(value > 0);
}

void EmojiGameplaySectionHandler::SetEmojiQuestionCountIndicatorString(const std::string& value) {
  const std::string total = std::to_string(totalEmojiQuestionCount);
  SetScreenText(
      emojiQuestionCountIndicatorTxt,
      OwnLanguageIsHindi() ? "प्रश्न: " + value + "/" + total : "Question: " + value + "/" + total,
      OwnLanguage());
}

void EmojiGameplaySectionHandler::SetEmojiGameNextMatchTimerIndicatorString(
    const std::string& value) {
  SetScreenText(
      emojiGameNextMatchTimerIndicatorTxt,
      OwnLanguageIsHindi() ? "अगला प्रश्न शुरू होगा " + value : "Next Question begins in " + value,
      OwnLanguage());
}

void EmojiGameplaySectionHandler::SetShowWaitingForOpponentTxtString(const std::string& value) {
  SetScreenText(showWaitingForOpponentTxt, value, OwnLanguage());
}

void EmojiGameplaySectionHandler::SetHintButtonInteractable(bool on) {
  if (emojiGameHintButton) emojiGameHintButton->SetInteractable(on);
}

void EmojiGameplaySectionHandler::SetPrompt(const std::string& text, Color color) {
  if (!emojiGameplayGuessTitleTxt) return;
  emojiGameplayGuessTitleTxt->SetText(text);
  emojiGameplayGuessTitleTxt->SetColor(color);
}

void EmojiGameplaySectionHandler::SetPlainPrompt() {
  SetPrompt(Pick(PLAIN_PROMPT), WHITE);
}

// [SECTION] Activation

void EmojiGameplaySectionHandler::Awake() {
  SetHindiFontOnTextComponent();
}

void EmojiGameplaySectionHandler::SetHindiFontOnTextComponent() {
  if (hindiFontSet_) return;
  hindiFontSet_ = true;
  // The caption's font covers both scripts, so it is the same in both languages.
  UseHindiFont({emojiHintBtnTitleTxt});
  if (emojiHintBtnTitleTxt) emojiHintBtnTitleTxt->SetText(Pick(HINT_CAPTION));
}

void EmojiGameplaySectionHandler::OnEnable() {
  auto& a = ActionManager::Get();
  auto& n = NetworkActionManager::Get();
  Subscribe<&EmojiGameplaySectionHandler::SetNewQuestionForGuessEmoji>(
      n.OnEmojiReceiveNewQuestionGuessEmoji);
  Subscribe<&EmojiGameplaySectionHandler::ManageAnswerReceivedResponseForGuessEmoji>(
      n.OnEmojiReceiveEnteredAnswerResponse);
  Subscribe<&EmojiGameplaySectionHandler::ManageDelayBetweenQuestionEmojiGame>(
      n.OnEmojiGameReceiveDelayBtwQuestion);
  Subscribe<&EmojiGameplaySectionHandler::GetInputStringFromGuessAnswerLetterBtnClickInBlock>(
      a.OnEmojiGameplayGuessAnsLetterBtnClick);
  Subscribe<&EmojiGameplaySectionHandler::ManageEnableOfSelectedEmojiAnswerInputField>(
      a.OnSetEmojiAnswerTextInpuAsSelected);
  Subscribe<&EmojiGameplaySectionHandler::ManageCurrentQuestionTimerOver>(
      a.OnCurrentQuestionOrTurnTimerOver);
  Subscribe<&EmojiGameplaySectionHandler::ManageEnableAnswerGuessBtnInteractabilityInBlock>(
      a.OnEnableAnswerGuessBtnOfSelectedTextInput);
  if (StaticData::nextGameToBePlayed == EnumGameplay::Emoji) {
    Show(emojiGameHintBtnObject, true);
    emojiTotalNoOfHints = Constants::EMOJI_TOTAL_NO_OF_HINTS;
    SetEmojiGameNoOfBalanceHintsInt(emojiTotalNoOfHints);
  }
}

void EmojiGameplaySectionHandler::OnDisable() {
  indexOfLastAnswerLetterBtnClicked = 0;
  Show(emojiGameHintBtnObject, false);
  // The routines end with the component; their ids are stale from here on.
  pictures_ = 0;
  notices_.clear();
}

// [SECTION] Question, pictures and layout

void EmojiGameplaySectionHandler::SetEmojiGameUIForNewQuestion() {
  SetEmojiGameNoOfBalanceHintsInt(emojiTotalNoOfHints);
  SetPlainPrompt();
  correctAnswerOfCurrentQuestion.clear();
  correctAnswerLengthCurrentQuestion = 0;
  indexOfLastAnswerLetterBtnClicked = 0;
  boardFrozen_ = false;
  answeredRight_ = false;
  Show(emojiGameQuestionCountIndicatorObject, true);
  Show(emojiGameNextQuestionTimerIndicatorObject, false);
  Show(waitForOpponentPlayerToAnswerObject, false);
  DestroyChildren(emojiImagesHolderContainer);
  DestroyChildren(gameAnswerInputAndGuessButtonsLettersContainers);
  spawnedEmojiTextInputAnsLettersTemplateList.clear();
  spawnedEmojiGuessAnswerLetterButtonTemplateList.clear();
}

void EmojiGameplaySectionHandler::SetNewQuestionForGuessEmoji(const SocketArgs& args) {
  Trace("-> SetNewQuestionForGuessEmoji");
  // The last question's pictures and notices must not land on, or reset, this one.
  StopNotices();
  if (pictures_) StopRoutine(pictures_);
  pictures_ = 0;
  SetEmojiGameUIForNewQuestion();

  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  if (!data["status"].Bool()) return;
  const std::int32_t current = data["currentQuestion"].Int();
  totalEmojiQuestionCount = data["totalQuestion"].Int();
  auto& a = ActionManager::Get();
  a.OnSetGameRoundProgressSliderValue.Publish(current);
  a.OnSetGameRoundProgressSliderMaxvalue.Publish(totalEmojiQuestionCount);

  const JsonNode question = data["question"];
  currentQuestion = EmojiGameplayQuestion{};
  currentQuestion.Question_ID = question["id"].Long();
  currentQuestion.CurrentEmojiQuestionNo = current;
  currentQuestion.TotalEmojiQuestionsInRound = totalEmojiQuestionCount;
  const JsonNode images = question["image"];
  if (images.Count() == 0 || !images.IsArray())
    log::Warn(WHERE, "question " + std::to_string(currentQuestion.Question_ID) +
                         " comes without pictures");
  if (images.Count() > MAX_PICTURES)
    log::Warn(WHERE, "question " + std::to_string(currentQuestion.Question_ID) + " has " +
                         std::to_string(images.Count()) + " pictures; the first " +
                         std::to_string(MAX_PICTURES) + " show, as many as the row holds");
  std::vector<std::string> addresses;
  for (std::size_t i = 0; images.IsArray() && i < std::min(images.Count(), MAX_PICTURES); ++i) {
    const std::string path = images[i].Text();
    std::string address = NetworkConstants::PROFILE_PIC_BASE_URL + path;
    currentQuestion.EmojisImagesPathList.push_back(address);
    if (path.empty() || !IsWebAddress(address)) {
      log::Warn(WHERE, "picture " + std::to_string(i + 1) + " has no web address (\"" + address +
                           "\"); a placeholder stands in");
      address.clear();
    }
    addresses.push_back(std::move(address));
  }

  std::string why;
  const std::optional<std::string> answer = ReadEmojiAnswer(question["answer"].Text(), &why);
  if (answer) {
    correctAnswerOfCurrentQuestion = *answer;
    currentQuestion.CorrectAnswer = *answer;
  }
  SetEmojiQuestionCountIndicatorString(std::to_string(current));
  pictures_ = StartRoutine(LoadAndSetEmojiImagesForQuestion(std::move(addresses)));
  if (!answer) {
    // Nothing to spell: the pictures show, the board stays empty, the player waits for the next
    // question or leaves.
    log::Warn(WHERE, "question " + std::to_string(currentQuestion.Question_ID) +
                         " cannot be played: its answer has " + why);
    SetHintButtonInteractable(false);
    return;
  }
  ManageGenerateInputFieldAndGuessAnswerLetterBtns(*answer);
}

Routine EmojiGameplaySectionHandler::LoadAndSetEmojiImagesForQuestion(
    std::vector<std::string> addresses) {
  struct Download {
    bool done = false;
    TextureRef texture;
  };
  for (const std::string& address : addresses) {
    if (address.empty()) {
      AddPicture(emojiPicturePlaceholderTexture);
      continue;
    }
    auto download = std::make_shared<Download>();
    ImageFromURL images(WebRequests::Of(GetScene()).Client());
    images.isLogsEnable = isLogsEnable;
    StartRoutine(images.GetTextureFromImageURL(
        address,
        [download](TextureRef t) {
          download->texture = std::move(t);
          download->done = true;
        },
        [download] { download->done = true; }));
    const double deadline = GetScene().Time() + pictureTimeoutSeconds;
    auto arrivedOrLate = [this, download, deadline] {
      return download->done || GetScene().Time() >= deadline;
    };
    co_await WaitUntil{arrivedOrLate};
    if (!download->texture)
      log::Warn(WHERE, "no picture from " + address + (download->done ? "" : " in time") +
                           "; a placeholder stands in");
    AddPicture(download->texture ? download->texture : emojiPicturePlaceholderTexture);
  }
}

void EmojiGameplaySectionHandler::AddPicture(const TextureRef& texture) {
  if (!emojiImagesHolderContainer || !emojiImageQuestionTemplateHandler.build) return;
  GameObject& o =
      GetScene().Instantiate(emojiImageQuestionTemplateHandler, *emojiImagesHolderContainer);
  auto* picture = o.GetComponent<EmojiImageQuestionTemplateHandler>();
  if (!picture) return;
  picture->SetEmojiRawImageTexture(texture);
  Show(picture->EmojiQuestionLoadingObject(), false);
}

void EmojiGameplaySectionHandler::ManageGenerateInputFieldAndGuessAnswerLetterBtns(
    const std::string& answer) {
  Trace("-> ManageGenerateInputFieldAndGuessAnswerLetterBtns " + answer);
  GameObject* container = gameAnswerInputAndGuessButtonsLettersContainers;
  for (const Template* t :
       {&gameplayInputAnswerLettersRowTemplateHandlerObject,
        &gameplayGuessAnswerLettersRowTemplateHandlerObject,
        &emojiGameInputAnswerLetterHandlerTemplate, &emojiGameAnswerGuessLetterHandlerTemplate,
        &emojiGameInputSpaceAnswerLetterHandlerTemplate})
    if (!t->build) container = nullptr;
  if (!container) {
    log::Warn(WHERE, "the letter rows are not set up; no boxes are made");
    return;
  }
  Scene& scene = GetScene();
  const std::vector<AnswerCell> cells = AnswerCells(answer);
  const std::vector<AnswerCell> jumbled = JumbledCells(cells);
  correctAnswerLengthCurrentQuestion = 0;
  for (const AnswerCell& cell : cells)
    correctAnswerLengthCurrentQuestion += cell.kind == AnswerCell::Kind::Letter;
  const std::size_t length = cells.size();
  const std::size_t perRow = std::size_t(std::max(1, maxNoOfLetterInputsPerRow));
  const int rows = length > perRow ? 2 : 1;

  auto rowParent = [&](const Template& t, bool boxes) -> GameObject& {
    GameObject& row = scene.Instantiate(t, *container);
    GameObject* inner = nullptr;
    if (boxes) {
      if (auto* h = row.GetComponent<EmojiInputAnswerLetterRowTemplateHandler>())
        inner = h->GuessInputAnswerLettersContainerTransform();
    } else if (auto* h = row.GetComponent<EmojiGuessAnswerLetterRowTemplateHandler>()) {
      inner = h->GuessAnswerWordContainerTransform();
    }
    return inner ? *inner : row;
  };
  // A gap in both rows; in the row of boxes it shows punctuation of the answer, if any.
  auto addGap = [&](GameObject& boxRow, GameObject& buttonRow, const std::string& shown) {
    GameObject& gap = scene.Instantiate(emojiGameInputSpaceAnswerLetterHandlerTemplate, boxRow);
    if (auto* h = gap.GetComponent<EmojiGameInputSpaceAnswerLetterHandler>())
      h->SetFixedCharacter(shown);
    scene.Instantiate(emojiGameInputSpaceAnswerLetterHandlerTemplate, buttonRow);
  };

  std::int32_t block = 1, index = 0;
  std::size_t start = 0;
  for (int r = 1; r <= rows; ++r) {
    GameObject& boxRow = rowParent(gameplayInputAnswerLettersRowTemplateHandlerObject, true);
    GameObject& buttonRow = rowParent(gameplayGuessAnswerLettersRowTemplateHandlerObject, false);
    std::size_t p = start;
    bool rowBroken = false;
    while (p < length) {
      const AnswerCell& cell = cells[p];
      if (cell.kind == AnswerCell::Kind::Gap) {
        addGap(boxRow, buttonRow, "");
        std::size_t next = p + 1;
        while (next < length && cells[next].kind != AnswerCell::Kind::Gap) ++next;
        const std::size_t w = next - (p + 1);
        ++block;
        if (p + w >= perRow && r != rows) {
          start = p + 1;
          rowBroken = true;
          break;
        }
        ++p;
        continue;
      }
      if (cell.kind == AnswerCell::Kind::Fixed) {
        addGap(boxRow, buttonRow, cell.text);
        ++p;
        continue;
      }
      auto* box = scene.Instantiate(emojiGameInputAnswerLetterHandlerTemplate, boxRow)
                      .GetComponent<EmojiGameInputAnswerLetterHandler>();
      auto* button = scene.Instantiate(emojiGameAnswerGuessLetterHandlerTemplate, buttonRow)
                         .GetComponent<EmojiGameAnswerGuessLetterHandler>();
      if (box) {
        box->SetSpawnedTextInputIndexInt(index);
        box->SetSpawnedTextInputBlockNoInt(block);
        box->SetCorrectLetterForThisTextInputFieldString(cell.text);
        spawnedEmojiTextInputAnsLettersTemplateList.push_back(box);
      }
      if (button) {
        button->SetSpawnedGuessAnswerBtnIndexInt(index);
        button->SetSpawnedGuessAnswerBtnBlockNoInt(block);
        button->SetGuessAnswerLetterBtnTxtString(jumbled[p].text);
        spawnedEmojiGuessAnswerLetterButtonTemplateList.push_back(button);
      }
      ++index;
      ++p;
    }
    if (!rowBroken) start = length;
  }
  Show(waitForOpponentPlayerToAnswerObject, false);
  if (!spawnedEmojiTextInputAnsLettersTemplateList.empty())
    spawnedEmojiTextInputAnsLettersTemplateList.front()->OnEmojiTextInputUIClicked();
}

// [SECTION] Entry, notices and hints

void EmojiGameplaySectionHandler::GetInputStringFromGuessAnswerLetterBtnClickInBlock(
    std::int32_t indexOfAnswerLetterBtnClicked, std::int32_t guessAnsBtnClickedBlockNo,
    const std::string& stringToInput) {
  Trace("-> GetInputStringFromGuessAnswerLetterBtnClickInBlock " + stringToInput);
  indexOfLastAnswerLetterBtnClicked = indexOfAnswerLetterBtnClicked;
  EmojiGameInputAnswerLetterHandler* target = nullptr;
  for (auto* box : spawnedEmojiTextInputAnsLettersTemplateList)
    if (box->SpawnedTextInputBlockNoInt() == guessAnsBtnClickedBlockNo &&
        box->IsThisInputFieldSelected() && !box->LetterEnteredIsCorrect()) {
      target = box;
      break;
    }
  if (!target) {
    for (auto* box : spawnedEmojiTextInputAnsLettersTemplateList)
      if (box->SpawnedTextInputBlockNoInt() == guessAnsBtnClickedBlockNo &&
          box->EmojiInputAnswerTextString().empty()) {
        target = box;
        target->OnEmojiAnswerTextInputSelected();
        break;
      }
  }
  if (!target) {
    // No box of the word can take it; the letter stays on its button rather than being lost.
    for (auto* button : spawnedEmojiGuessAnswerLetterButtonTemplateList)
      if (button->SpawnedGuessAnswerBtnIndexInt() == indexOfAnswerLetterBtnClicked && !boardFrozen_)
        button->SetGuessAnswerLetterButtonInteractability(true);
    CheckOrMoveSelection(0);
    return;
  }
  // A letter the box showed goes back to its button, so no letter is ever lost.
  const std::string replaced = target->EmojiInputAnswerTextString();
  target->SetEmojiInputAnswerTextString(stringToInput);
  if (!replaced.empty())
    ManageEnableAnswerGuessBtnInteractabilityInBlock(guessAnsBtnClickedBlockNo, replaced);
  if (stringToInput == target->CorrectLetterForThisTextInputFieldString()) {
    ActionManager::Get().SetCorrectGuessAnswerBtnClickedInEmojiGame.Publish(
        indexOfAnswerLetterBtnClicked);
    target->SetLetterEnteredIsCorrect(true);
    target->SetButtonInteractable(false);
  }
  CheckOrMoveSelection(target->SpawnedTextInputIndexInt());
}

std::string EmojiGameplaySectionHandler::EnteredLetters(std::int32_t* count) const {
  std::string joined;
  std::int32_t n = 0;
  for (const auto* box : spawnedEmojiTextInputAnsLettersTemplateList) {
    const std::string letter = box->EmojiInputAnswerTextString();
    if (letter.empty()) continue;
    ++n;
    joined += letter;
  }
  *count = n;
  return joined;
}

void EmojiGameplaySectionHandler::CheckOrMoveSelection(std::int32_t targetIndex) {
  std::int32_t filled = 0;
  const std::string entry = EnteredLetters(&filled);
  if (correctAnswerLengthCurrentQuestion > 0 && filled == correctAnswerLengthCurrentQuestion)
    ManageCheckInputAnswerIfCorrect(entry);
  else
    ManageUpdateAnswerTextInputSelection(targetIndex);
}

void EmojiGameplaySectionHandler::ManageUpdateAnswerTextInputSelection(
    std::int32_t theIndexOfTextInputLastEntered) {
  const auto& boxes = spawnedEmojiTextInputAnsLettersTemplateList;
  const std::size_t n = boxes.size();
  const std::size_t t = std::size_t(std::max(0, theIndexOfTextInputLastEntered));
  if (t >= n) return;
  auto selectFirstFreeFrom = [&](std::size_t from) {
    for (std::size_t j = from; j < n; ++j)
      if (boxes[j]->IsFree()) {
        boxes[j]->OnEmojiTextInputUIClicked();
        return true;
      }
    return false;
  };
  const bool moreOfThisWord = t + 1 < n && boxes[t + 1]->SpawnedTextInputBlockNoInt() ==
                                               boxes[t]->SpawnedTextInputBlockNoInt();
  if (moreOfThisWord && selectFirstFreeFrom(t + 1)) return;
  selectFirstFreeFrom(0);
}

void EmojiGameplaySectionHandler::ManageEnableOfSelectedEmojiAnswerInputField(
    std::int32_t indexOfInputFieldSelected) {
  for (auto* box : spawnedEmojiTextInputAnsLettersTemplateList)
    box->SetIsThisInputFieldSelected(box->SpawnedTextInputIndexInt() == indexOfInputFieldSelected);
}

EmojiGameAnswerGuessLetterHandler* EmojiGameplaySectionHandler::FindButton(
    std::int32_t block, const std::string& letter, bool interactable) const {
  for (auto* button : spawnedEmojiGuessAnswerLetterButtonTemplateList)
    if (button->SpawnedGuessAnswerBtnBlockNoInt() == block &&
        button->GuessAnswerLetterBtnTxtString() == letter &&
        button->GuessAnswerLetterButtonInteractability() == interactable &&
        !button->ClickedToEnterLetterForCorrectTextInput())
      return button;
  return nullptr;
}

void EmojiGameplaySectionHandler::ManageEnableAnswerGuessBtnInteractabilityInBlock(
    std::int32_t blockNoOfInputSelected, const std::string& letterToEnableAnswerGuessBtn) {
  if (boardFrozen_) return;
  if (auto* button = FindButton(blockNoOfInputSelected, letterToEnableAnswerGuessBtn, false))
    button->SetGuessAnswerLetterButtonInteractability(true);
}

void EmojiGameplaySectionHandler::ManageCheckInputAnswerIfCorrect(
    const std::string& answerEnteredInTextInput) {
  Trace("-> ManageCheckInputAnswerIfCorrect " + answerEnteredInTextInput);
  auto& a = ActionManager::Get();
  if (answerEnteredInTextInput == AnswerLetters(correctAnswerOfCurrentQuestion)) {
    // A notice still running would take the congratulation off the prompt.
    StopNotices();
    answeredRight_ = true;
    for (auto* button : spawnedEmojiGuessAnswerLetterButtonTemplateList)
      button->SetGuessAnswerLetterButtonInteractability(false);
    for (auto* box : spawnedEmojiTextInputAnsLettersTemplateList) box->SetButtonInteractable(false);
    SetPrompt(Pick(RIGHT_ENTRY), GREEN);
    a.OnManageEnteredAnswerTextImageAnimation.Publish(true, true);
    NetworkActionManager::Get().OnCheckingInputAnswerEmojiGame.Publish(
        correctAnswerOfCurrentQuestion);
    if (emojiGameNoOfBalanceHintsInt > 0) SetHintButtonInteractable(false);
  } else {
    StartNotice(true);
  }
  a.OnInitiateHapticFeedback.Publish();
}

void EmojiGameplaySectionHandler::StartNotice(bool showIncorrectGuessText) {
  // Ended routines stay listed until the next question; stopping an ended one does nothing.
  notices_.push_back(StartRoutine(HandleTextChangeToShowIncorrectAnswer(showIncorrectGuessText)));
}

void EmojiGameplaySectionHandler::StopNotices() {
  for (RoutineId id : notices_) StopRoutine(id);
  notices_.clear();
}

Routine EmojiGameplaySectionHandler::HandleTextChangeToShowIncorrectAnswer(
    bool showIncorrectGuessText) {
  auto& a = ActionManager::Get();
  if (showIncorrectGuessText) {
    SetPrompt(Pick(WRONG_ENTRY), RED);
    a.OnManageEnteredAnswerTextImageAnimation.Publish(false, true);
  } else {
    SetPrompt(OpponentFirstText(OpponentName()), GREEN);
  }
  co_await WaitSeconds{noticeSeconds};
  a.OnManageEnteredAnswerTextImageAnimation.Publish(false, false);
  SetPlainPrompt();
  if (!showIncorrectGuessText) co_return;
  auto& boxes = spawnedEmojiTextInputAnsLettersTemplateList;
  for (auto* box : boxes) {
    if (Animator* animator = box->AnswerInputImageAnimator()) animator->SetEnabled(false);
    if (!box->LetterEnteredIsCorrect() && !box->IsRevealed() &&
        !box->EmojiInputAnswerTextString().empty())
      box->SetEmojiInputAnswerTextString("");
    box->SetIsThisInputFieldSelected(false);
  }
  // Once the question time is over the board stays as it froze: nothing selected or pressable.
  if (boardFrozen_) co_return;
  const auto firstFree =
      std::find_if(boxes.begin(), boxes.end(), [](auto* b) { return b->IsFree(); });
  if (firstFree != boxes.end()) (*firstFree)->SetIsThisInputFieldSelected(true);
  for (auto* button : spawnedEmojiGuessAnswerLetterButtonTemplateList)
    if (!button->ClickedToEnterLetterForCorrectTextInput())
      button->SetGuessAnswerLetterButtonInteractability(true);
}

void EmojiGameplaySectionHandler::SelectFirstLetterlessBox() {
  for (auto* box : spawnedEmojiTextInputAnsLettersTemplateList)
    if (box->EmojiInputAnswerTextString().empty()) {
      box->OnEmojiAnswerTextInputSelected();
      return;
    }
}

void EmojiGameplaySectionHandler::OnEmojiHintButtonClick() {
  Trace("-> OnEmojiHintButtonClick");
  if (emojiGameNoOfBalanceHintsInt <= 0 || boardFrozen_ || answeredRight_) return;
  SetEmojiGameNoOfBalanceHintsInt(emojiGameNoOfBalanceHintsInt - 1);
  ManageHintToInputCorrectInputInText();
}

void EmojiGameplaySectionHandler::ManageHintToInputCorrectInputInText() {
  auto& boxes = spawnedEmojiTextInputAnsLettersTemplateList;
  const std::int32_t length = correctAnswerLengthCurrentQuestion;
  if (boxes.empty() || std::int32_t(boxes.size()) != length) return;
  std::int32_t filled = 0;
  EnteredLetters(&filled);
  const std::int32_t empty = length - filled;
  const std::int32_t toPlace =
      length > lengthOfAnswerForOneLetterHint ? std::min(empty, 2) : (empty > 0 ? 1 : 0);
  std::vector<EmojiGameInputAnswerLetterHandler*> chosen;
  while (std::int32_t(chosen.size()) < toPlace) {
    EmojiGameInputAnswerLetterHandler* box = boxes[std::size_t(Random::Range(0, length))];
    if (box->EmojiInputAnswerTextString().empty() &&
        std::find(chosen.begin(), chosen.end(), box) == chosen.end())
      chosen.push_back(box);
  }
  bool selectionTaken = false;
  for (auto* b : chosen) {
    const std::string letter = b->CorrectLetterForThisTextInputFieldString();
    const std::int32_t block = b->SpawnedTextInputBlockNoInt();
    // The letter may sit in a wrong box of the word: it moves to the hinted box.
    for (auto* other : boxes)
      if (other->SpawnedTextInputBlockNoInt() == block && !other->LetterEnteredIsCorrect() &&
          other->EmojiInputAnswerTextString() == letter) {
        other->SetEmojiInputAnswerTextString("");
        ManageEnableAnswerGuessBtnInteractabilityInBlock(block, letter);
        break;
      }
    selectionTaken = selectionTaken || b->IsThisInputFieldSelected();
    b->SetEmojiInputAnswerTextString(letter);
    b->SetLetterEnteredIsCorrect(true);
    b->SetButtonInteractable(false);
    if (auto* button = FindButton(block, letter, true)) {
      button->SetGuessAnswerLetterButtonInteractability(false);
      button->SetClickedToEnterLetterForCorrectTextInput(true);
    }
  }
  std::int32_t count = 0;
  const std::string entry = EnteredLetters(&count);
  if (count == length)
    ManageCheckInputAnswerIfCorrect(entry);
  else if (selectionTaken)
    SelectFirstLetterlessBox();
}

void EmojiGameplaySectionHandler::ManageCurrentQuestionTimerOver() {
  Trace("-> ManageCurrentQuestionTimerOver");
  boardFrozen_ = true;
  for (auto* button : spawnedEmojiGuessAnswerLetterButtonTemplateList)
    button->SetGuessAnswerLetterButtonInteractability(false);
  // The player sees the answer they were looking for, on the boxes.
  for (auto* box : spawnedEmojiTextInputAnsLettersTemplateList) {
    box->SetIsThisInputFieldSelected(false);
    box->SetButtonInteractable(false);
    box->RevealCorrectLetter();
  }
  if (emojiGameNoOfBalanceHintsInt > 0) SetHintButtonInteractable(false);
}

// [SECTION] Answer events and the pause

void EmojiGameplaySectionHandler::ManageAnswerReceivedResponseForGuessEmoji(
    const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  if (!data["status"].Bool()) return;
  Trace("-> ManageAnswerReceivedResponseForGuessEmoji");
  const std::string id = data["playerId"].Text();
  const std::int64_t correct = data["correctAnswerCount"].Long();
  const std::int64_t points = data["gamePoints"].Long();
  const std::int32_t order = data["playerEmojiAnswerCount"].Int();
  auto& a = ActionManager::Get();
  UserDataObject* own = StaticData::userDataStaticObject;
  if (own && id == own->User_Id) {
    own->CorrectAnswerCount = correct;
    a.OnSetPlayerCurrentGameRoundPointsValue.Publish(correct);
    a.OnSetPlayerTotalGameplayPointsValue.Publish(points);
    if (order == 1) {
      SetShowWaitingForOpponentTxtString(WaitingForOpponentText(OpponentName()));
      Show(waitForOpponentPlayerToAnswerObject, true);
    }
    return;
  }
  if (StaticData::isPlayingWithBot) {
    if (StaticData::botPlayerStaticObject)
      StaticData::botPlayerStaticObject->botCorrectAnswerCount = correct;
  } else if (PartnerDataObject* partner = StaticData::matchedPartnerStaticObject;
             partner && id == partner->User_Id) {
    partner->CorrectAnswerCount = correct;
  }
  a.OnSetMatchedPartnerCurrentGameRoundPointsValue.Publish(correct);
  a.OnSetMatchedPartnerTotalGameplayPointsValue.Publish(points);
  if (order == 1) {
    StartNotice(false);
  } else if (order == 2) {
    SetShowWaitingForOpponentTxtString(OpponentSecondText(OpponentName()));
    Show(waitForOpponentPlayerToAnswerObject, true);
  }
}

void EmojiGameplaySectionHandler::ManageDelayBetweenQuestionEmojiGame(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  SetEmojiGameNextMatchTimerIndicatorString(
      std::to_string(data["delayBetweenTwoEmojiQuestionTimer"].Int()));
  Show(emojiGameQuestionCountIndicatorObject, false);
  Show(emojiGameNextQuestionTimerIndicatorObject, true);
}

}  // namespace vg
