#include "games/emoji/emoji_answer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <utility>

#include "platform/text/unicode.h"

namespace vg {
namespace {

// Beyond this many reshuffles of a word that keep giving it back unchanged (a two-letter word does
// so three times in four), the word is rotated by one letter instead, so the jumble always ends.
constexpr int MAX_RESHUFFLES = 64;

using Letters = std::vector<std::string>;

bool HasAnotherOrder(const Letters& word) {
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
Letters Shuffle(const Letters& word, std::mt19937_64& random) {
  std::uniform_int_distribution<int> key(0, int(word.size()) - 1);
  std::vector<std::pair<int, const std::string*>> keyed;
  keyed.reserve(word.size());
  for (const std::string& letter : word) keyed.emplace_back(key(random), &letter);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  Letters out;
  out.reserve(word.size());
  for (const auto& k : keyed) out.push_back(*k.second);
  return out;
}

Letters JumbleWord(const Letters& word) {
  if (!HasAnotherOrder(word)) return word;
  std::mt19937_64 random(WordSeed());
  Letters jumbled = Shuffle(word, random);
  for (int tries = 0; jumbled == word && tries < MAX_RESHUFFLES; ++tries)
    jumbled = Shuffle(jumbled, random);
  if (jumbled == word) std::rotate(jumbled.begin(), jumbled.begin() + 1, jumbled.end());
  return jumbled;
}

std::string Joined(const std::vector<AnswerCell>& cells) {
  std::string out;
  for (const AnswerCell& c : cells) out += c.text;
  return out;
}

}  // namespace

std::optional<std::string> ReadEmojiAnswer(const std::string& text, std::string* why) {
  auto fail = [why](const char* fault) -> std::optional<std::string> {
    if (why) *why = fault;
    return std::nullopt;
  };
  std::string answer;
  std::size_t places = 0;
  bool letter = false;
  for (const std::string& c : Graphemes(UpperCase(text))) {
    switch (KindOf(c)) {
      case CharacterKind::Space:
        if (!answer.empty() && answer.back() != ' ') answer.push_back(' '), ++places;
        break;
      case CharacterKind::LetterOrDigit:
        letter = true;
        [[fallthrough]];
      case CharacterKind::Punctuation:
        answer += c;
        ++places;
        break;
      case CharacterKind::Other:
        return fail("a character that is no letter, digit, punctuation or blank");
    }
  }
  if (!answer.empty() && answer.back() == ' ') answer.pop_back(), --places;
  if (!letter) return fail("no letters");
  if (places > EMOJI_ANSWER_MAX_LENGTH) return fail("too long for the letter rows");
  return answer;
}

std::vector<AnswerCell> AnswerCells(const std::string& answer) {
  std::vector<AnswerCell> cells;
  for (std::string& c : Graphemes(answer)) {
    const CharacterKind kind = KindOf(c);
    cells.push_back({kind == CharacterKind::Space           ? AnswerCell::Kind::Gap
                     : kind == CharacterKind::LetterOrDigit ? AnswerCell::Kind::Letter
                                                            : AnswerCell::Kind::Fixed,
                     std::move(c)});
  }
  return cells;
}

std::vector<AnswerCell> JumbledCells(const std::vector<AnswerCell>& cells) {
  std::vector<AnswerCell> out = cells;
  std::size_t start = 0;
  while (start < cells.size()) {
    std::size_t end = start;
    while (end < cells.size() && cells[end].kind != AnswerCell::Kind::Gap) ++end;
    // The word's letters go back into its letter places, in their new order.
    std::vector<std::size_t> places;
    Letters word;
    for (std::size_t i = start; i < end; ++i)
      if (cells[i].kind == AnswerCell::Kind::Letter) places.push_back(i), word.push_back(cells[i].text);
    const Letters jumbled = JumbleWord(word);
    for (std::size_t k = 0; k < places.size(); ++k) out[places[k]].text = jumbled[k];
    start = end + 1;
  }
  return out;
}

std::string CreateJumbleWordOfCorrectAnswer(const std::string& answer) {
  return Joined(JumbledCells(AnswerCells(answer)));
}

std::string AnswerLetters(const std::string& answer) {
  std::string out;
  for (const AnswerCell& c : AnswerCells(answer))
    if (c.kind == AnswerCell::Kind::Letter) out += c.text;
  return out;
}

}  // namespace vg
