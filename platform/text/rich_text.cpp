/*
 * Turns tagged text into plain text plus style spans in one left-to-right pass. Tags and escapes
 * are consumed as they are met, and each span records byte offsets into the plain text built so
 * far, so "a <b>b</b>" gives "a b" with Bold over bytes 2 to 3. Malformed or unrecognised tags
 * stay visible as text.
 */
#include "platform/text/rich_text.h"

#include <charconv>
#include <optional>

namespace vg {
namespace {

std::optional<std::uint32_t> ParseHexColor(std::string_view v) {
  if (v.size() != 7 || v[0] != '#') return std::nullopt;
  std::uint32_t rgb = 0;
  for (char c : v.substr(1)) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return std::nullopt;
    // Six digits of four bits each fill the low 24 bits: "#ff8000" becomes 0xff8000.
    rgb = rgb << 4 | static_cast<std::uint32_t>(d);
  }
  return rgb;
}

std::optional<float> ParsePercent(std::string_view v) {
  if (v.size() < 2 || v.back() != '%') return std::nullopt;
  v.remove_suffix(1);
  // Digits with at most one decimal point; no sign, exponent or blanks.
  bool digit = false, point = false;
  for (char c : v) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (c == '.' && !point)
      point = true;
    else
      return std::nullopt;
  }
  // Refuses a lone point, as in ".%".
  if (!digit) return std::nullopt;
  float percent = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), percent);
  // A number too large for a float fails here, so its tag is shown as text.
  if (ec != std::errc{} || end != v.data() + v.size()) return std::nullopt;
  return percent;
}

}  // namespace

RichText ParseRichText(std::string_view text, float baseSize) {
  RichText out;
  out.plain.reserve(text.size());
  std::vector<std::size_t> open;  // indices into out.spans of spans still open
  auto here = [&] { return static_cast<std::uint32_t>(out.plain.size()); };
  // Ends the innermost open span of this kind and leaves the others open, so tags may overlap:
  // "<b>a<color=#ff0000>b</b>c</color>" gives Bold 0 to 2 and Color 1 to 3.
  auto close = [&](StyleSpan::Kind kind) {
    for (std::size_t i = open.size(); i-- > 0;) {
      if (out.spans[open[i]].kind != kind) continue;
      out.spans[open[i]].end = here();
      open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
    // A closing tag with nothing of its kind open has no effect and is not shown.
  };

  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // A backslash before any other character, or at the very end, is kept as an ordinary
    // character.
    if (c == '\\' && i + 1 < text.size()) {
      const char next = text[i + 1];
      if (next == 'n' || next == '<' || next == '\\') {
        out.plain += next == 'n' ? '\n' : next;
        i += 2;
        continue;
      }
    }
    if (c != '<') {
      out.plain += c;
      ++i;
      continue;
    }
    const std::size_t gt = text.find('>', i + 1);
    const std::size_t nextLt = text.find('<', i + 1);
    if (gt == std::string_view::npos || (nextLt != std::string_view::npos && nextLt < gt)) {
      out.plain += c;  // not a tag: "a < b", or "<<b>"
      ++i;
      continue;
    }
    const std::string_view tag = text.substr(i + 1, gt - i - 1);
    bool known = true;
    if (tag == "b") {
      out.spans.push_back({StyleSpan::Kind::Bold, here(), here()});
      open.push_back(out.spans.size() - 1);
    } else if (tag == "/b") {
      close(StyleSpan::Kind::Bold);
    } else if (tag == "/color") {
      close(StyleSpan::Kind::Color);
    } else if (tag == "/size") {
      close(StyleSpan::Kind::Size);
    } else if (tag == "br") {
      out.plain += '\n';
    } else if (tag.starts_with("color=")) {
      if (auto rgb = ParseHexColor(tag.substr(6))) {
        out.spans.push_back({StyleSpan::Kind::Color, here(), here(), *rgb});
        open.push_back(out.spans.size() - 1);
      } else {
        known = false;
      }
    } else if (tag.starts_with("size=")) {
      if (auto percent = ParsePercent(tag.substr(5))) {
        // The percentage applies to baseSize, not to an enclosing size: with a base of 20, 50%
        // inside 200% is 10.
        out.spans.push_back({StyleSpan::Kind::Size, here(), here(), 0, baseSize * *percent / 100});
        open.push_back(out.spans.size() - 1);
      } else {
        known = false;
      }
    } else {
      known = false;
    }
    if (!known) {
      // Copied raw, so escapes inside an unrecognised tag are not converted.
      out.plain.append(text.substr(i, gt - i + 1));
    }
    i = gt + 1;
  }
  // Spans never closed run to the end of the text. This must precede the erase below, which shifts
  // the indices held in open.
  for (std::size_t k : open) out.spans[k].end = here();
  // A span that covers nothing changes nothing; leaving it out keeps the attribute list minimal.
  std::erase_if(out.spans, [](const StyleSpan& s) { return s.start == s.end; });
  return out;
}

RichText LiteralText(std::string_view text) {
  return RichText{std::string(text), {}};
}

}  // namespace vg
