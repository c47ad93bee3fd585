#pragma once
// The answer of a Glyphara question as the letter boxes need it: read from the server's text,
// checked, cut into the places of the answer row, and jumbled word by word for the letter buttons.
//
// A letter is whatever a word holds: a letter or digit of any script, with its accents or vowel
// signs (one character as a reader sees it, platform/text/unicode.h). Punctuation (an apostrophe,
// a hyphen) stays where it is, shown in the row like the gap between words; the player places
// only the letters.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vg {

// Longest answer, in places (letters, punctuation and gaps), that the two letter rows show at a
// readable size.
inline constexpr std::size_t EMOJI_ANSWER_MAX_LENGTH = 32;

// One place of the answer row.
struct AnswerCell {
  enum class Kind { Letter, Fixed, Gap };
  Kind kind = Kind::Letter;
  std::string text;  // one character; a blank for a gap
  friend bool operator==(const AnswerCell&, const AnswerCell&) = default;
};

// The server's answer upper-cased, with blanks at its ends dropped and each run of blanks made one
// space, or nothing when it cannot be played: no letter, more than EMOJI_ANSWER_MAX_LENGTH
// places, or a character that is no letter, digit, punctuation or blank (an emoji, a symbol).
// `why` names the fault.
std::optional<std::string> ReadEmojiAnswer(const std::string& text, std::string* why = nullptr);

// The places of an answer as ReadEmojiAnswer gives it, in order.
std::vector<AnswerCell> AnswerCells(const std::string& answer);

// The places with each word's letters in another order where the word has one (a word of one
// letter, or of one letter repeated, stays as it is); punctuation and gaps stay in place.
std::vector<AnswerCell> JumbledCells(const std::vector<AnswerCell>& cells);
// The same, as text.
std::string CreateJumbleWordOfCorrectAnswer(const std::string& answer);

// The answer's letters joined, without its gaps and punctuation: what the boxes hold, in order,
// when the entry is right.
std::string AnswerLetters(const std::string& answer);

}  // namespace vg
