#include "platform/text/markup.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "platform/text/rich_text.h"

namespace vg {
namespace {

// Text a member or a server could send, each a way a tag, a line break or an escape might form.
const char* const OUTSIDE[] = {
    "<size=900%>Eve",     "<b>x</b>",        "</b></color></size>", "<color=#FF0000>red",
    "two\\nlines",        "ends in \\",      "\\<b>",               "\\\\<b>",
    "<<b>>",              "a < b > c",       "<br>",                "राहुल <b>ने</b>",
};

TEST(Markup, OutsideTextShowsExactlyAsGivenWhereverItSits) {
  for (const char* text : OUTSIDE) {
    const Markup line = Markup("<b>") + Markup::Literal(text) + "</b> and <size=50%>x</size>";
    const RichText shown = ParseRichText(line.Tagged(), 40);
    const std::string literal = text;
    EXPECT_EQ(shown.plain, literal + " and x") << text;
    // The program's own tags around it still work: bold over the text, the half size after it.
    ASSERT_EQ(shown.spans.size(), 2u) << line.Tagged();
    EXPECT_EQ(shown.spans[0],
              (StyleSpan{StyleSpan::Kind::Bold, 0, std::uint32_t(literal.size())}));
    EXPECT_EQ(shown.spans[1].kind, StyleSpan::Kind::Size);
    EXPECT_EQ(shown.spans[1].size, 20);
  }
}

// A run-time string reaches a Markup only through Markup::Literal.
template <class T>
concept JoinsMarkup = requires(Markup m, T t) { m + t; };
static_assert(!JoinsMarkup<std::string> && !JoinsMarkup<std::string_view>);
static_assert(!std::is_constructible_v<Markup, std::string>);

TEST(Markup, ProgramTextKeepsItsTagsAndJoinsInOrder) {
  Markup m("Total: <color=#01CEFF>");
  m += Markup::Literal("7");
  m += "</color>";
  EXPECT_EQ(m.Tagged(), "Total: <color=#01CEFF>7</color>");
  EXPECT_EQ(("a" + Markup::Literal("<") + "b").Tagged(), "a\\<b");
  EXPECT_TRUE(Markup().Empty());
}

}  // namespace
}  // namespace vg
