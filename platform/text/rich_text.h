#pragma once
// The allow-list rich-text reader. Tags are taken out of the text and become style spans over the
// remaining plain text; nothing is ever turned into Pango markup. Outside text reaches it only
// escaped, through Markup::Literal (platform/text/markup.h).
//
// Recognised, and only exactly so (lower case):
//   <b> ... </b>                 bold
//   <color=#RRGGBB> ... </color> colour (hex digits in either case)
//   <size=N%> ... </size>        N percent of the label's size (N a non-negative decimal)
//   <br> and the two characters \n     line breaks, as well as real newline characters
//   \< and \\                       a "<" and a "\" that are only characters: how Markup::Literal
//                                  keeps outside text from forming a tag or a line break
// Anything else, a bad colour or size included, stays in the text as typed. A tag left open ends
// at the end of the text; a closing tag with nothing open is dropped. Closing tags close the
// innermost open tag of their kind.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

struct StyleSpan {
  enum class Kind : std::uint8_t { Bold, Color, Size };
  Kind kind;
  std::uint32_t start;  // byte offsets into RichText::plain, end exclusive
  std::uint32_t end;
  std::uint32_t rgb = 0;  // Color
  float size = 0;         // Size: absolute, in the label's units
  friend bool operator==(const StyleSpan&, const StyleSpan&) = default;
};

struct RichText {
  std::string plain;
  std::vector<StyleSpan> spans;  // in the order their tags opened: inner spans come later
};

// Reads tags against a label size of baseSize.
RichText ParseRichText(std::string_view text, float baseSize);
// Text shown exactly as given, no tag or escape read.
RichText LiteralText(std::string_view text);

}  // namespace vg
