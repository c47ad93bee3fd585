#include "platform/text/text_engine.h"

#include <gtest/gtest.h>

#include <pango/pango.h>

#include <cstring>
#include <string>

namespace vg {
namespace {

TEST(Unpremultiply, RestoresStraightColourAndKeepsAlpha) {
  // Native-endian ARGB32: half-transparent pure red is premultiplied to (128, 128, 0, 0).
  const std::uint32_t px[4] = {0x80800000u, 0x00000000u, 0xFF00FF00u, 0x40102030u};
  std::uint8_t out[16];
  UnpremultiplyArgb32(reinterpret_cast<const std::uint8_t*>(px), 4, 1, sizeof px, out);
  EXPECT_EQ(out[0], 255);
  EXPECT_EQ(out[1], 0);
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(out[3], 128);
  EXPECT_EQ(out[7], 0);  // fully transparent stays black and clear
  EXPECT_EQ(out[8], 0);
  EXPECT_EQ(out[9], 255);
  EXPECT_EQ(out[10], 0);
  EXPECT_EQ(out[11], 255);
  EXPECT_EQ(out[12], 64);
  EXPECT_EQ(out[13], 128);
  EXPECT_EQ(out[14], 191);
  EXPECT_EQ(out[15], 64);
}

TextRequest Request(std::string text) {
  TextRequest r;
  r.text = std::move(text);
  r.style.size = 40;
  r.width = 600;
  return r;
}

TEST(TextEngine, RendersPixelsAtTheRequestedScaleInTheTextColour) {
  TextRequest r = Request("Hello");
  r.style.color = Color{0, 0, 1, 1};
  auto one = TextEngine::Instance().Render(r);
  r.scale = 2;
  auto two = TextEngine::Instance().Render(r);
  ASSERT_TRUE(one->texture && two->texture);
  EXPECT_NEAR(two->texture->height, 2 * one->texture->height, 2);
  EXPECT_NEAR(two->logical.w, one->logical.w, 1);  // same size in canvas units
  int opaqueBlue = 0, otherColour = 0;
  const auto& px = two->texture->rgba;
  for (std::size_t i = 0; i < px.size(); i += 4) {
    if (px[i + 3] == 0) continue;
    // Straight alpha: even the antialiased edges keep the full colour.
    if (px[i] == 0 && px[i + 1] == 0 && px[i + 2] == 255)
      ++opaqueBlue;
    else
      ++otherColour;
  }
  EXPECT_GT(opaqueBlue, 100);
  EXPECT_EQ(otherColour, 0);
}

TEST(TextEngine, EmojiScaleWithTheTextLikeLetters) {
  // The colour emoji font holds bitmaps of one size; an emoji at 80 must be four times as tall
  // as at 20, as letters are, not both the bitmap's size.
  auto height = [](float size) {
    TextRequest r = Request("😀");
    r.style.size = size;
    return TextEngine::Instance().Render(r)->texture->height;
  };
  const int small = height(20), large = height(80);
  EXPECT_LE(small, 30);
  EXPECT_NEAR(double(large) / small, 4, 0.8);
}

TEST(TextEngine, CachesByTextStyleWidthAndScale) {
  TextEngine& e = TextEngine::Instance();
  e.ClearCache();
  TextRequest r = Request("cached");
  auto first = e.Render(r);
  auto again = e.Render(r);
  EXPECT_EQ(first, again);
  EXPECT_EQ(e.Stats().hits, 1u);
  int misses = 1;
  for (auto change : std::vector<void (*)(TextRequest&)>{
           [](TextRequest& q) { q.text = "other"; },
           [](TextRequest& q) { q.style.font = FontHandle::LatinBold(); },
           [](TextRequest& q) {
             q.style.color = Color{1, 0, 0, 1};
           },
           [](TextRequest& q) { q.width = 300; }, [](TextRequest& q) { q.scale = 0.5f; },
           [](TextRequest& q) { q.style.richText = false; },
           [](TextRequest& q) { q.style.growth = 1.3f; }}) {
    TextRequest q = r;
    change(q);
    EXPECT_NE(e.Render(q), first);
    EXPECT_EQ(e.Stats().misses, static_cast<std::uint64_t>(++misses));
  }
  // The colour's alpha is applied when drawing, so it shares the entry.
  TextRequest faded = r;
  faded.style.color.a = 0.2f;
  EXPECT_EQ(e.Render(faded), first);
}

// The player's text size grows a text and its size spans by the one rule of DrawnTextSize: a line
// of a span twice the size grows less than a line of the plain size, as display text does.
TEST(TextEngine, TheTextSizeGrowsPlainTextAndSizeSpansByTheSameRule) {
  TextEngine& e = TextEngine::Instance();
  for (const char* text : {"Ab", "<size=200%>Ab</size>"}) {
    TextRequest r = Request(text);
    const float asked = text[0] == '<' ? 80 : 40;
    const float plain = e.Render(r)->logical.h;
    r.style.growth = 1.3f;
    const float grown = e.Render(r)->logical.h;
    EXPECT_NEAR(grown / plain, DrawnTextSize(asked, 1.3f) / DrawnTextSize(asked, 1), 0.04) << text;
  }
}

TEST(TextEngine, EvictsLeastRecentlyUsedPastTheLimit) {
  TextEngine& e = TextEngine::Instance();
  e.ClearCache();
  auto a = e.Render(Request("aaaa"));
  e.SetCacheLimit(a->Bytes() + 1);
  e.Render(Request("bbbb"));
  EXPECT_EQ(e.Stats().entries, 1u);
  e.Render(Request("bbbb"));
  EXPECT_EQ(e.Stats().hits, 1u);  // b stayed, a went
  e.SetCacheLimit(64u << 20);
}

// Level memory over sessions: what no screen showed for half a minute goes, however much room is
// left, and what was shown again meanwhile stays.
TEST(TextEngine, EntriesUnusedForHalfAMinuteGoWhateverRoomIsLeft) {
  TextEngine& e = TextEngine::Instance();
  ManualClock clock;
  e.SetClock(&clock);
  e.ClearCache();
  e.Render(Request("old"));
  e.Render(Request("shown again"));
  clock.Advance(20);
  e.Render(Request("shown again"));
  clock.Advance(TextEngine::UNUSED_SECONDS - 10);
  e.Render(Request("new"));
  EXPECT_EQ(e.Stats().entries, 2u);
  const auto misses = e.Stats().misses;
  e.Render(Request("shown again"));
  e.Render(Request("old"));
  EXPECT_EQ(e.Stats().misses, misses + 1) << "the old one was kept, or the other one went";
  e.SetClock(nullptr);
  e.ClearCache();
}

TEST(TextEngine, WrapsAtTheWidthAndKeepsTagsOfMembersLiteral) {
  TextRequest r = Request("one two three four five six seven eight nine ten");
  r.width = 200;
  auto wrapped = TextEngine::Instance().Render(r);
  EXPECT_LE(wrapped->logical.w, 200.5f);
  EXPECT_GT(wrapped->logical.h, 3 * 40);
  TextRequest literal = Request("<b>x</b>");
  literal.style.richText = false;
  TextRequest rich = literal;
  rich.style.richText = true;
  EXPECT_GT(TextEngine::Instance().Render(literal)->logical.w,
            3 * TextEngine::Instance().Render(rich)->logical.w);
}

TEST(TextEngine, RepairsBrokenUtf8AndDrawsNothingForBlankText) {
  auto broken =
      TextEngine::Instance().Render(Request("ab\xC3\x28"
                                            "cd\xFF"));
  EXPECT_TRUE(broken->texture);
  auto blank = TextEngine::Instance().Render(Request(""));
  EXPECT_FALSE(blank->texture);
  EXPECT_GT(blank->logical.h, 0);  // an empty label still has a line height
}

// Noto Color Emoji is a bitmap font: its glyphs must follow the text size and the canvas scale
// like outline glyphs, not keep the size of the bitmap.
TEST(TextEngine, ColourEmojiScaleWithTheTextAndTheCanvas) {
  const std::string heart = "\xE2\x9D\xA4\xEF\xB8\x8F";
  auto box = [](std::string text, float size, float scale) {
    TextRequest r;
    r.text = std::move(text);
    r.style.size = size;
    r.scale = scale;
    return TextEngine::Instance().Render(r)->bounds;
  };
  const float textHeight = box("H", 80, 1).h;
  for (float size : {40.f, 80.f, 160.f}) {
    for (float scale : {1.f, 0.5f, 0.25f}) {
      const Rect emoji = box(heart, size, scale);
      // In canvas units the emoji is as large at every scale, and in proportion to the size.
      EXPECT_NEAR(emoji.h, box(heart, size, 1).h, 0.08f * emoji.h) << size << " at " << scale;
      EXPECT_NEAR(emoji.h / size, 1.2f, 0.25f) << size << " at " << scale;
      EXPECT_NEAR(emoji.h / (textHeight * size / 80), 0.9f, 0.2f) << size << " at " << scale;
    }
  }
}

// Texts of any length from a server: laid out within what a texture can hold, cut with an
// ellipsis, never a texture too large to make.
TEST(TextEngine, OverlongTextsAreCutToATextureWithAnEllipsis) {
  struct Case {
    const char* what;
    std::string text;
    float width;  // 0: one line
    float scale;
  };
  const Case cases[] = {
      {"a name without a blank", std::string(2000, 'W'), 0, 0.5f},
      {"the same at full size", std::string(800, 'W'), 0, 1},
      {"a name in a wrapping label", std::string(3000, 'W'), 600, 1},
      {"a wrapped city",
       [] {
         std::string city;
         while (city.size() < 187000) city += "Lucknow ";
         return city;
       }(),
       900, 1},
      {"emoji without end",
       [] {
         std::string e;
         for (int i = 0; i < 3000; ++i) e += "\xF0\x9F\x98\x80";
         return e;
       }(),
       0, 2},
  };
  for (const Case& c : cases) {
    TextRequest r;
    r.text = c.text;
    r.style.size = 40;
    r.width = c.width;
    r.scale = c.scale;
    auto rendered = TextEngine::Instance().Render(r);
    ASSERT_TRUE(rendered->texture) << c.what;
    EXPECT_LE(rendered->texture->width, MAX_TEXT_TEXTURE_SIDE) << c.what;
    EXPECT_LE(rendered->texture->height, MAX_TEXT_TEXTURE_SIDE) << c.what;
    EXPECT_EQ(rendered->texture->rgba.size(),
              std::size_t(rendered->texture->width) * rendered->texture->height * 4);
    LayoutPtr layout = TextEngine::Instance().CreateLayout(r);
    const std::string shown = pango_layout_get_text(layout.get());
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
    EXPECT_TRUE(pango_layout_is_ellipsized(layout.get()) ||
                shown.find("\u2026") != std::string::npos)
        << c.what << ": cut without an ellipsis";
  }
  TextEngine::Instance().ClearCache();
}

// A label's text is cut at its box with an ellipsis, and only when it does not fit: a box made to
// the text's measure keeps every line at every scale.
TEST(TextEngine, TextBeyondItsBoxIsCutThereWithAnEllipsis) {
  auto render = [](std::string text, float width, float boxW, float boxH, float scale) {
    TextRequest r;
    r.text = std::move(text);
    r.style.size = 48;
    r.width = width;
    r.boxWidth = boxW;
    r.boxHeight = boxH;
    r.scale = scale;
    return TextEngine::Instance().Render(r);
  };
  const std::string longName(2000, 'W');
  const std::string details = "Starting Game With " + longName + ", 30 " + longName;
  const std::string fits = "Starting Game With Rohan, 27 Jaipur";
  const std::string lines = "one two three four five six seven eight nine ten eleven twelve";
  for (float scale : {1.f, 0.5f}) {
    SCOPED_TRACE(scale);
    const auto name = render(longName, 0, 240, 80, scale);
    EXPECT_LE(name->logical.w, 241);
    EXPECT_GT(name->logical.w, 150);
    const auto cut = render(details, 960, 960, 260, scale);
    EXPECT_LE(cut->logical.h, 261);
    EXPECT_LE(cut->logical.w, 961) << "a word left sticking out of the wrap width";
    // Untouched when it fits, whatever the box.
    EXPECT_EQ(render(fits, 960, 960, 260, scale)->logical.h,
              render(fits, 960, 0, 0, scale)->logical.h);
    EXPECT_EQ(render(fits, 0, 960, 80, scale)->logical.w, render(fits, 0, 0, 0, scale)->logical.w);
    const auto measured = render(lines, 300, 0, 0, 1);
    const auto inItsBox = render(lines, 300, 300, measured->logical.h, scale);
    EXPECT_NEAR(inItsBox->logical.h, measured->logical.h, 48) << "a line lost to rounding";
    // A box narrower than a character bounds nothing.
    EXPECT_EQ(render(fits, 0, 10, 10, scale)->logical.w, render(fits, 0, 0, 0, scale)->logical.w);
  }
  TextEngine::Instance().ClearCache();
}

}  // namespace
}  // namespace vg

namespace vg {
namespace {

// Where each line of a wrapped text starts, in bytes.
std::vector<int> LineStarts(const TextRequest& r) {
  LayoutPtr layout = TextEngine::Instance().CreateLayout(r);
  std::vector<int> starts;
  for (GSList* l = pango_layout_get_lines_readonly(layout.get()); l; l = l->next)
    starts.push_back(static_cast<PangoLayoutLine*>(l->data)->start_index);
  return starts;
}

// A label's box is measured once, in canvas units; the text must break into the same lines at the
// window's scale as at the canvas's, or a paragraph drawn in its box leaves a line's gap.
TEST(TextEngineScales, AParagraphBreaksIntoTheSameLinesAtEveryScale) {
  for (const char* text :
       {"Open the chat during a game to send a ready-made phrase, a sticker or your own words. "
        "While the chat is open the game timer stops for both of you, for up to a minute.",
        "खेल के दौरान चैट खोलकर तैयार वाक्य, स्टिकर या अपने शब्द भेजें। चैट खुली रहने पर दोनों के लिए "
        "खेल का टाइमर एक मिनट तक रुका रहता है।"}) {
    TextRequest r;
    r.text = text;
    r.style.size = 40;
    r.width = 840;
    r.scale = 1;
    const std::vector<int> canvas = LineStarts(r);
    for (float scale : {0.5f, 0.375f, 0.75f, 2.f}) {
      r.scale = scale;
      EXPECT_EQ(LineStarts(r), canvas) << "at scale " << scale << ": " << text;
    }
  }
}

}  // namespace
}  // namespace vg
