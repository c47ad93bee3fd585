// The layout of one question: its pictures in a row, and its answer as boxes and jumbled letter
// buttons in one or two rows, one word gap between words.
#include <algorithm>

#include "core/action_manager.h"
#include "core/constants.h"
#include "games/emoji/emoji_answer.h"
#include "games/emoji/emoji_game_answer_guess_letter_handler.h"
#include "games/emoji/emoji_game_input_answer_letter_handler.h"
#include "games/emoji/emoji_gameplay_section_handler.h"
#include "games/emoji/emoji_letter_components.h"
#include "net/api_calling.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"

namespace vg {
namespace {

// The most pictures the row holds at a size that still reads (the row scales down to fit them);
// a question brings one to three, and any past these are left out with a warning.
constexpr std::size_t MAX_PICTURES = 8;

// Passes over children already marked as destroyed, so a second call does not destroy them twice.
void DestroyChildren(GameObject* parent) {
  if (!parent) return;
  for (std::size_t i = 0; i < parent->ChildCount(); ++i)
    if (!parent->Child(i).IsDestroyed()) parent->GetScene().Destroy(parent->Child(i));
}

bool IsWebAddress(const std::string& address) {
  return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

}  // namespace

// [SECTION] Question, pictures and layout

void EmojiGameplaySectionHandler::SetEmojiGameUIForNewQuestion() {
  // The hints are refilled for each question, not carried over from the last one.
  SetEmojiGameNoOfBalanceHintsInt(emojiTotalNoOfHints);
  SetPlainPrompt();
  correctAnswerOfCurrentQuestion.clear();
  correctAnswerLengthCurrentQuestion = 0;
  indexOfLastAnswerLetterBtnClicked = 0;
  // Both flags must fall before the new board is built: a frozen board gives no letters back to
  // its buttons, and either flag blocks the hint.
  boardFrozen_ = false;
  answeredRight_ = false;
  Show(emojiGameQuestionCountIndicatorObject, true);
  Show(emojiGameNextQuestionTimerIndicatorObject, false);
  Show(waitForOpponentPlayerToAnswerObject, false);
  DestroyChildren(emojiImagesHolderContainer);
  DestroyChildren(gameAnswerInputAndGuessButtonsLettersContainers);
  // The lists point at components inside the rows just destroyed, so they are emptied in the same
  // step, before anything can walk them again.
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
  // The board has been reset by now, so a message without a true status leaves it empty, and the
  // progress slider and currentQuestion keep their old values.
  if (!data["status"].Bool()) return;
  const std::int32_t current = data["currentQuestion"].Int();
  totalEmojiQuestionCount = data["totalQuestion"].Int();
  auto& a = ActionManager::Get();
  a.OnSetGameRoundProgressSliderValue.Publish(current);
  a.OnSetGameRoundProgressSliderMaxvalue.Publish(totalEmojiQuestionCount);

  const JsonNode question = data["question"];
  // Starts from a blank question so that no picture path or answer of the last one stays behind.
  currentQuestion = EmojiGameplayQuestion{};
  currentQuestion.Question_ID = question["id"].Long();
  currentQuestion.CurrentEmojiQuestionNo = current;
  currentQuestion.TotalEmojiQuestionsInRound = totalEmojiQuestionCount;
  const JsonNode images = question["image"];
  if (images.Count() == 0 || !images.IsArray())
    log::Warn(LOG_NAME, "question " + std::to_string(currentQuestion.Question_ID) +
                            " comes without pictures");
  if (images.Count() > MAX_PICTURES)
    log::Warn(LOG_NAME, "question " + std::to_string(currentQuestion.Question_ID) + " has " +
                            std::to_string(images.Count()) + " pictures; the first " +
                            std::to_string(MAX_PICTURES) + " show, as many as the row holds");
  std::vector<std::string> addresses;
  // The IsArray test keeps a non-array node with a count from being read by index. With 10
  // pictures the indexes 0 to 7 are taken.
  for (std::size_t i = 0; images.IsArray() && i < std::min(images.Count(), MAX_PICTURES); ++i) {
    const std::string path = images[i].Text();
    std::string address = NetworkConstants::PROFILE_PIC_BASE_URL + path;
    currentQuestion.EmojisImagesPathList.push_back(address);
    // The path is tested on its own because the base address alone could pass as a web address.
    // The full address is already in currentQuestion at this point, usable or not.
    if (path.empty() || !IsWebAddress(address)) {
      log::Warn(LOG_NAME, "picture " + std::to_string(i + 1) + " has no web address (\"" + address +
                              "\"); a placeholder stands in");
      // The empty entry is kept in the list, so the placeholder takes this picture's place and the
      // others keep their order.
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
  // Started before the answer is judged, since an unplayable question still shows its pictures.
  // The id is kept so that the next question can stop the routine.
  pictures_ = StartRoutine(LoadAndSetEmojiImagesForQuestion(std::move(addresses)));
  if (!answer) {
    // Nothing to spell: the pictures show, the board stays empty, the player waits for the next
    // question or leaves.
    log::Warn(LOG_NAME, "question " + std::to_string(currentQuestion.Question_ID) +
                            " cannot be played: its answer has " + why);
    SetHintButtonInteractable(false);
    return;
  }
  ManageGenerateInputFieldAndGuessAnswerLetterBtns(*answer);
}

// Loads the pictures strictly one after another, which keeps them in the question's order because
// AddPicture appends. A slow one holds up those behind it: three that never arrive take three
// times pictureTimeoutSeconds. The addresses come by value, so the routine owns them after its
// caller has returned.
Routine EmojiGameplaySectionHandler::LoadAndSetEmojiImagesForQuestion(
    std::vector<std::string> addresses) {
  // done with a null texture means the download failed; done still false at the deadline means it
  // is late.
  struct Download {
    bool done = false;
    TextureRef texture;
  };
  for (const std::string& address : addresses) {
    if (address.empty()) {
      AddPicture(emojiPicturePlaceholderTexture);
      continue;
    }
    // Shared with both callbacks, because they may run after this routine has stopped waiting. A
    // late texture then lands in this record and is dropped, and the picture row does not change.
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
    // The deadline is set anew for each picture, in scene time, so one late picture does not
    // shorten the wait for the next.
    const double deadline = GetScene().Time() + pictureTimeoutSeconds;
    auto arrivedOrLate = [this, download, deadline] {
      return download->done || GetScene().Time() >= deadline;
    };
    co_await WaitUntil{arrivedOrLate};
    if (!download->texture)
      log::Warn(LOG_NAME, "no picture from " + address + (download->done ? "" : " in time") +
                              "; a placeholder stands in");
    AddPicture(download->texture ? download->texture : emojiPicturePlaceholderTexture);
  }
}

// Called once the texture is known, so a picture object joins the row already complete and its
// loading indicator can be hidden at once.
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
  // The container doubles as the go-ahead: one template without a build function clears it, and
  // the single test below then covers every missing piece. Nothing has been made by then, so no
  // half-built board is left.
  GameObject* container = gameAnswerInputAndGuessButtonsLettersContainers;
  for (const Template* t :
       {&gameplayInputAnswerLettersRowTemplateHandlerObject,
        &gameplayGuessAnswerLettersRowTemplateHandlerObject,
        &emojiGameInputAnswerLetterHandlerTemplate, &emojiGameAnswerGuessLetterHandlerTemplate,
        &emojiGameInputSpaceAnswerLetterHandlerTemplate})
    if (!t->build) container = nullptr;
  if (!container) {
    log::Warn(LOG_NAME, "the letter rows are not set up; no boxes are made");
    return;
  }
  Scene& scene = GetScene();
  const std::vector<AnswerCell> cells = AnswerCells(answer);
  // Read below with the same position p as cells, so both must have the same length. Buttons take
  // their block number from p, so a jumbled letter has to stay within its own word to be found
  // there.
  const std::vector<AnswerCell> jumbled = JumbledCells(cells);
  // Counts letters only, adding 1 or 0 per cell. The cells I T ' S, a gap, O K are 7 in number but
  // give 5, which is what a full entry is measured against.
  correctAnswerLengthCurrentQuestion = 0;
  for (const AnswerCell& cell : cells)
    correctAnswerLengthCurrentQuestion += cell.kind == AnswerCell::Kind::Letter;
  const std::size_t length = cells.size();
  // At least 1, even if the setting is zero or negative, as a negative number would turn huge in
  // the unsigned type.
  const std::size_t perRow = std::size_t(std::max(1, maxNoOfLetterInputsPerRow));
  // Two rows are the limit; the second takes whatever is left, even beyond perRow.
  const int rows = length > perRow ? 2 : 1;

  // Falls back to the row object itself when the handler or its inner container is missing, so the
  // cells always have a parent.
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

  // Words are numbered from 1 and letters from 0, and neither starts over in the second row. The
  // letter index is also used as a position in the list of boxes.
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
        // The length of the next word, with its punctuation but without the gap.
        const std::size_t w = next - (p + 1);
        // Raised before the row may break, so a word that opens the second row already has its own
        // number.
        ++block;
        // The gap at p and the next word would end at position p + w, and the last position of a
        // row is perRow - 1. With perRow 10 and words of 5, 3 and 3 letters, the gap at 5 gives 8
        // and stays; the gap at 9 gives 12, so the row ends and start becomes 10.
        if (p + w >= perRow && r != rows) {
          start = p + 1;
          rowBroken = true;
          break;
        }
        ++p;
        continue;
      }
      // Punctuation takes no index and leaves the block as it is, so the letters on both sides of
      // an apostrophe belong to one word.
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
        // The box gets the letter of the answer, the button below the jumbled one from the same
        // position.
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
    // Without a break the first row has taken every cell, as with a single word longer than
    // perRow. The second row must then start at the end, or it would repeat them.
    if (!rowBroken) start = length;
  }
  Show(waitForOpponentPlayerToAnswerObject, false);
  // Done last, when all boxes are in the list, so the first letter pressed finds a box selected.
  if (!spawnedEmojiTextInputAnsLettersTemplateList.empty())
    spawnedEmojiTextInputAnsLettersTemplateList.front()->OnEmojiTextInputUIClicked();
}

}  // namespace vg
