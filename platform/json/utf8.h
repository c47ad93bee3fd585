#pragma once
// Repair of text that arrives from the network before anything parses or displays it.
#include <cstdint>
#include <string>
#include <string_view>

namespace vg {

// The text with every ill-formed UTF-8 sequence (stray continuation bytes, truncated sequences,
// overlong forms, encoded surrogates, code points past U+10FFFF) replaced by U+FFFD, one
// replacement per maximal ill-formed subpart as Unicode recommends. Valid text comes back as is.
std::string RepairUtf8(std::string_view text);

// True when the text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// Appends the UTF-8 encoding of a code point (at most U+10FFFF).
void AppendUtf8(std::string& out, std::uint32_t cp);

}  // namespace vg
