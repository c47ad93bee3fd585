#pragma once
// The answer of a Glyphara question as the letter boxes need it: read from the server's text,
// checked, and jumbled word by word for the letter buttons.
#include <cstddef>
#include <optional>
#include <string>

namespace vg {

// Longest answer, spaces included, that the two letter rows show at a readable size.
inline constexpr std::size_t EMOJI_ANSWER_MAX_LENGTH = 32;

// The server's answer upper-cased, with blanks at its ends dropped and runs of blanks made one,
// or nothing when it cannot be played: empty, longer than EMOJI_ANSWER_MAX_LENGTH, or holding
// anything but the letters A-Z and blanks. `why` names the fault.
std::optional<std::string> ReadEmojiAnswer(const std::string& text, std::string* why = nullptr);

// The answer with each word's letters in another order where the word has one (a word of one
// letter, or of one letter repeated, stays as it is); spaces stay in place.
std::string CreateJumbleWordOfCorrectAnswer(const std::string& answer);

// The answer without its spaces: what the boxes hold, in order, when the entry is right.
std::string WithoutSpaces(const std::string& answer);

}  // namespace vg
