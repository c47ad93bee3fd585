// The answer as the letter rows need it, and the jumble over the reference server's whole
// question bank.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>

#include "games/emoji/emoji_answer.h"

namespace vg {
namespace {

// Checks how an answer text is read for play and how its letters are jumbled. BankAnswers supplies
// real answers to ExpectJumbleOf, which splits the cells with Words and LettersOf and asks
// HasAnotherOrder whether a word has to change or has to stay. A jumble may differ from run to
// run, so each answer goes through many runs. The remaining tests cover words with a single order,
// the spread over a word's orders, and texts that read to upper case or to nothing.
std::vector<std::string> BankAnswers() {
  std::ifstream file(std::string(VG_SOURCE_DIR) + "/server/src/content/emoji.json");
  EXPECT_TRUE(file) << "the server's question bank";
  // With exceptions off, text that does not parse gives a discarded value, which is no array. The
  // list then comes back empty and fails the caller's minimum instead of throwing here.
  const nlohmann::json bank = nlohmann::json::parse(file, nullptr, false);
  std::vector<std::string> answers;
  if (!bank.is_array()) return answers;
  for (const auto& q : bank)
    for (const char* key : {"answerEnglish", "answerHindi"})
      if (q.contains(key)) answers.push_back(q[key].get<std::string>());
  return answers;
}

// The answer's words, each as its places (letters and punctuation).
std::vector<std::vector<AnswerCell>> Words(const std::vector<AnswerCell>& cells) {
  // One empty word to begin with keeps back() valid before the first gap. BIG CAT gives two words;
  // a text without cells still gives one, empty.
  std::vector<std::vector<AnswerCell>> words(1);
  for (const AnswerCell& c : cells) {
    if (c.kind == AnswerCell::Kind::Gap)
      words.emplace_back();
    else
      words.back().push_back(c);
  }
  return words;
}

std::vector<std::string> LettersOf(const std::vector<AnswerCell>& word) {
  std::vector<std::string> letters;
  for (const AnswerCell& c : word)
    if (c.kind == AnswerCell::Kind::Letter) letters.push_back(c.text);
  return letters;
}

// Two different letters are enough: AB and ABA have another order, AA and a lone A do not.
bool HasAnotherOrder(const std::vector<std::string>& letters) {
  return std::set<std::string>(letters.begin(), letters.end()).size() > 1;
}

// Same letters per word, gaps and punctuation in place, and each word's letters in another order
// whenever they have one.
void ExpectJumbleOf(const std::string& answer, int runs) {
  const std::vector<AnswerCell> cells = AnswerCells(answer);
  for (int run = 0; run < runs; ++run) {
    const std::vector<AnswerCell> jumbled = JumbledCells(cells);
    // Has to stop on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(jumbled.size(), cells.size()) << answer;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(jumbled[i].kind, cells[i].kind) << answer;
      if (cells[i].kind != AnswerCell::Kind::Letter) EXPECT_EQ(jumbled[i].text, cells[i].text);
    }
    const auto words = Words(cells);
    const auto jumbledWords = Words(jumbled);
    ASSERT_EQ(jumbledWords.size(), words.size()) << answer;
    for (std::size_t w = 0; w < words.size(); ++w) {
      std::vector<std::string> a = LettersOf(words[w]), b = LettersOf(jumbledWords[w]);
      // Compared before the sorts below, which destroy the order: AB has to come back as BA, AA as
      // AA.
      if (HasAnotherOrder(a)) {
        EXPECT_NE(b, a) << answer;
      } else {
        EXPECT_EQ(b, a) << answer;
      }
      // Sorted lists compare with repeats counted, so a lost or doubled letter shows even where
      // the same letters occur.
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
      EXPECT_EQ(a, b) << answer;
    }
  }
}

TEST(EmojiJumbleTest, EveryAnswerOfTheQuestionBankJumblesWithinItsWords) {
  const auto answers = BankAnswers();
  // Without a minimum, an empty bank would pass with no answer checked.
  ASSERT_GE(answers.size(), 60u);
  for (const std::string& answer : answers) {
    const auto read = ReadEmojiAnswer(answer);
    ASSERT_TRUE(read) << answer << " is playable";
    // The bank has to hold answers in their final form: an entry "Big Cat" would read as BIG CAT
    // and fail here.
    EXPECT_EQ(*read, answer);
    ExpectJumbleOf(answer, 200);
  }
}

TEST(EmojiJumbleTest, WordsWithoutAnotherOrderStayAndTheJumbleEnds) {
  for (const char* answer : {"A", "AA", "I AM", "ZZZ ZZZ", "A B C", "AB", "ABA", "A BB CD", "'N'",
                             "DON'T", "É-È", "ROCK 'N' ROLL"})
    ExpectJumbleOf(answer, 500);
  EXPECT_EQ(CreateJumbleWordOfCorrectAnswer(""), "");
}

// Jumbles of a word are spread over its other orders, not stuck on a few.
TEST(EmojiJumbleTest, AWordTakesEachOfItsOtherOrders) {
  std::set<std::string> seen;
  // CAT has 3! = 6 orders, five without itself. Equality of the sets also fails if CAT itself ever
  // comes out.
  for (int i = 0; i < 2000; ++i) seen.insert(CreateJumbleWordOfCorrectAnswer("CAT"));
  EXPECT_EQ(seen, (std::set<std::string>{"ACT", "ATC", "CTA", "TAC", "TCA"}));
}

TEST(EmojiAnswerTest, ReadsTheServersText) {
  struct Case {
    const char* text;
    const char* read;  // null: not playable
  };
  // The limit counts the blank: 26 + 1 + 5 = 32 places are playable, 33 are not.
  const Case cases[] = {{"Big Cat", "BIG CAT"},
                        {"  big \t cat ", "BIG CAT"},
                        {"CAT", "CAT"},
                        {"", nullptr},
                        {"   ", nullptr},
                        {"Cat5", "CAT5"},
                        {"don't", "DON'T"},
                        {"self-love", "SELF-LOVE"},
                        {"café", "CAFÉ"},
                        {"déjà  vu", "DÉJÀ VU"},
                        {"straße", "STRASSE"},
                        {"बिल्ली", "बिल्ली"},
                        {"🐱", nullptr},
                        {"I ♥ U", nullptr},
                        {"-", nullptr},
                        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDE", "ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDE"},
                        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDEF", nullptr},
                        // Places, not bytes: 32 accented letters are as long as 32 plain ones.
                        {"ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ"}};
  for (const Case& c : cases) {
    const auto read = ReadEmojiAnswer(c.text);
    if (c.read) {
      ASSERT_TRUE(read) << c.text;
      EXPECT_EQ(*read, c.read);
    } else {
      EXPECT_FALSE(read) << c.text;
    }
  }
}

}  // namespace
}  // namespace vg
