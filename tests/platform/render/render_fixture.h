#pragma once
#include <SDL_image.h>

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

}  // namespace vg::testing
