// A new question on the real scene: the reset, the rows of boxes and buttons with their words and
// gaps, the jumble, the pictures in order, and the counter and pause.
#include <gmock/gmock.h>

#include <algorithm>

#include "games/emoji/emoji_letter_components.h"
#include "platform/ui/canvas_walk.h"
#include "tests/games/emoji/emoji_fixture.h"

namespace vg::testing {
namespace {

using EmojiLayoutTest = EmojiFixture;

// The live children of an object, in order.
std::vector<GameObject*> Children(GameObject& o) {
  std::vector<GameObject*> out;
  for (std::size_t i = 0; i < o.ChildCount(); ++i)
    if (!o.Child(i).IsDestroyed()) out.push_back(&o.Child(i));
  return out;
}

// A row as text: a box by its right letter, a button by its letter, a gap as a blank.
std::string RowText(GameObject& row) {
  std::string s;
  for (GameObject* c : Children(row)) {
    if (auto* box = c->GetComponent<Box>())
      s += box->CorrectLetterForThisTextInputFieldString();
    else if (auto* button = c->GetComponent<LetterButton>())
      s += button->GuessAnswerLetterBtnTxtString();
    else if (c->GetComponent<EmojiGameInputSpaceAnswerLetterHandler>())
      s += ' ';
    else
      s += '?';
  }
  return s;
}

struct LayoutCase {
  const char* answer;
  std::vector<std::string> boxRows;  // each box row, gaps as blanks
  const char* blocks;                // the block of every box, as digits
};

struct EmojiLayoutCaseTest : EmojiFixture, ::testing::WithParamInterface<LayoutCase> {};

TEST_P(EmojiLayoutCaseTest, BoxesAndButtonsGoInRowsByWord) {
  const LayoutCase& c = GetParam();
  StartRound();
  Question(c.answer);
  Frames(2);
  const std::vector<GameObject*> rows = Children(Get(emoji::LETTERS));
  ASSERT_EQ(rows.size(), 2 * c.boxRows.size()) << "a box row and a button row for each row";
  std::string blocks;
  for (Box* b : Boxes()) blocks += char('0' + b->SpawnedTextInputBlockNoInt());
  EXPECT_EQ(blocks, c.blocks);
  for (std::size_t r = 0; r < c.boxRows.size(); ++r) {
    EXPECT_EQ(RowText(*rows[2 * r]), c.boxRows[r]) << "box row " << r + 1;
    const std::string buttons = RowText(*rows[2 * r + 1]);
    // The buttons under a row hold the same words, each word's letters in another order.
    ASSERT_EQ(buttons.size(), c.boxRows[r].size()) << "button row " << r + 1;
    std::size_t start = 0;
    const std::string& word_row = c.boxRows[r];
    while (start < word_row.size()) {
      std::size_t end = word_row.find(' ', start);
      if (end == std::string::npos) end = word_row.size();
      std::string word = word_row.substr(start, end - start);
      std::string jumbled = buttons.substr(start, end - start);
      EXPECT_NE(jumbled, word);
      std::sort(word.begin(), word.end());
      std::sort(jumbled.begin(), jumbled.end());
      EXPECT_EQ(jumbled, word);
      if (end < word_row.size()) {
        EXPECT_EQ(buttons[end], ' ');
      }
      start = end + 1;
    }
    // Every row fits the section at full size.
    EXPECT_LE(ViewOf(*rows[2 * r]).canvasRect.w, 1040) << c.answer;
    EXPECT_EQ(rows[2 * r]->Rect().Scale().x, 1) << c.answer;
  }
  EXPECT_EQ(Section().correctAnswerLengthCurrentQuestion, int(std::string(c.blocks).size()));
  EXPECT_EQ(SelectedBox(), 0) << "the first box takes the first letter";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, EmojiLayoutCaseTest,
    ::testing::Values(
        // Mixed case is shown and compared upper-cased; 7 characters fit one row.
        LayoutCase{"Big Cat", {"BIG CAT"}, "111222"},
        // At the first blank the next word would end at position 12: a second row, which keeps
        // the rest; the blank stays as a gap at the end of the first.
        LayoutCase{"PEANUT BUTTER JELLY", {"PEANUT ", "BUTTER JELLY"}, "11111122222233333"},
        // One word over the row maximum stays whole in the first row; the second stays empty.
        LayoutCase{"CONGRATULATED", {"CONGRATULATED", ""}, "1111111111111"},
        LayoutCase{"MOON AND STARS", {"MOON AND ", "STARS"}, "111122233333"}),
    [](const auto& info) {
      std::string name = info.param.answer;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// Letters are whatever a word holds; punctuation stays in its place in the row of boxes, shown as
// it is, and the player places only the letters.
TEST_F(EmojiLayoutTest, AnyLettersPlayAndPunctuationStaysInPlace) {
  struct Case {
    const char* answer;
    std::vector<std::string> boxRow;  // the row of boxes: a box's letter, a fixed character, " "
    const char* blocks;
  };
  const Case cases[] = {
      {"don't", {"D", "O", "N", "'", "T"}, "1111"},
      {"Déjà vu", {"D", "É", "J", "À", " ", "V", "U"}, "111122"},
      {"7 Wonders", {"7", " ", "W", "O", "N", "D", "E", "R", "S"}, "12222222"},
      {"self-love", {"S", "E", "L", "F", "-", "L", "O", "V", "E"}, "11111111"},
      {"नमस्ते", {"न", "म", "स्", "ते"}, "1111"},
  };
  StartRound();
  int n = 0;
  for (const Case& c : cases) {
    Question(c.answer, {"emoji/1f431.png"}, ++n);
    Frames(2);
    const std::vector<GameObject*> rows = Children(Get(emoji::LETTERS));
    ASSERT_EQ(rows.size(), 2u) << c.answer;
    std::vector<std::string> boxRow, buttons;
    for (GameObject* o : Children(*rows[0])) {
      if (auto* box = o->GetComponent<Box>()) {
        boxRow.push_back(box->CorrectLetterForThisTextInputFieldString());
      } else {
        const Label* fixed = o->Find("fixedCharacterTxt")->GetComponent<Label>();
        boxRow.push_back(fixed->Text().empty() ? " " : fixed->Text());
      }
    }
    EXPECT_EQ(boxRow, c.boxRow) << c.answer;
    std::string blocks;
    for (Box* b : Boxes()) blocks += char('0' + b->SpawnedTextInputBlockNoInt());
    EXPECT_EQ(blocks, c.blocks) << c.answer;
    // A button for each letter, the same letters in each word, and the letters enter the answer.
    std::vector<std::string> letters, jumbled;
    for (Box* b : Boxes()) letters.push_back(b->CorrectLetterForThisTextInputFieldString());
    for (LetterButton* b : Buttons()) jumbled.push_back(b->GuessAnswerLetterBtnTxtString());
    std::sort(letters.begin(), letters.end());
    std::sort(jumbled.begin(), jumbled.end());
    EXPECT_EQ(jumbled, letters) << c.answer;
    for (Box* box : Boxes()) {
      box->OnEmojiTextInputUIClicked();
      for (LetterButton* b : Buttons())
        if (b->GuessAnswerLetterBtnTxtString() == box->CorrectLetterForThisTextInputFieldString() &&
            b->SpawnedGuessAnswerBtnBlockNoInt() == box->SpawnedTextInputBlockNoInt() &&
            b->GuessAnswerLetterButtonInteractability()) {
          b->GuessAnswerLetterButton()->Press();
          break;
        }
    }
    const auto sent = SentNamed("checkGuessTheEmojiGameAnswer");
    ASSERT_EQ(sent.size(), std::size_t(n)) << c.answer << " was entered right";
    EXPECT_EQ(sent.back()["answer"], Section().correctAnswerOfCurrentQuestion);
  }
}

// As many pictures as a question brings, up to what the row holds, scaled down together to fit.
TEST_F(EmojiLayoutTest, EveryPictureShowsInARowThatFitsTheSection) {
  StartRound();
  Question("CAT", std::vector<std::string>(6, "emoji/1f431.png"));
  Frames(20);
  GameObject& row = Get(emoji::PICTURES);
  ASSERT_EQ(Children(row).size(), 6u);
  const Rect section = ViewOf(Get(emoji::SECTION)).canvasRect;
  for (GameObject* picture : Children(row)) {
    const Rect r = ViewOf(*picture).canvasRect;
    EXPECT_GE(r.x, section.x) << "inside the section";
    EXPECT_LE(r.x + r.w, section.x + section.w);
    EXPECT_GT(r.w, 100) << "still a picture to read";
  }
}

TEST_F(EmojiLayoutTest, ANewQuestionReplacesTheLastOne) {
  StartRound();
  Question("RAINY DAY", {"emoji/1f327.png", "emoji/2614.png"});
  Frames(4);
  EXPECT_EQ(Children(Get(emoji::PICTURES)).size(), 2u);
  EXPECT_TRUE(Press('R', 1));
  Event("delayBetweenTwoEmojiQuestionAction", R"({"delayBetweenTwoEmojiQuestionTimer":3})");
  Frames(1);
  EXPECT_EQ(TextAt(emoji::NEXT), "Next Question begins in 3");
  EXPECT_TRUE(Shown(emoji::NEXT_OBJECT));
  EXPECT_FALSE(Shown(emoji::COUNTER_OBJECT));

  Question("TEA", {"emoji/1f375.png"}, 2);
  Frames(3);
  EXPECT_EQ(TextAt(emoji::COUNTER), "Question: 2/5");
  EXPECT_TRUE(Shown(emoji::COUNTER_OBJECT));
  EXPECT_FALSE(Shown(emoji::NEXT_OBJECT));
  EXPECT_EQ(Children(Get(emoji::PICTURES)).size(), 1u);
  EXPECT_EQ(Children(Get(emoji::LETTERS)).size(), 2u);
  EXPECT_EQ(Entry(), "___");
  EXPECT_EQ(Section().correctAnswerOfCurrentQuestion, "TEA");
  EXPECT_EQ(Section().currentQuestion.CurrentEmojiQuestionNo, 2);
  EXPECT_EQ(Section().currentQuestion.EmojisImagesPathList,
            std::vector<std::string>{"http://pictures.test/emoji/1f375.png"});
  EXPECT_EQ(TextAt(emoji::HINTS_LEFT), "3");

  // A question event with status false only resets: an empty board, the counter as it was.
  Event(emoji::QUESTION_EVENT, R"({"status":false,"currentQuestion":3})");
  Frames(2);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(Children(Get(emoji::LETTERS)).empty());
  EXPECT_TRUE(Children(Get(emoji::PICTURES)).empty());
  EXPECT_EQ(TextAt(emoji::COUNTER), "Question: 2/5");
}

TEST_F(EmojiLayoutTest, CounterAndHintShowInTheOwnLanguage) {
  StartRound(/*hindi=*/true);
  Question("BILLI");
  EXPECT_EQ(TextAt(emoji::COUNTER), "प्रश्न: 1/5");
  EXPECT_EQ(TextAt(emoji::PROMPT), "इमोजी का नाम अनुमान लगाएं");
  EXPECT_EQ(TextAt(emoji::HINT_CAPTION), "संकेत");
  Event("delayBetweenTwoEmojiQuestionAction", R"({"delayBetweenTwoEmojiQuestionTimer":2})");
  Frames(1);
  EXPECT_EQ(TextAt(emoji::NEXT), "अगला प्रश्न शुरू होगा 2");
}

// Pictures appear one by one in question order: the second is not even asked for before the first
// is in. One that fails, that is not in after the wait, or whose address is not a web address is
// shown as a placeholder, and the next one loads.
TEST_F(EmojiLayoutTest, PicturesAppearInOrderAndAFailedOneIsReplaced) {
  StartRound();
  web->AddPicture("http://pictures.test/emoji/a.png", 32, 32);
  web->routes["http://pictures.test/emoji/a.png"].neverAnswers = true;
  web->routes["http://pictures.test/emoji/c.png"].status = 404;
  web->AddPicture("http://pictures.test/emoji/d.png", 32, 32);
  web->routes["http://pictures.test/emoji/d.png"].neverAnswers = true;
  web->AddPicture("http://pictures.test/emoji/e.png", 32, 32);
  Question("CAT", {"emoji/a.png", "emoji/c.png", "emoji/d.png", "emoji/e.png"});
  Frames(5);
  auto pictureNames = [this] {
    std::vector<std::string> names;
    for (GameObject* p : Children(Get(emoji::PICTURES))) {
      auto* h = p->GetComponent<EmojiImageQuestionTemplateHandler>();
      names.push_back(h->EmojiRawImageTexture() ? h->EmojiRawImageTexture()->name : "none");
      EXPECT_FALSE(h->EmojiQuestionLoadingObject()->ActiveSelf());
    }
    return names;
  };
  auto requested = [this] {
    std::vector<std::string> urls;
    for (const auto& r : web->requests)
      if (r.url.find("/emoji/") != std::string::npos) urls.push_back(r.url);
    return urls;
  };
  EXPECT_TRUE(pictureNames().empty());
  EXPECT_EQ(requested().size(), 1u);
  EXPECT_EQ(Boxes().size(), 3u) << "the letters do not wait for the pictures";

  // The first arrives late; the failed second then becomes a placeholder at once.
  auto& late = *web->pending.at(0);
  late.texture = web->routes["http://pictures.test/emoji/a.png"].picture;
  late.result = WebResult::Success;
  Frames(8);
  EXPECT_THAT(pictureNames(),
              ::testing::ElementsAre("http://pictures.test/emoji/a.png", "emoji-placeholder"));
  // The third never comes: after 10 s a placeholder stands in and the fourth loads.
  Seconds(9.5f);
  EXPECT_EQ(pictureNames().size(), 2u);
  Seconds(0.7f);
  EXPECT_THAT(pictureNames(),
              ::testing::ElementsAre("http://pictures.test/emoji/a.png", "emoji-placeholder",
                                     "emoji-placeholder", "http://pictures.test/emoji/e.png"));
  EXPECT_EQ(requested().size(), 4u);
}

// The last question's slow picture must not turn up among the next question's pictures.
TEST_F(EmojiLayoutTest, ALatePictureOfTheLastQuestionStaysOut) {
  StartRound();
  web->AddPicture("http://pictures.test/emoji/slow.png", 32, 32);
  web->routes["http://pictures.test/emoji/slow.png"].neverAnswers = true;
  Question("CAT", {"emoji/slow.png"});
  Frames(3);
  Question("TEA", {"emoji/1f375.png"}, 2);
  web->pending.at(0)->texture = web->routes["http://pictures.test/emoji/slow.png"].picture;
  web->pending.at(0)->result = WebResult::Success;
  Frames(5);
  const auto pictures = Children(Get(emoji::PICTURES));
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(
      pictures[0]->GetComponent<EmojiImageQuestionTemplateHandler>()->EmojiRawImageTexture()->name,
      "http://pictures.test/emoji/1f375.png");
}

}  // namespace
}  // namespace vg::testing
