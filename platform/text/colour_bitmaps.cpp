#include "platform/text/colour_bitmaps.h"

#include <hb-ot.h>
#include <hb.h>

#include <cstring>
#include <list>
#include <vector>

namespace vg {
namespace {

struct GlyphImage {
  hb_font_t* font;
  hb_codepoint_t glyph;
  hb_blob_t* png;
  double x, y, w, h;  // the glyph's ink box on the target, in pixels
};

struct PngReader {
  const char* data;
  unsigned int left;
};

cairo_status_t ReadPng(void* closure, unsigned char* out, unsigned int length) {
  auto* r = static_cast<PngReader*>(closure);
  if (length > r->left) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, r->data, length);
  r->data += length;
  r->left -= length;
  return CAIRO_STATUS_SUCCESS;
}

// Each glyph's image and where it goes; false when a glyph has none.
bool CollectImages(PangoLayout* layout, std::vector<GlyphImage>& images) {
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  bool ok = true;
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
    if (!run) continue;  // the end of a line
    PangoFont* font = run->item->analysis.font;
    hb_font_t* hb = font ? pango_font_get_hb_font(font) : nullptr;
    if (!hb || !hb_ot_color_has_png(hb_font_get_face(hb))) {
      ok = false;
      break;
    }
    PangoRectangle logical;
    pango_layout_iter_get_run_extents(it, nullptr, &logical);
    const int baseline = pango_layout_iter_get_baseline(it);
    int x = logical.x;
    for (int i = 0; i < run->glyphs->num_glyphs && ok; ++i) {
      const PangoGlyphInfo& g = run->glyphs->glyphs[i];
      const int originX = x + g.geometry.x_offset;
      x += g.geometry.width;
      if (g.glyph == PANGO_GLYPH_EMPTY) continue;  // a joiner or selector, drawn by its neighbour
      if (g.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
        ok = false;
        break;
      }
      hb_blob_t* png = hb_ot_color_glyph_reference_png(hb, g.glyph);
      if (hb_blob_get_length(png) == 0) {
        hb_blob_destroy(png);
        ok = false;
        break;
      }
      PangoRectangle ink;
      pango_font_get_glyph_extents(font, g.glyph, &ink, nullptr);
      images.push_back({hb, g.glyph, png, double(originX + ink.x) / PANGO_SCALE,
                        double(baseline + g.geometry.y_offset + ink.y) / PANGO_SCALE,
                        double(ink.width) / PANGO_SCALE, double(ink.height) / PANGO_SCALE});
    }
  } while (ok && pango_layout_iter_next_run(it));
  pango_layout_iter_free(it);
  return ok;
}

// The last images decoded, by font and glyph: a picture is often drawn again soon (its size
// animated, its shape cut again, the same emoji on the next screen), and decoding is half the
// cost of drawing one. Held to a few emoji's worth (70 kB each), whatever the sessions show.
class DecodedImages {
 public:
  static constexpr std::size_t KEPT = 12;

  ~DecodedImages() {
    for (const Entry& e : entries_) Release(e);
  }
  // Borrowed until the next call; null when the image cannot be decoded.
  cairo_surface_t* Get(hb_font_t* font, hb_codepoint_t glyph, hb_blob_t* png) {
    hb_face_t* face = hb_font_get_face(font);
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->face == face && it->glyph == glyph) {
        entries_.splice(entries_.begin(), entries_, it);
        return it->image;
      }
    unsigned int length = 0;
    const char* data = hb_blob_get_data(png, &length);
    PngReader reader{data, length};
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(ReadPng, &reader);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_width(image) <= 0 || cairo_image_surface_get_height(image) <= 0) {
      cairo_surface_destroy(image);
      return nullptr;
    }
    // The face is held so that its address names no other font while it is here.
    entries_.push_front({hb_face_reference(face), glyph, image});
    if (entries_.size() > KEPT) {
      Release(entries_.back());
      entries_.pop_back();
    }
    return image;
  }

 private:
  struct Entry {
    hb_face_t* face;
    hb_codepoint_t glyph;
    cairo_surface_t* image;
  };
  static void Release(const Entry& e) {
    cairo_surface_destroy(e.image);
    hb_face_destroy(e.face);
  }
  std::list<Entry> entries_;  // the most recently used first
};

void Paint(cairo_t* cr, const GlyphImage& image) {
  static DecodedImages decoded;
  cairo_surface_t* png = decoded.Get(image.font, image.glyph, image.png);
  if (!png || image.w <= 0 || image.h <= 0) return;
  const int pw = cairo_image_surface_get_width(png), ph = cairo_image_surface_get_height(png);
  cairo_save(cr);
  cairo_translate(cr, image.x, image.y);
  cairo_scale(cr, image.w / pw, image.h / ph);
  cairo_set_source_surface(cr, png, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace

bool ShowColourBitmapLayout(cairo_t* cr, PangoLayout* layout) {
  std::vector<GlyphImage> images;
  const bool ok = CollectImages(layout, images) && !images.empty();
  if (ok)
    for (const GlyphImage& image : images) Paint(cr, image);
  for (const GlyphImage& image : images) hb_blob_destroy(image.png);
  return ok;
}

}  // namespace vg
