// Hindi is shaped by Pango and HarfBuzz through our own font configuration: these read the glyphs
// of the laid-out text, which is what ends up on screen.
#include <gtest/gtest.h>
#include <hb.h>
#include <pango/pangocairo.h>

#include <set>
#include <string>
#include <vector>

#include "platform/text/text_engine.h"

namespace vg {
namespace {

struct Glyph {
  PangoGlyph id;
  int x;  // pango units from the line start
  std::string family;
  PangoFont* font;
};

std::vector<Glyph> GlyphsOf(PangoLayout* layout) {
  std::vector<Glyph> out;
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
    if (!run) continue;
    PangoRectangle logical;
    pango_layout_iter_get_run_extents(it, nullptr, &logical);
    PangoFontDescription* d = pango_font_describe(run->item->analysis.font);
    const std::string family = pango_font_description_get_family(d);
    pango_font_description_free(d);
    int x = logical.x;
    for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& g = run->glyphs->glyphs[i];
      out.push_back({g.glyph, x + g.geometry.x_offset, family, run->item->analysis.font});
      x += g.geometry.width;
    }
  } while (pango_layout_iter_next_run(it));
  pango_layout_iter_free(it);
  return out;
}

LayoutPtr Lay(const std::string& text, FontHandle font) {
  TextRequest r;
  r.text = text;
  r.style.font = font;
  r.style.size = 48;
  return TextEngine::Instance().CreateLayout(r);
}

hb_codepoint_t NominalGlyph(PangoFont* font, hb_codepoint_t c) {
  hb_codepoint_t g = 0;
  hb_font_get_nominal_glyph(pango_font_get_hb_font(font), c, &g);
  return g;
}

TEST(Shaping, AllFontsLoadIntoOurOwnConfiguration) {
  EXPECT_TRUE(TextEngine::Instance().HasAllFonts());
  EXPECT_EQ(TextEngine::Instance().LoadedFontFiles().size(), 5u);
  // A family we never loaded cannot be picked up from the machine.
  TextRequest r;
  r.text = "Hello";
  r.style.font = FontHandle{"x", "DejaVu Sans", false};
  auto glyphs = GlyphsOf(TextEngine::Instance().CreateLayout(r).get());
  ASSERT_FALSE(glyphs.empty());
  EXPECT_EQ(glyphs[0].family, "Noto Sans");
}

TEST(Shaping, VowelSignIGoesBeforeItsConsonant) {
  for (FontHandle font : {FontHandle::HindiRegular(), FontHandle::LatinRegular()}) {
    auto layout = Lay("कि", font);
    auto glyphs = GlyphsOf(layout.get());
    ASSERT_EQ(glyphs.size(), 2u) << font.id;
    EXPECT_EQ(glyphs[0].family, "Noto Sans Devanagari");
    const hb_codepoint_t ka = NominalGlyph(glyphs[0].font, 0x0915);
    ASSERT_NE(ka, 0u);
    // Text order is KA, I; the shaped order puts the I sign first, drawn left of the KA.
    EXPECT_NE(glyphs[0].id, ka) << font.id;
    EXPECT_EQ(glyphs[1].id, ka) << font.id;
    EXPECT_LT(glyphs[0].x, glyphs[1].x) << font.id;
  }
}

TEST(Shaping, ConjunctsFormFewerGlyphsThanCodePoints) {
  const std::string word = "क्षत्रिय";  // 8 code points: KA VIRAMA SSA TA VIRAMA RA I YA
  ASSERT_EQ(g_utf8_strlen(word.c_str(), -1), 8);
  auto glyphs = GlyphsOf(Lay(word, FontHandle::HindiRegular()).get());
  EXPECT_LT(glyphs.size(), 8u);
  PangoFont* font = glyphs.at(0).font;
  // No virama is left standing: both clusters became conjunct forms.
  const hb_codepoint_t virama = NominalGlyph(font, 0x094D);
  for (const Glyph& g : glyphs) EXPECT_NE(g.id, virama);
}

TEST(Shaping, MixedTextFallsBackPerRunWithNoMissingGlyph) {
  for (FontHandle font : {FontHandle::LatinRegular(), FontHandle::HindiRegular()}) {
    auto glyphs = GlyphsOf(Lay("Rahul ने 250 😀", font).get());
    std::set<std::string> families;
    for (const Glyph& g : glyphs) {
      families.insert(g.family);
      EXPECT_EQ(g.id & PANGO_GLYPH_UNKNOWN_FLAG, 0u) << font.id;
      EXPECT_NE(g.id, 0u) << font.id << ": .notdef";
    }
    EXPECT_TRUE(families.count("Noto Sans Devanagari")) << font.id;
    EXPECT_TRUE(families.count("Noto Color Emoji")) << font.id;
    // Count the drawn glyphs: blanks may shape to empty glyphs, letters never.
    int empty = 0;
    for (const Glyph& g : glyphs) empty += g.id == PANGO_GLYPH_EMPTY;
    EXPECT_LE(empty, 3) << font.id;  // at most the three blanks
  }
}

TEST(Shaping, LatinFontPutsLatinInNotoSans) {
  auto glyphs = GlyphsOf(Lay("Rahul ने", FontHandle::LatinRegular()).get());
  ASSERT_FALSE(glyphs.empty());
  EXPECT_EQ(glyphs.front().family, "Noto Sans");
  EXPECT_EQ(glyphs.back().family, "Noto Sans Devanagari");
}

}  // namespace
}  // namespace vg
