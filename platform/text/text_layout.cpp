// How a request becomes a Pango layout: the text repaired and bounded, its rich-text spans set as
// attributes, and the layout held to its box and to the largest texture.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/text/rich_text.h"
#include "platform/text/text_engine.h"

namespace vg {
namespace {

void AddSpanAttributes(PangoAttrList* list, const RichText& rich, float growth, float scale) {
  for (const StyleSpan& s : rich.spans) {
    PangoAttribute* a = nullptr;
    switch (s.kind) {
      case StyleSpan::Kind::Bold:
        a = pango_attr_weight_new(PANGO_WEIGHT_BOLD);
        break;
      case StyleSpan::Kind::Color: {
        auto c16 = [](std::uint32_t v) { return static_cast<guint16>(v * 257); };
        a = pango_attr_foreground_new(c16(s.rgb >> 16 & 0xFF), c16(s.rgb >> 8 & 0xFF),
                                      c16(s.rgb & 0xFF));
        break;
      }
      case StyleSpan::Kind::Size:
        a = pango_attr_size_new_absolute(
            static_cast<int>(std::lround(DrawnTextSize(s.size, growth) * scale * PANGO_SCALE)));
        break;
    }
    a->start_index = s.start;
    a->end_index = s.end;
    pango_attr_list_insert(list, a);  // takes ownership
  }
}

constexpr std::string_view ELLIPSIS = "\u2026";

// The text cut after MAX_TEXT_CODE_POINTS code points (the input is valid UTF-8), with an ellipsis.
std::string BoundedText(std::string text) {
  std::size_t points = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (++points > MAX_TEXT_CODE_POINTS) {
      text.resize(i);
      text += ELLIPSIS;
      break;
    }
  }
  return text;
}

bool FitsATexture(PangoLayout* layout) {
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  const int w = std::max(ink.x + ink.width, logical.x + logical.width) - std::min(ink.x, logical.x);
  const int h =
      std::max(ink.y + ink.height, logical.y + logical.height) - std::min(ink.y, logical.y);
  return w <= MAX_TEXT_TEXTURE_SIDE && h <= MAX_TEXT_TEXTURE_SIDE;
}

// Text beyond its box is cut with an ellipsis at the box: a single line at the box's width, wrapped
// lines at its height once they pass it by more than a line (a box made to the text's measure
// differs from it by rounding only, and must not lose its last line to that). A word wider than
// the wrap width is broken inside rather than left sticking out.
void HoldToTheBox(PangoLayout* layout, const TextRequest& r, float scale) {
  const float character = DrawnTextSize(r.style.size, r.style.growth) * scale;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  const int wrapWidth = pango_layout_get_width(layout);
  if (wrapWidth < 0) {
    if (r.boxWidth * scale >= character && logical.width > r.boxWidth * scale + 1) {
      pango_layout_set_width(layout, static_cast<int>(r.boxWidth * scale * PANGO_SCALE));
      pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
    return;
  }
  if (logical.width > wrapWidth / PANGO_SCALE + 1) {
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
  }
  if (r.boxHeight * scale >= character && logical.height > r.boxHeight * scale + 1.5f * character) {
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    // After the ellipsis: a new height re-lays the text only when there is one.
    pango_layout_set_height(layout, static_cast<int>(r.boxHeight * scale * PANGO_SCALE));
  }
}

// A layout too large for a texture is cut with an ellipsis at the largest one, less a margin for
// ink that sticks out of the line boxes: a single line at its end, a wrapped text after its last
// line that fits. Wrapped lines may then also break inside a word, or a name without a blank
// would stay one line too wide.
void HoldToATexture(PangoLayout* layout) {
  if (FitsATexture(layout)) return;
  constexpr int SIDE = (MAX_TEXT_TEXTURE_SIDE - 256) * PANGO_SCALE;
  const bool wrapped = pango_layout_get_width(layout) >= 0;
  if (!wrapped || pango_layout_get_width(layout) > SIDE) pango_layout_set_width(layout, SIDE);
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  // Set after the ellipsis: a new height re-lays the text only when there is one.
  if (wrapped) {
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_height(layout, SIDE);
  }
}

}  // namespace

void LayoutDeleter::operator()(PangoLayout* layout) const {
  if (layout) g_object_unref(layout);
}

LayoutPtr TextEngine::CreateLayout(const TextRequest& r) const {
  LayoutPtr layout{pango_layout_new(context_)};
  const float scale = r.scale > 0 ? r.scale : 1;

  // Network text may be broken UTF-8; Pango refuses such text, so repair it first.
  std::string text = r.text;
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    text = valid;
    g_free(valid);
  }
  text = BoundedText(std::move(text));
  const RichText rich = r.style.richText ? ParseRichText(text, r.style.size) : LiteralText(text);

  PangoFontDescription* desc = pango_font_description_new();
  // The emoji font closes every list so that emoji fall back to colour glyphs, not tofu.
  const std::string families =
      (r.style.font ? r.style.font.families : std::string(FontHandle::LATIN_FAMILIES)) +
      ", Noto Color Emoji";
  pango_font_description_set_family(desc, families.c_str());
  pango_font_description_set_weight(desc,
                                    r.style.font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(
      desc, double(DrawnTextSize(r.style.size, r.style.growth)) * scale * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), desc);
  pango_font_description_free(desc);

  if (r.style.wrap && r.width > 0) {
    pango_layout_set_width(layout.get(), static_cast<int>(r.width * scale * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
  }
  pango_layout_set_alignment(layout.get(), r.style.align == HAlign::Center  ? PANGO_ALIGN_CENTER
                                           : r.style.align == HAlign::Right ? PANGO_ALIGN_RIGHT
                                                                            : PANGO_ALIGN_LEFT);
  pango_layout_set_text(layout.get(), rich.plain.data(), static_cast<int>(rich.plain.size()));
  PangoAttrList* attrs = pango_attr_list_new();
  AddSpanAttributes(attrs, rich, r.style.growth, scale);
  pango_layout_set_attributes(layout.get(), attrs);
  pango_attr_list_unref(attrs);
  HoldToTheBox(layout.get(), r, scale);
  HoldToATexture(layout.get());
  return layout;
}

}  // namespace vg
