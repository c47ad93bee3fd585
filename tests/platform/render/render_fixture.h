#pragma once
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/math.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/label.h"

namespace vg::testing {

// Reads one pixel of a PNG (or of any surface) as straight RGBA 0..255.
struct Pixel {
  int r, g, b, a;
};

// The surface must be SDL_PIXELFORMAT_RGBA32 (see LoadRgba).
inline Pixel PixelAt(SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return Pixel{p[0], p[1], p[2], p[3]};
}

inline SDL_Surface* LoadRgba(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

inline bool Near(Pixel p, Color c, int tolerance = 6) {
  auto close = [tolerance](int v, float f) {
    return std::abs(v - int(f * 255 + 0.5f)) <= tolerance;
  };
  return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

// The bounding box of some pixels, in device pixels.
struct PixelBounds {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  void Add(int x, int y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  bool Empty() const { return x1 < x0; }
  int Height() const { return y1 < y0 ? 0 : y1 - y0 + 1; }
  int Width() const { return x1 < x0 ? 0 : x1 - x0 + 1; }
};

// The box of the pixels that pass `keep` inside the canvas rectangle `area`, in a shot taken at
// `scale` device pixels per canvas unit.
template <class Keep>
PixelBounds PixelBox(SDL_Surface* png, const Rect& area, float scale, Keep keep) {
  PixelBounds box;
  const int x0 = std::max(0, int(area.x * scale)), y0 = std::max(0, int(area.y * scale));
  const int x1 = std::min(png->w, int((area.x + area.w) * scale));
  const int y1 = std::min(png->h, int((area.y + area.h) * scale));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (keep(PixelAt(png, x, y))) box.Add(x, y);
  return box;
}

// The box of a label's ink in a shot taken at `scale`: the pixels of the label's colour inside its
// rectangle. Empty when its text is not on screen (hidden, covered, or drawn somewhere else).
inline PixelBounds LabelInk(SDL_Surface* png, const GameObject& label, float scale = 1) {
  const Label* text = label.GetComponent<Label>();
  const Color colour = text ? text->GetColor() : Color{};
  return PixelBox(png, ViewOf(label).canvasRect, scale,
                  [colour](Pixel p) { return Near(p, colour, 40); });
}

// Whether a label's text has a letter or a digit to draw in the label's own colour (emoji come in
// their own colours, and a rule of underscores is no text).
inline bool HasLettersOrDigits(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (std::isalnum(c)) return true;
    // U+0900 to U+097F, Devanagari: E0 A4 xx or E0 A5 xx.
    if (c == 0xE0 && i + 1 < text.size() &&
        (static_cast<unsigned char>(text[i + 1]) == 0xA4 ||
         static_cast<unsigned char>(text[i + 1]) == 0xA5))
      return true;
  }
  return false;
}

// Every text shown under `root` has ink of its label's colour in the label's rectangle: an active
// label with letters or digits, drawn opaque (a text fading in or out is blended with what is
// under it) and not clipped away. Returns how many labels it held to that, so that a caller can
// require the screen to show some.
inline int ExpectShownTextsInked(SDL_Surface* png, GameObject& root, float scale,
                                 const std::string& shot) {
  int checked = 0;
  WalkCanvas(root, ViewOf(root), [&](GameObject& object, const NodeView& view) {
    if (view.alpha < 0.99f) return false;
    const Label* label = object.GetComponent<Label>();
    if (!label || !label->IsActiveAndEnabled() || label->GetColor().a < 0.99f ||
        !HasLettersOrDigits(label->Text()))
      return true;
    if (view.clipped && Intersect(view.canvasRect, view.clip).w <= 0) return true;
    ++checked;
    EXPECT_FALSE(LabelInk(png, object, scale).Empty())
        << shot << ": " << object.Path() << " (\"" << label->Text() << "\") is not on screen";
    // Text on a ground of its own colour does not read: most of its rectangle is then "ink".
    const Rect r = view.canvasRect;
    const Color colour = label->GetColor();
    int inked = 0, all = 0;
    for (int y = std::max(0, int(r.y * scale)); y < std::min(png->h, int((r.y + r.h) * scale)); ++y)
      for (int x = std::max(0, int(r.x * scale)); x < std::min(png->w, int((r.x + r.w) * scale));
           ++x, ++all)
        inked += Near(PixelAt(png, x, y), colour, 40);
    EXPECT_LT(inked, all * 0.6) << shot << ": " << object.Path() << " (\"" << label->Text()
                                << "\") is lost in its ground";
    return true;
  });
  return checked;
}

// The same for the screenshot written at `path`: every text shown under `root` reads there, and
// there are at least `least` of them.
inline void ExpectShownTextsInShot(const std::string& path, GameObject& root, int least) {
  SDL_Surface* png = LoadRgba(path);
  ASSERT_NE(png, nullptr) << path;
  EXPECT_GE(ExpectShownTextsInked(png, root, 1, path), least) << path;
  SDL_FreeSurface(png);
}

}  // namespace vg::testing
