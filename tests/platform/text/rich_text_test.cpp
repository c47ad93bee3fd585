/*
 * Checks how tagged text is split into plain text and a list of style spans over it. A table pairs
 * each input with the plain text and spans it must give, and one parameterised test body runs the
 * parser over every row. A last test covers the literal path, which leaves tags in the text and
 * makes no spans.
 */
#include "platform/text/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vg {

// Must stay in StyleSpan's own namespace, since GoogleTest finds it by argument-dependent lookup.
// The colour prints in hex, and the stream is put back to decimal because the hex setting would
// otherwise stick.
void PrintTo(const StyleSpan& s, std::ostream* os) {
  *os << "{" << int(s.kind) << " " << s.start << ".." << s.end << " rgb=" << std::hex << s.rgb
      << std::dec << " size=" << s.size << "}";
}

namespace {

using K = StyleSpan::Kind;

// One table row. The name becomes part of the test's name, so it must be unique and hold only
// letters and digits.
struct Case {
  const char* name;
  std::string input;
  std::string plain;
  // In order of opening, so an outer span precedes the one nested in it. Offsets count bytes of
  // the plain text, end excluded: five Devanagari letters and signs of three bytes each give
  // 0..15.
  std::vector<StyleSpan> spans;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class RichTextTable : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextTable, ReadsTagsIntoSpansOverPlainText) {
  const Case& c = GetParam();
  // 40 is the base that percentages are taken of: 30% gives 12, 62.5% gives 25.
  const RichText r = ParseRichText(c.input, 40);
  EXPECT_EQ(r.plain, c.plain);
  EXPECT_EQ(r.spans, c.spans);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTable,
    ::testing::Values(
        Case{"Plain", "Searching for Game Partner...", "Searching for Game Partner...", {}},
        Case{"Bold", "a<b>bc</b>d", "abcd", {{K::Bold, 1, 3}}},
        Case{"ColourEitherCase",
             "<color=#01CEFF>Hi</color> <color=#ff0000>x</color>",
             "Hi x",
             {{K::Color, 0, 2, 0x01CEFF}, {K::Color, 3, 4, 0xFF0000}}},
        Case{"SizeIsAbsolute", "<size=30%>small</size>", "small", {{K::Size, 0, 5, 0, 12}}},
        Case{"SizeWithDecimals", "<size=62.5%>x</size>", "x", {{K::Size, 0, 1, 0, 25}}},
        Case{"NestedInnerComesLater",
             "<b>A<color=#112233>B<size=200%>C</size></color></b>",
             "ABC",
             {{K::Bold, 0, 3}, {K::Color, 1, 3, 0x112233}, {K::Size, 2, 3, 0, 80}}},
        Case{"SameKindNestedClosesInnermost",
             "<color=#000001>a<color=#000002>b</color>c</color>",
             "abc",
             {{K::Color, 0, 3, 1}, {K::Color, 1, 2, 2}}},
        Case{"LineBreaks", "one<br>two\\nthree\nfour", "one\ntwo\nthree\nfour", {}},
        Case{"EscapesAreCharacters", "\\<b>a\\\\nb\\x\\", "<b>a\\nb\\x\\", {}},
        Case{"UnknownTagsLiteral",
             "<i>x</i> <B>y</B> <sprite=3>",
             "<i>x</i> <B>y</B> <sprite=3>",
             {}},
        Case{"BadColoursLiteral",
             "<color=red>a</color><color=#12345>b<color=#GG0000>c",
             "<color=red>a<color=#12345>b<color=#GG0000>c",
             {}},
        Case{"BadSizesLiteral",
             "<size=30>a<size=-5%>b<size=%>c<size=1e2%>d<size=3.%.%>",
             "<size=30>a<size=-5%>b<size=%>c<size=1e2%>d<size=3.%.%>",
             {}},
        Case{"UnclosedClosedAtEnd",
             "x<b>bold <color=#FFFFFF>white",
             "xbold white",
             {{K::Bold, 1, 11}, {K::Color, 6, 11, 0xFFFFFF}}},
        Case{"StrayClosingIgnored", "</b>a</color>b</size>", "ab", {}},
        Case{"CloseWrongKindDoesNotCloseOther", "<b>a</color>b", "ab", {{K::Bold, 0, 2}}},
        Case{"AngleBracketsThatAreNotTags",
             "1 < 2 > 0, <<b>x</b>, <b",
             "1 < 2 > 0, <x, <b",
             {{K::Bold, 12, 13}}},
        Case{"EmptySpansLeftOut", "<b></b>x", "x", {}},
        Case{"HindiBytesOffsets", "<b>राहुल</b> ने", "राहुल ने", {{K::Bold, 0, 15}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both well-formed tags and an unclosed one must survive, with no span made from them.
TEST(LiteralText, KeepsMembersTagsAsCharacters) {
  const RichText r = LiteralText("<size=900%>hi</size> <b>");
  EXPECT_EQ(r.plain, "<size=900%>hi</size> <b>");
  EXPECT_TRUE(r.spans.empty());
}

}  // namespace
}  // namespace vg
