#pragma once
// Text layout and rasterising with Pango over an app-owned fontconfig.
//
// [SECTION] TextStyle, TextRequest   what a label asks for
// [SECTION] RenderedText             a laid-out text as a texture with its metrics
// [SECTION] TextEngine               fonts, layouts, and the cache of rendered texts
//
// The fonts are Noto Sans, Noto Sans Devanagari and Noto Color Emoji, loaded into a fontconfig
// configuration of our own, so a machine's other fonts never change how the module looks. Pango
// shapes each run with HarfBuzz and falls back per run along the family list, so Latin names and
// digits inside Hindi text and emoji inside either need nothing special.
//
// Everything here runs on the main thread.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/clock.h"
#include "platform/scene/math.h"
#include "platform/text/font.h"

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _FcConfig FcConfig;

namespace vg {

// [SECTION] TextStyle, TextRequest

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
  FontHandle font = FontHandle::LatinRegular();
  float size = 40;  // canvas units, as asked: DrawnTextSize() gives what it is drawn at
  // The player's text size, as the factor text grows by (platform/ui/text_size.h); 1: as asked.
  float growth = 1;
  Color color;  // the colour of untagged text; its alpha is applied when drawn, not here
  HAlign align = HAlign::Left;
  bool wrap = true;
  bool richText = true;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// The size a text is drawn at, in canvas units, for the size it asks for (a label's, or a rich-text
// span's after its percentage) at the player's text size `growth`. Text grows by the factor up to
// the size of a heading, and larger text by what a heading grows by, as phones' nonlinear font
// scaling does: display text is legible already and has the least room to grow, body text needs
// the growth most. It is never drawn below a floor that reads on a phone, 24 canvas units (12
// pixels in a 540 x 960 window; the floor scales with the canvas like everything else). The
// design's relative sizes keep their proportions above it. Every size of a layout goes through
// here.
inline constexpr float LEGIBLE_TEXT_SIZE = 24;
inline constexpr float FULL_GROWTH_UP_TO = 56;
inline float DrawnTextSize(float size, float growth) {
  const float grown = size + (growth - 1) * (size < FULL_GROWTH_UP_TO ? size : FULL_GROWTH_UP_TO);
  return grown < LEGIBLE_TEXT_SIZE ? LEGIBLE_TEXT_SIZE : grown;
}

// What one text may take, whatever a server sends: longer texts are cut with an ellipsis before
// layout, and a layout that would still be wider or taller than a texture may be is cut with an
// ellipsis at that size. Cairo makes no surface past 32,767 pixels, and a texture of that size
// would not be wanted anyway.
inline constexpr std::size_t MAX_TEXT_CODE_POINTS = 4000;
inline constexpr int MAX_TEXT_TEXTURE_SIDE = 4096;  // device pixels

struct TextRequest {
  std::string text;
  TextStyle style;
  float width = 0;  // wrap width in canvas units; 0 or less lays out one line per paragraph
  float scale = 1;  // device pixels per canvas unit: the texture is made at this resolution
  // The rectangle the text is shown in (canvas units; 0: unbounded). A line wider than the box,
  // or wrapped lines more than a line taller, are cut there with an ellipsis, so that a server's
  // text of any length stays within its place. A box narrower than one character bounds nothing.
  float boxWidth = 0;
  float boxHeight = 0;
  friend bool operator==(const TextRequest&, const TextRequest&) = default;
};

// [SECTION] RenderedText

struct RenderedText {
  TextureRef texture;  // null when nothing is visible (empty or blank text)
  // All in canvas units, relative to the layout's origin (the top left of its first line box).
  Rect bounds;   // where the texture goes
  Rect logical;  // the text's line boxes: what alignment and measuring use
  Rect ink;      // what the glyphs cover
  float scale = 1;
  // The text did not fit its box or a texture: cut with an ellipsis, or a word broken inside.
  bool cut = false;
  std::size_t Bytes() const { return texture ? texture->rgba.size() : 0; }
};

// [SECTION] TextEngine

struct LayoutDeleter {
  void operator()(PangoLayout* layout) const;
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

class TextEngine {
 public:
  // The process-wide engine, created on first use (loading the fonts takes a few milliseconds).
  static TextEngine& Instance();

  TextEngine();
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  // Every font file was found and loaded.
  bool HasAllFonts() const { return missingFonts_.empty(); }
  const std::vector<std::string>& LoadedFontFiles() const { return loadedFiles_; }
  const std::vector<std::string>& MissingFonts() const { return missingFonts_; }

  // A fresh layout of the request, text and attributes set, at the request's scale, held to the
  // bounds above. For inspection (tests read glyphs from it) and for the rasteriser.
  LayoutPtr CreateLayout(const TextRequest& request) const;

  // The request rendered, from the cache when the same text, style, width and scale were
  // rendered before. The texture is straight-alpha RGBA; null, with a warning, when it cannot be
  // made.
  std::shared_ptr<const RenderedText> Render(const TextRequest& request);
  // Lays out a sample of Latin and Devanagari text in this font at this drawn size (what
  // DrawnTextSize gives) and this scale, so that
  // Pango has the fonts of that size ready when a text needs them: it matches and sorts a family
  // list's fonts for each new size on threads of its own, and the first layout at that size waits
  // for those threads, which a busy machine may not run for a while. True when it laid one out;
  // false, at the cost of a lookup, when this size was warmed before.
  bool Warm(const FontHandle& font, float size, float scale);

  // The request rendered and not kept: for a picture that holds what it drew itself.
  std::shared_ptr<const RenderedText> RenderUncached(const TextRequest& request) const {
    return Rasterise(request);
  }

  struct CacheStats {
    std::size_t entries = 0;
    std::size_t bytes = 0;
    std::uint64_t hits = 0;
    std::uint64_t misses = 0;
  };
  CacheStats Stats() const { return stats_; }
  // Least recently used entries go once the textures pass this many bytes (default 64 MiB).
  void SetCacheLimit(std::size_t bytes);
  // Entries not used for this long go as well, whatever room is left: the texts a session showed
  // and the next does not show again do not stay, so the cache holds what the screens of the last
  // minutes showed, not everything since the program started, and memory stays level from one
  // session to the next. A panel shown again within it finds its texts.
  static constexpr double UNUSED_SECONDS = 30;
  // The clock that ages the entries (a test's); null: the steady clock.
  void SetClock(const Clock* clock) { clock_ = clock ? clock : &steady_; }
  // Empties the cache and restarts the counts.
  void ClearCache();

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<const RenderedText> value;
    double usedAt = 0;  // seconds of clock_
  };
  std::shared_ptr<const RenderedText> Rasterise(const TextRequest& request) const;
  void Evict();

  FcConfig* config_ = nullptr;
  PangoFontMap* fontMap_ = nullptr;
  PangoContext* context_ = nullptr;
  std::vector<std::string> loadedFiles_;
  std::vector<std::string> missingFonts_;

  std::unordered_set<std::string> warmed_;  // font, weight and pixel size
  std::list<Entry> lru_;                    // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  std::size_t limitBytes_ = 64u << 20;
  CacheStats stats_;
  SteadyClock steady_;
  const Clock* clock_ = &steady_;
};

// Straight-alpha RGBA bytes from Cairo's premultiplied, native-endian ARGB32 words.
void UnpremultiplyArgb32(const std::uint8_t* argb, int width, int height, int stride,
                         std::uint8_t* rgbaOut);

}  // namespace vg
