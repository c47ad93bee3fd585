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

std::vector<std::string> BankAnswers() {
  std::ifstream file(std::string(VG_SOURCE_DIR) + "/server/src/content/emoji.json");
  EXPECT_TRUE(file) << "the server's question bank";
  const nlohmann::json bank = nlohmann::json::parse(file, nullptr, false);
  std::vector<std::string> answers;
  if (!bank.is_array()) return answers;
  for (const auto& q : bank)
    for (const char* key : {"answerEnglish", "answerHindi"})
      if (q.contains(key)) answers.push_back(q[key].get<std::string>());
  return answers;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

bool HasAnotherOrder(const std::string& word) {
  return std::set<char>(word.begin(), word.end()).size() > 1;
}

// Same letters per word, spaces in place, and each word in another order whenever it has one.
void ExpectJumbleOf(const std::string& answer, int runs) {
  for (int run = 0; run < runs; ++run) {
    const std::string jumbled = CreateJumbleWordOfCorrectAnswer(answer);
    ASSERT_EQ(jumbled.size(), answer.size()) << answer;
    const auto words = Words(answer);
    const auto jumbledWords = Words(jumbled);
    ASSERT_EQ(jumbledWords.size(), words.size()) << answer << " -> " << jumbled;
    for (std::size_t w = 0; w < words.size(); ++w) {
      std::string a = words[w], b = jumbledWords[w];
      if (HasAnotherOrder(a)) {
        EXPECT_NE(b, a) << answer;
      } else {
        EXPECT_EQ(b, a) << answer;
      }
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
      EXPECT_EQ(a, b) << answer << " -> " << jumbled;
    }
  }
}

TEST(EmojiJumbleTest, EveryAnswerOfTheQuestionBankJumblesWithinItsWords) {
  const auto answers = BankAnswers();
  ASSERT_GE(answers.size(), 60u);
  for (const std::string& answer : answers) {
    const auto read = ReadEmojiAnswer(answer);
    ASSERT_TRUE(read) << answer << " is playable";
    EXPECT_EQ(*read, answer);
    ExpectJumbleOf(answer, 200);
  }
}

TEST(EmojiJumbleTest, WordsWithoutAnotherOrderStayAndTheJumbleEnds) {
  for (const char* answer : {"A", "AA", "I AM", "ZZZ ZZZ", "A B C", "AB", "ABA", "A BB CD"})
    ExpectJumbleOf(answer, 500);
  EXPECT_EQ(CreateJumbleWordOfCorrectAnswer(""), "");
}

// Jumbles of a word are spread over its other orders, not stuck on a few.
TEST(EmojiJumbleTest, AWordTakesEachOfItsOtherOrders) {
  std::set<std::string> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(CreateJumbleWordOfCorrectAnswer("CAT"));
  EXPECT_EQ(seen, (std::set<std::string>{"ACT", "ATC", "CTA", "TAC", "TCA"}));
}

TEST(EmojiAnswerTest, ReadsTheServersText) {
  struct Case {
    const char* text;
    const char* read;  // null: not playable
  };
  const Case cases[] = {{"Big Cat", "BIG CAT"},
                        {"  big \t cat ", "BIG CAT"},
                        {"CAT", "CAT"},
                        {"", nullptr},
                        {"   ", nullptr},
                        {"CAT5", nullptr},
                        {"DON'T", nullptr},
                        {"बिल्ली", nullptr},
                        {"CAFÉ", nullptr},
                        {"🐱", nullptr},
                        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDE", "ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDE"},
                        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDEF", nullptr}};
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
