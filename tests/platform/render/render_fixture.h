#pragma once
#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "platform/scene/math.h"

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

}  // namespace vg::testing
