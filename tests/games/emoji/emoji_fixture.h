/*
 * Drives the emoji section on the scene and reads its state back in short forms that are easy to
 * compare. StartRound comes first, since it starts the player, sets the partner and shows the
 * section. Question then sends a question and runs a frame, after which Boxes and Buttons give the
 * new board. Press, PressBox and EnterRight act on that board, Entry, Locks and SelectedBox
 * describe it, and SentNamed returns what reached the server.
 */
#pragma once
// The whole scene with the Glyphara section shown in the gameplay panel and a partner to play
// against. Tests send the server's question and answer events and press letters by their letter.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "games/emoji/emoji_game_answer_guess_letter_handler.h"
#include "games/emoji/emoji_game_input_answer_letter_handler.h"
#include "games/emoji/emoji_gameplay_section_handler.h"
#include "platform/scene/random.h"
#include "platform/ui/image.h"
#include "tests/support/scene_fixture.h"

namespace vg::testing {

namespace emoji {
// The paths below append to ones defined above them, so a parent has to stay ahead of its
// children.
inline const std::string SECTION = "GamePlayPanel/EmojiGameplaySection";
inline const std::string PROMPT = SECTION + "/emojiGameplayGuessTitleTxt";
inline const std::string COUNTER_OBJECT = SECTION + "/emojiGameQuestionCountIndicatorObject";
inline const std::string COUNTER = COUNTER_OBJECT + "/emojiQuestionCountIndicatorTxt";
inline const std::string NEXT_OBJECT = SECTION + "/emojiGameNextQuestionTimerIndicatorObject";
inline const std::string NEXT = NEXT_OBJECT + "/emojiGameNextMatchTimerIndicatorTxt";
inline const std::string WAITING_OBJECT = SECTION + "/waitForOpponentPlayerToAnswerObject";
inline const std::string WAITING = WAITING_OBJECT + "/showWaitingForOpponentTxt";
inline const std::string PICTURES = SECTION + "/emojiImagesHolderContainer";
inline const std::string LETTERS = SECTION + "/gameAnswerInputAndGuessButtonsLettersContainers";
inline const std::string HINT_OBJECT = SECTION + "/emojiGameHintBtnObject";
inline const std::string HINT = HINT_OBJECT + "/emojiGameHintButton";
inline const std::string HINTS_LEFT = HINT + "/HintsLeftBadge/emojiGameNoOfBalanceHintsTxt";
inline const std::string HINT_CAPTION = HINT + "/emojiHintBtnTitleTxt";
inline const char* QUESTION_EVENT = "newQuestionForGuessTheEmojiGameAction";
inline const char* ANSWER_EVENT = "emojiAnswerAction";
}  // namespace emoji

using Box = EmojiGameInputAnswerLetterHandler;
using LetterButton = EmojiGameAnswerGuessLetterHandler;

struct EmojiFixture : SceneFixture {
  // Into the round: the own player (English or Hindi), partner Rohan, the section shown.
  void StartRound(bool hindi = false) {
    if (hindi)
      StartAsHindiPlayer();
    else
      StartAsEnglishPlayer();
    // Held by reference, so the fields land in the game's own object rather than in a copy.
    PartnerDataObject& partner = Game().matchingPartnerDataObject;
    partner.User_Id = "u2";
    partner.FirstName_ENG = "Rohan";
    partner.FirstName_HINDI = "रोहन";
    // Set before the panel event goes out, so that its listeners find the game already chosen.
    StaticData::nextGameToBePlayed = EnumGameplay::Emoji;
    ActionManager::Get().OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::GamePlayPanel);
    Get(emoji::SECTION).SetActive(true);
    Frames(1);
  }

  EmojiGameplaySectionHandler& Section() {
    return *Get(emoji::SECTION).GetComponent<EmojiGameplaySectionHandler>();
  }
  // Refers to the handler's own list, not a copy, so its content changes when the next question
  // replaces the board.
  const std::vector<Box*>& Boxes() { return Section().spawnedEmojiTextInputAnsLettersTemplateList; }
  const std::vector<LetterButton*>& Buttons() {
    return Section().spawnedEmojiGuessAnswerLetterButtonTemplateList;
  }

  // Images are paths without the base address, which Question puts in front when it registers
  // them. The numbers feed the counter: current 2 with the default total shows as 2/5.
  static nlohmann::json QuestionJson(const std::string& answer,
                                     std::vector<std::string> images = {"emoji/1f431.png"},
                                     int current = 1, int total = 5) {
    return {{"status", true},
            {"currentQuestion", current},
            {"totalQuestion", total},
            {"question", {{"id", 501}, {"image", images}, {"answer", answer}}}};
  }
  // A question whose pictures are at hand.
  void Question(const std::string& answer, std::vector<std::string> images = {"emoji/1f431.png"},
                int current = 1) {
    // Only paths without a route get a picture, so a route the test prepared beforehand, such as
    // one with status 404 or one that never answers, is kept.
    for (const auto& image : images)
      if (!web->routes.count("http://pictures.test/" + image))
        web->AddPicture("http://pictures.test/" + image, 32, 32);
    Event(emoji::QUESTION_EVENT, QuestionJson(answer, images, current).dump());
    // One frame is enough for the letters, but pictures load one after the other, so tests that
    // look at several run more frames.
    Frames(1);
  }
  // Pass "u2" as the player for the partner that StartRound sets up; order is sent as
  // playerEmojiAnswerCount.
  void Answered(const std::string& playerId, int order, int correct = 1, int points = 10) {
    Event(emoji::ANSWER_EVENT, nlohmann::json{{"status", true},
                                              {"playerId", playerId},
                                              {"correctAnswerCount", correct},
                                              {"gamePoints", points},
                                              {"playerEmojiAnswerCount", order}}
                                   .dump());
    Frames(1);
  }

  // Presses the first pressable button of the word that shows the letter; false when none does.
  bool Press(char letter, int block = 0) {
    // Blocks count from 1, so 0 can stand for any word. Used buttons are skipped as no longer
    // pressable: in BUTTER a second Press('T') takes the second T. The letter is a single char, so
    // one of several bytes, such as É, cannot be asked for.
    for (LetterButton* b : Buttons())
      if (b->GuessAnswerLetterBtnTxtString() == std::string(1, letter) &&
          (block == 0 || b->SpawnedGuessAnswerBtnBlockNoInt() == block) &&
          b->GuessAnswerLetterButtonInteractability())
        return b->GuessAnswerLetterButton()->Press();
    return false;
  }
  // The index is not checked and has to be below the number of boxes.
  bool PressBox(std::size_t index) {
    return Boxes()[index]->EmojiInputAnswerInputFieldBtn()->Press();
  }
  // The boxes' letters in order, '_' for a box without one.
  std::string Entry() {
    // BUTTER with only its first T in place reads "__T___". Position and box agree only while each
    // letter takes one byte.
    std::string s;
    for (Box* b : Boxes()) {
      const std::string l = b->EmojiInputAnswerTextString();
      s += l.empty() ? "_" : l;
    }
    return s;
  }
  // Per box: 'G' locked green, '.' otherwise.
  std::string Locks() {
    // BUTTER with B and the second T locked reads "G.G...".
    std::string s;
    for (Box* b : Boxes()) s += b->LetterEnteredIsCorrect() ? 'G' : '.';
    return s;
  }
  int SelectedBox() {
    // Stays -1 when no box is selected. The loop runs on after a hit so that a second selected box
    // is reported as a failure.
    int found = -1;
    for (Box* b : Boxes())
      if (b->IsThisInputFieldSelected()) {
        if (found >= 0) ADD_FAILURE() << "more than one box selected";
        found = b->SpawnedTextInputIndexInt();
      }
    return found;
  }
  bool Pressable(char letter) {
    for (LetterButton* b : Buttons())
      if (b->GuessAnswerLetterBtnTxtString() == std::string(1, letter) &&
          b->GuessAnswerLetterButtonInteractability())
        return true;
    return false;
  }
  // Looks at the clicked flag, not at whether the button can be pressed; with a letter on several
  // buttons, one marked button is enough.
  bool Marked(char letter) {
    for (LetterButton* b : Buttons())
      if (b->GuessAnswerLetterBtnTxtString() == std::string(1, letter) &&
          b->ClickedToEnterLetterForCorrectTextInput())
        return true;
    return false;
  }
  bool HintPressable() {
    // A missing Button component counts as not pressable, and so does a hint that is interactable
    // but not shown.
    const Button* b = Get(emoji::HINT).GetComponent<Button>();
    return b && b->Interactable() && Shown(emoji::HINT);
  }
  Color PromptColor() { return LabelAt(emoji::PROMPT).GetColor(); }
  // Fills every box of the answer (letters only) from `from` on with its right letter.
  void EnterRight(const std::string& answer, std::size_t from = 0, std::size_t count = 99) {
    // Gaps have no box, so dropping the blanks lines letters up with boxes: BIG CAT becomes
    // BIGCAT, and index 3 is the C. Punctuation is not dropped, so the answer has to be plain
    // upper-case letters and blanks.
    std::string letters;
    for (char c : answer)
      if (c != ' ') letters += c;
    // From 2 with count 1 fills box 2 alone; the default count is beyond the 32 places an answer
    // may have.
    for (std::size_t i = from; i < letters.size() && i < from + count; ++i) {
      // Selecting the box first directs the letter to it, and passing its block takes the button
      // from the same word, which matters when two words share a letter.
      Boxes()[i]->OnEmojiTextInputUIClicked();
      EXPECT_TRUE(Press(letters[i], Boxes()[i]->SpawnedTextInputBlockNoInt())) << letters[i];
    }
  }
  std::vector<nlohmann::json> SentNamed(const std::string& event) const {
    std::vector<nlohmann::json> out;
    // Collects over all connections the server holds, in list order. Only texts of the named event
    // are parsed, and one that is not JSON would throw.
    for (const auto& c : server.connections)
      for (const auto& s : c->sent)
        if (s.event == event) out.push_back(nlohmann::json::parse(s.text));
    return out;
  }
};

// Exact comparison without tolerance, so it suits colours that are set outright, not ones still
// being blended.
inline bool SameColor(Color a, Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
inline const Color GREEN{0, 1, 0, 1};
inline const Color RED{1, 0, 0, 1};
inline const Color WHITE{1, 1, 1, 1};

}  // namespace vg::testing
