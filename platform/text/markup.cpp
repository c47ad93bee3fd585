/*
 * Escapes outside text byte by byte for ParseRichText to undo; ">" needs no escape.
 */
#include "platform/text/markup.h"

namespace vg {

Markup Markup::Literal(std::string_view text) {
  Markup out;
  out.tagged_.reserve(text.size());
  for (const char c : text) {
    if (c == '<' || c == '\\') out.tagged_ += '\\';
    out.tagged_ += c;
  }
  return out;
}

}  // namespace vg
