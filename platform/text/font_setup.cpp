#include "platform/text/font_setup.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <filesystem>

#include "platform/paths/app_paths.h"
#include "platform/scene/log.h"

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

}  // namespace

LoadedFonts LoadAppFonts() {
  LoadedFonts fonts;
  fonts.config = FcConfigCreate();
  if (!FcConfigParseAndLoadFromMemory(
          fonts.config, reinterpret_cast<const FcChar8*>(SCALE_BITMAP_FONTS), FcTrue))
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
        FcConfigAppFontAddFile(fonts.config, reinterpret_cast<const FcChar8*>(path.c_str()))) {
      log::Trace("text", "font " + path);
      fonts.files.push_back(path);
    } else {
      fonts.missing.push_back(std::string(f.family) + " " + f.style);
      log::Warn("text", "font not found: " + fonts.missing.back());
    }
  }
  if (system) FcConfigDestroy(system);
  return fonts;
}

void SetLayoutOptions(PangoContext* context) {
  // Glyphs at fractional positions: rounded to whole pixels, a text's width depends on the scale
  // it is laid out at, so a paragraph breaks into other lines in the window than in the canvas
  // its box was measured in, and shows a line's gap in that box.
  pango_context_set_round_glyph_positions(context, FALSE);
  // Grey antialiasing (the texture is scaled and blended, so no subpixel colour fringes) and
  // unhinted metrics, so that a text measures the same at every scale.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
}

}  // namespace vg
