#pragma once
// Markup: a text for a rich-text label whose tags (platform/text/rich_text.h) are all the
// program's own. Text from outside (names, cities, chat, any value a server sends) enters a Markup
// only through Markup::Literal, which escapes it so that it shows exactly as given; no constructor
// takes a run-time string. A Label reads tags only from a Markup and shows a std::string as typed,
// so there is no way left to turn a member's "<size=900%>" into a tag.
//
//   label.SetText(Markup("<b>") + Markup::Literal(name) + " wins this round.</b>");
#include <cstdint>
#include <string>
#include <string_view>

namespace vg {

// A text fixed when the program was compiled (a string literal): the only place a Markup's tags
// may come from. consteval, so a run-time pointer (a name's c_str()) does not compile.
class ProgramText {
 public:
  consteval ProgramText(const char* text) : text_(text) {}
  constexpr const char* c_str() const { return text_; }

 private:
  const char* text_;
};

class Markup {
 public:
  Markup() = default;
  explicit Markup(ProgramText tagged) : tagged_(tagged.c_str()) {}

  // Outside text, shown as typed: each "<" and "\" is escaped, so neither a tag nor a "\n" line
  // break can form from it, whatever comes before or after it.
  static Markup Literal(std::string_view text);

  // The text in the tag language, for the rich-text reader.
  const std::string& Tagged() const { return tagged_; }
  bool Empty() const { return tagged_.empty(); }

  Markup& operator+=(const Markup& more) {
    tagged_ += more.tagged_;
    return *this;
  }
  Markup& operator+=(ProgramText more) {
    tagged_ += more.c_str();
    return *this;
  }
  friend Markup operator+(Markup a, const Markup& b) { return a += b; }
  friend Markup operator+(Markup a, ProgramText b) { return a += b; }
  friend Markup operator+(ProgramText a, const Markup& b) { return Markup(a) += b; }
  friend bool operator==(const Markup&, const Markup&) = default;

 private:
  std::string tagged_;
};

}  // namespace vg
