/*
 * Splits text into the characters a reader sees, classifies one by its first code point, and
 * upper-cases text. Non-empty input passes a shared repair step first, since the GLib and Pango
 * calls after it need valid UTF-8.
 */
#include "platform/text/unicode.h"

#include <pango/pango.h>

namespace vg {
namespace {

std::string Valid(std::string_view text) {
  // With a length given, a NUL inside the text also fails validation and is replaced, so the C
  // string copied below is complete.
  if (g_utf8_validate(text.data(), gssize(text.size()), nullptr)) return std::string(text);
  gchar* valid = g_utf8_make_valid(text.data(), gssize(text.size()));
  std::string out = valid;
  g_free(valid);
  return out;
}

}  // namespace

std::vector<std::string> Graphemes(std::string_view utf8) {
  const std::string text = Valid(utf8);
  std::vector<std::string> out;
  const glong chars = g_utf8_strlen(text.data(), gssize(text.size()));
  if (chars == 0) return out;
  // One entry per boundary: n code points have n + 1 positions, counting the end.
  std::vector<PangoLogAttr> attrs(std::size_t(chars) + 1);
  pango_get_log_attrs(text.data(), int(text.size()), -1, pango_language_get_default(),
                      attrs.data(), int(attrs.size()));
  const char* start = text.data();
  const char* p = start;
  for (glong i = 1; i <= chars; ++i) {
    p = g_utf8_next_char(p);
    // Entry i is the boundary before code point i, where p now stands. "e", a combining accent and
    // "x" cut at 2 and 3, giving two strings.
    if (attrs[std::size_t(i)].is_cursor_position || i == chars) {
      out.emplace_back(start, std::size_t(p - start));
      start = p;
    }
  }
  return out;
}

CharacterKind KindOf(std::string_view grapheme) {
  if (grapheme.empty()) return CharacterKind::Other;
  const std::string text = Valid(grapheme);
  const gunichar c = g_utf8_get_char(text.c_str());
  if (g_unichar_isspace(c)) return CharacterKind::Space;
  if (g_unichar_isalnum(c)) return CharacterKind::LetterOrDigit;
  switch (g_unichar_type(c)) {
    case G_UNICODE_CONNECT_PUNCTUATION:
    case G_UNICODE_DASH_PUNCTUATION:
    case G_UNICODE_OPEN_PUNCTUATION:
    case G_UNICODE_CLOSE_PUNCTUATION:
    case G_UNICODE_INITIAL_PUNCTUATION:
    case G_UNICODE_FINAL_PUNCTUATION:
    case G_UNICODE_OTHER_PUNCTUATION:
      return CharacterKind::Punctuation;
    default:
      return CharacterKind::Other;
  }
}

std::string UpperCase(std::string_view utf8) {
  const std::string text = Valid(utf8);
  gchar* upper = g_utf8_strup(text.data(), gssize(text.size()));
  std::string out = upper;
  g_free(upper);
  return out;
}

}  // namespace vg
