#include "platform/text/colour_bitmaps.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <malloc.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/text/text_engine.h"

namespace vg {
namespace {

// A picture-sized emoji, as the generated pictures ask for one.
TextRequest Emoji(std::string text, float size = 200) {
  TextRequest r;
  r.text = std::move(text);
  r.style.size = size;
  r.style.richText = false;
  r.style.wrap = false;
  return r;
}

struct Drawn {
  int w = 0, h = 0;
  std::vector<std::uint8_t> argb;
  bool ours = false;  // drawn from the font's images
};

Drawn DrawLayout(const TextRequest& r, bool fromImages) {
  const auto layout = TextEngine::Instance().CreateLayout(r);
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
  Drawn d;
  d.w = ink.x + ink.width + 2;
  d.h = ink.y + ink.height + 2;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, d.w, d.h);
  cairo_t* cr = cairo_create(s);
  if (fromImages)
    d.ours = ShowColourBitmapLayout(cr, layout.get());
  else
    pango_cairo_show_layout(cr, layout.get());
  cairo_destroy(cr);
  cairo_surface_flush(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  for (int y = 0; y < d.h; ++y)
    d.argb.insert(d.argb.end(), data + y * stride, data + y * stride + d.w * 4);
  cairo_surface_destroy(s);
  return d;
}

// Each emoji drawn from its image lands where Cairo draws it, in the same colours: sequences of
// several code points (a selector, joiners, a flag's pair) as one glyph of the font.
TEST(ColourBitmaps, DrawEmojiAsCairoDrawsThem) {
  for (const char* text : {"😊", "❤️", "👨‍👩‍👧", "🇮🇳", "👍🏽", "🔊😀"}) {
    SCOPED_TRACE(text);
    const Drawn ours = DrawLayout(Emoji(text), true);
    const Drawn cairo = DrawLayout(Emoji(text), false);
    ASSERT_TRUE(ours.ours);
    ASSERT_EQ(ours.argb.size(), cairo.argb.size());
    double diff = 0, covered = 0;
    for (std::size_t i = 0; i < ours.argb.size(); ++i) {
      diff += std::abs(int(ours.argb[i]) - int(cairo.argb[i]));
      if (i % 4 == 3 && cairo.argb[i] > 0) ++covered;
    }
    EXPECT_GT(covered, 0.3 * ours.w * ours.h);  // a real picture, not a blank
    EXPECT_LT(diff / double(ours.argb.size()), 3.0) << "covered " << covered / (ours.w * ours.h);  // of 255, per channel
  }
}

TEST(ColourBitmaps, LeavesTextWithLettersToCairo) {
  for (const char* text : {"Aa", "A😊", "😊 अक", ""}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(DrawLayout(Emoji(text, 40), true).ours);
  }
}

// The pictures made from emoji over many sessions do not stay in memory once drawn: Cairo kept each
// emoji it drew at each size (290 kB at this one) for the life of the process.
TEST(ColourBitmaps, ManyEmojiRenderedLeaveNoMemoryBehind) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps its own accounts";
#else
  auto held = [] {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
  };
  TextEngine& engine = TextEngine::Instance();
  engine.RenderUncached(Emoji("😀"));  // fonts loaded, first layouts' caches filled
  const double before = held();
  int drawn = 0;
  for (char32_t c = U'😀'; c < U'😀' + 64; ++c) {
    std::string utf8 = {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)),
                        char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    const auto rendered = engine.RenderUncached(Emoji(utf8));
    if (rendered && rendered->texture) ++drawn;
  }
  EXPECT_EQ(drawn, 64);
  // Cairo held 18 MB after these; the last dozen images decoded, under a megabyte, are kept.
  EXPECT_LT(held() - before, 2.0e6);
#endif
}

}  // namespace
}  // namespace vg
