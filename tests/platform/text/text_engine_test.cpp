#include "platform/text/text_engine.h"

#include <gtest/gtest.h>

#include <cstring>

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
           [](TextRequest& q) { q.style.richText = false; }}) {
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

}  // namespace
}  // namespace vg
