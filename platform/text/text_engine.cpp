// The engine: Pango over the module's fonts, the rasteriser that makes a texture of a laid-out
// text, and the cache of rendered texts.
#include "platform/text/text_engine.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>

#include "platform/scene/log.h"
#include "platform/text/colour_bitmaps.h"
#include "platform/text/font_setup.h"

namespace vg {
namespace {

std::string CacheKey(const TextRequest& r) {
  std::string key;
  key.reserve(r.text.size() + r.style.font.families.size() + 64);
  key += r.text;
  key += '\0';
  key += r.style.font.families;
  key += r.style.font.bold ? "\1b" : "\1r";
  auto addFloat = [&key](float v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
  addFloat(r.style.size);
  addFloat(r.style.growth);
  addFloat(r.style.color.r);
  addFloat(r.style.color.g);
  addFloat(r.style.color.b);
  key += static_cast<char>(r.style.align);
  key += r.style.wrap ? 'w' : 'n';
  key += r.style.richText ? 'R' : 'L';
  addFloat(r.style.wrap ? r.width : 0);
  addFloat(r.scale);
  addFloat(r.boxWidth);
  addFloat(r.boxHeight);
  return key;
}

}  // namespace

void UnpremultiplyArgb32(const std::uint8_t* argb, int width, int height, int stride,
                         std::uint8_t* out) {
  for (int y = 0; y < height; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(argb + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < width; ++x, out += 4) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      auto channel = [a](std::uint32_t c) {
        return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
      };
      out[0] = channel(p >> 16 & 0xFF);
      out[1] = channel(p >> 8 & 0xFF);
      out[2] = channel(p & 0xFF);
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
}

TextEngine& TextEngine::Instance() {
  static TextEngine engine;
  return engine;
}

TextEngine::TextEngine() {
  LoadedFonts fonts = LoadAppFonts();
  config_ = fonts.config;
  loadedFiles_ = std::move(fonts.files);
  missingFonts_ = std::move(fonts.missing);
  fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config_);
  context_ = pango_font_map_create_context(fontMap_);
  SetLayoutOptions(context_);
}

TextEngine::~TextEngine() {
  lru_.clear();
  index_.clear();
  if (context_) g_object_unref(context_);
  if (fontMap_) g_object_unref(fontMap_);
  if (config_) FcConfigDestroy(config_);
}

std::shared_ptr<const RenderedText> TextEngine::Rasterise(const TextRequest& r) const {
  auto out = std::make_shared<RenderedText>();
  const float scale = r.scale > 0 ? r.scale : 1;
  out->scale = scale;
  LayoutPtr layout = CreateLayout(r);
  out->cut = pango_layout_is_ellipsized(layout.get()) ||
             (pango_layout_get_width(layout.get()) >= 0 &&
              pango_layout_get_wrap(layout.get()) == PANGO_WRAP_WORD_CHAR);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
  out->logical =
      Rect{logical.x / scale, logical.y / scale, logical.width / scale, logical.height / scale};
  out->ink = Rect{ink.x / scale, ink.y / scale, ink.width / scale, ink.height / scale};
  if (ink.width <= 0 || ink.height <= 0) return out;

  // The texture covers the ink, which may stick out of the line boxes (accents, matras, emoji).
  const int x0 = std::min(ink.x, logical.x), y0 = std::min(ink.y, logical.y);
  const int x1 = std::max(ink.x + ink.width, logical.x + logical.width);
  const int y1 = std::max(ink.y + ink.height, logical.y + logical.height);
  const int w = x1 - x0, h = y1 - y0;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    log::Warn("text", "no texture of " + std::to_string(w) + " x " + std::to_string(h) +
                          " pixels for a text of " + std::to_string(r.text.size()) +
                          " bytes: " + cairo_status_to_string(cairo_surface_status(surface)));
    cairo_surface_destroy(surface);
    return out;
  }
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, -x0, -y0);
  cairo_set_source_rgba(cr, r.style.color.r, r.style.color.g, r.style.color.b, 1);
  if (!ShowColourBitmapLayout(cr, layout.get())) pango_cairo_show_layout(cr, layout.get());
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  auto texture = std::make_shared<Texture>();
  texture->width = w;
  texture->height = h;
  texture->rgba.resize(static_cast<std::size_t>(w) * h * 4);
  texture->name = "text";
  UnpremultiplyArgb32(cairo_image_surface_get_data(surface), w, h,
                      cairo_image_surface_get_stride(surface), texture->rgba.data());
  cairo_surface_destroy(surface);
  out->texture = std::move(texture);
  out->bounds = Rect{x0 / scale, y0 / scale, w / scale, h / scale};
  return out;
}

bool TextEngine::Warm(const FontHandle& font, float size, float scale) {
  TextRequest r;
  r.text = "Aa 1 अक";  // Latin, a digit and Devanagari: each script's run loads its fonts
  r.style.font = font;
  r.style.size = size;
  r.style.richText = false;
  r.scale = scale;
  std::string key = (font ? font.families : std::string(FontHandle::LATIN_FAMILIES)) +
                    (font.bold ? "\1b" : "\1r") +
                    std::to_string(std::lround(double(DrawnTextSize(size, 1)) *
                                               (scale > 0 ? scale : 1) * PANGO_SCALE));
  if (!warmed_.insert(std::move(key)).second) return false;
  const LayoutPtr layout = CreateLayout(r);
  pango_layout_get_pixel_extents(layout.get(), nullptr, nullptr);
  return true;
}

std::shared_ptr<const RenderedText> TextEngine::Render(const TextRequest& request) {
  std::string key = CacheKey(request);
  const double now = clock_->Now();
  if (auto it = index_.find(key); it != index_.end()) {
    ++stats_.hits;
    lru_.splice(lru_.begin(), lru_, it->second);
    it->second->usedAt = now;
    auto value = it->second->value;
    Evict();
    return value;
  }
  ++stats_.misses;
  auto value = Rasterise(request);
  lru_.push_front(Entry{key, value, now});
  index_.emplace(std::move(key), lru_.begin());
  ++stats_.entries;
  stats_.bytes += value->Bytes();
  Evict();
  return value;
}

void TextEngine::Evict() {
  const double unusedSince = clock_->Now() - UNUSED_SECONDS;
  while (lru_.size() > 1 && (stats_.bytes > limitBytes_ || lru_.back().usedAt < unusedSince)) {
    Entry& last = lru_.back();
    stats_.bytes -= last.value->Bytes();
    --stats_.entries;
    index_.erase(last.key);
    lru_.pop_back();
  }
}

void TextEngine::SetCacheLimit(std::size_t bytes) {
  limitBytes_ = bytes;
  Evict();
}

void TextEngine::ClearCache() {
  lru_.clear();
  index_.clear();
  stats_ = CacheStats{};
}

}  // namespace vg

// Fontconfig keeps the character sets and patterns of loaded fonts in process-wide caches that it
// frees only in FcFini, which Pango forbids while a font map may live; and SDL's window renderers
// keep driver state for the process. Neither is a leak of ours, so the leak checker of sanitized
// builds is told to pass over them. SDL's drivers are built without frame pointers, so the checker
// needs the slow unwinder to see which of our calls an allocation came from. One definition of
// each per program: extend these, don't add others.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:vg::Renderer::ForWindow\n";
}
extern "C" const char* __asan_default_options() {
  return "fast_unwind_on_malloc=0";
}
