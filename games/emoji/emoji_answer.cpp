#include "games/emoji/emoji_answer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <utility>
#include <vector>

namespace vg {
namespace {

// Beyond this many reshuffles of a word that keep giving it back unchanged (a two-letter word does
// so three times in four), the word is rotated by one letter instead, so the jumble always ends.
constexpr int MAX_RESHUFFLES = 64;

bool HasAnotherOrder(const std::string& word) {
  return std::adjacent_find(word.begin(), word.end(), std::not_equal_to<>()) != word.end();
}

// A time-based seed of its own for each word; the counter keeps words jumbled within one tick of
// the clock from sharing a sequence.
std::uint64_t WordSeed() {
  static std::atomic<std::uint64_t> words{0};
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return std::uint64_t(now) ^ (++words * 0x9E3779B97F4A7C15ull);
}

// Gives every letter a random key from `length` values and sorts by key, equal keys in order.
std::string Shuffle(const std::string& word, std::mt19937_64& random) {
  std::uniform_int_distribution<int> key(0, int(word.size()) - 1);
  std::vector<std::pair<int, char>> keyed;
  keyed.reserve(word.size());
  for (char c : word) keyed.emplace_back(key(random), c);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string out;
  out.reserve(word.size());
  for (const auto& k : keyed) out.push_back(k.second);
  return out;
}

std::string JumbleWord(const std::string& word) {
  if (!HasAnotherOrder(word)) return word;
  std::mt19937_64 random(WordSeed());
  std::string jumbled = Shuffle(word, random);
  for (int tries = 0; jumbled == word && tries < MAX_RESHUFFLES; ++tries)
    jumbled = Shuffle(jumbled, random);
  if (jumbled == word) std::rotate(jumbled.begin(), jumbled.begin() + 1, jumbled.end());
  return jumbled;
}

}  // namespace

std::optional<std::string> ReadEmojiAnswer(const std::string& text, std::string* why) {
  auto fail = [why](const char* fault) -> std::optional<std::string> {
    if (why) *why = fault;
    return std::nullopt;
  };
  std::string answer;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      if (!answer.empty() && answer.back() != ' ') answer.push_back(' ');
    } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      answer.push_back(char(c & ~0x20));
    } else {
      return fail("a character other than the letters A-Z and blanks");
    }
  }
  if (!answer.empty() && answer.back() == ' ') answer.pop_back();
  if (answer.empty()) return fail("no letters");
  if (answer.size() > EMOJI_ANSWER_MAX_LENGTH) return fail("too long for the letter rows");
  return answer;
}

std::string CreateJumbleWordOfCorrectAnswer(const std::string& answer) {
  std::string jumbled;
  jumbled.reserve(answer.size());
  std::size_t start = 0;
  while (start <= answer.size()) {
    std::size_t end = answer.find(' ', start);
    if (end == std::string::npos) end = answer.size();
    jumbled += JumbleWord(answer.substr(start, end - start));
    if (end < answer.size()) jumbled.push_back(' ');
    start = end + 1;
  }
  return jumbled;
}

std::string WithoutSpaces(const std::string& answer) {
  std::string out;
  for (char c : answer)
    if (c != ' ') out.push_back(c);
  return out;
}

}  // namespace vg
