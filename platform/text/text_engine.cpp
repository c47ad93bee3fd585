#include "platform/text/text_engine.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/paths/app_paths.h"
#include "platform/scene/log.h"
#include "platform/text/rich_text.h"

namespace vg {
namespace {

struct FontFile {
  const char* family;
  const char* style;
  const char* fileName;
};

// Debian's fonts-noto-core and fonts-noto-color-emoji; an install ships the same files
// (cmake/install.cmake).
constexpr FontFile FONT_FILES[] = {
    {"Noto Sans", "Regular", "NotoSans-Regular.ttf"},
    {"Noto Sans", "Bold", "NotoSans-Bold.ttf"},
    {"Noto Sans Devanagari", "Regular", "NotoSansDevanagari-Regular.ttf"},
    {"Noto Sans Devanagari", "Bold", "NotoSansDevanagari-Bold.ttf"},
    {"Noto Color Emoji", "Regular", "NotoColorEmoji.ttf"},
};

// Noto Color Emoji has only bitmaps, one strike of 109 ppem: asked for any other size, cairo draws
// that strike unscaled unless the font pattern carries a matrix from the strike to the asked
// size. A machine's fontconfig adds it (10-scale-bitmap-fonts.conf), but our own configuration
// starts empty, so it gets the same rule here; without it an emoji is 136 device pixels at every
// text size and canvas scale, twice as large as its text in a window of half the canvas.
constexpr char SCALE_BITMAP_FONTS[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <edit name="pixelsizefixupfactor" mode="assign">
      <divide><name target="pattern">pixelsize</name><name target="font">pixelsize</name></divide>
    </edit>
  </match>
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <test name="pixelsizefixupfactor" compare="not_eq"><double>1.0</double></test>
    <edit name="matrix" mode="assign">
      <times>
        <name>matrix</name>
        <matrix>
          <name>pixelsizefixupfactor</name> <double>0</double>
          <double>0</double> <name>pixelsizefixupfactor</name>
        </matrix>
      </times>
    </edit>
    <edit name="size" mode="assign">
      <divide><name>size</name><name>pixelsizefixupfactor</name></divide>
    </edit>
  </match>
</fontconfig>
)";

// Asks the machine's own fontconfig where a family lives, for layouts other than Debian's.
std::string FindWithSystemFontconfig(FcConfig* system, const FontFile& f) {
  if (!system) return {};
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(f.family));
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(f.style));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* set = FcFontList(system, pattern, objects);
  std::string file;
  if (set) {
    for (int i = 0; i < set->nfont && file.empty(); ++i) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return file;
}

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

void LayoutDeleter::operator()(PangoLayout* layout) const {
  if (layout) g_object_unref(layout);
}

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
  config_ = FcConfigCreate();
  if (!FcConfigParseAndLoadFromMemory(config_, reinterpret_cast<const FcChar8*>(SCALE_BITMAP_FONTS),
                                      FcTrue))
    log::Warn("text", "bitmap font scaling rule not loaded: emoji keep their bitmap's size");
  FcConfig* system = nullptr;
  const auto dirs = FontDirectories();
  for (const FontFile& f : FONT_FILES) {
    std::string path;
    for (const auto& d : dirs) {
      std::error_code ec;
      const auto candidate = d / f.fileName;
      if (std::filesystem::is_regular_file(candidate, ec)) {
        path = candidate.string();
        break;
      }
    }
    if (path.empty()) {
      if (!system) system = FcInitLoadConfigAndFonts();
      path = FindWithSystemFontconfig(system, f);
    }
    if (!path.empty() &&
        FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(path.c_str()))) {
      log::Trace("text", "font " + path);
      loadedFiles_.push_back(path);
    } else {
      missingFonts_.push_back(std::string(f.family) + " " + f.style);
      log::Warn("text", "font not found: " + missingFonts_.back());
    }
  }
  if (system) FcConfigDestroy(system);

  fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config_);
  context_ = pango_font_map_create_context(fontMap_);
  // Glyphs at fractional positions: rounded to whole pixels, a text's width depends on the scale
  // it is laid out at, so a paragraph breaks into other lines in the window than in the canvas
  // its box was measured in, and shows a line's gap in that box.
  pango_context_set_round_glyph_positions(context_, FALSE);
  // Grey antialiasing (the texture is scaled and blended, so no subpixel colour fringes) and
  // unhinted metrics, so that a text measures the same at every scale.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
}

TextEngine::~TextEngine() {
  lru_.clear();
  index_.clear();
  if (context_) g_object_unref(context_);
  if (fontMap_) g_object_unref(fontMap_);
  if (config_) FcConfigDestroy(config_);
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
  pango_cairo_show_layout(cr, layout.get());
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
