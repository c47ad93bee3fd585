/*
 * Checks, repairs and encodes UTF-8. Checking and repairing share one step, SequenceLength, which
 * measures the sequence at an index: IsValidUtf8 stops at the first zero it answers, while
 * RepairUtf8 writes a replacement there and resumes after the bad bytes. AppendUtf8 stands apart
 * and encodes a single code point.
 */
#include "platform/json/utf8.h"

#include <cstdint>

namespace vg {
namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

// Length of the well-formed sequence starting at text[i], or 0 when the bytes there are
// ill-formed; `consumed` is the length of the maximal ill-formed subpart in that case (at least 1).
std::size_t SequenceLength(std::string_view text, std::size_t i, std::size_t& consumed) {
  const auto at = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t lead = at(i);
  consumed = 1;
  if (lead < 0x80) return 1;
  std::size_t length;
  std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    // A stray continuation byte, C0, C1 or anything from F5 up cannot begin a sequence, so it
    // alone is consumed.
    return 0;
  }
  // `consumed` grows only past accepted bytes, so the byte that breaks a sequence is read again as
  // a possible lead. E2 82 41 answers 0 with `consumed` 2: one replacement, then "A" survives.
  for (std::size_t k = 1; k < length; ++k) {
    if (i + k >= text.size()) return 0;
    const std::uint8_t b = at(i + k);
    const bool ok = k == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
    if (!ok) return 0;
    consumed = k + 1;
  }
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t consumed;
    const std::size_t n = SequenceLength(text, i, consumed);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string RepairUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  // Only a starting size: a single bad byte becomes three, so the text may outgrow it.
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size();) {
    std::size_t consumed;
    const std::size_t n = SequenceLength(text, i, consumed);
    if (n == 0) {
      out += REPLACEMENT;
      i += consumed;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

// Takes the shortest form for the value: U+20AC gives E2 82 AC. Surrogates are not filtered here
// and would come out as bytes IsValidUtf8 rejects.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

}  // namespace vg
