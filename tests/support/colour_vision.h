#pragma once
// Screenshots as those who lack the red or the green cones see them, and whether two states of a
// widget stay apart for them. The simulation is Machado, Oliveira and Fernandes (2009) at full
// severity, applied to linear RGB; lightness is WCAG's relative luminance.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/scene/math.h"

namespace vg::testing {

enum class Vision { Protanopia, Deuteranopia };

inline const char* NameOf(Vision v) {
  return v == Vision::Protanopia ? "protanopia" : "deuteranopia";
}

inline double Linear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of linear RGB.
inline double Luminance(const double rgb[3]) {
  return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

// Linear RGB of an sRGB pixel as seen with that vision, clamped to the gamut.
inline void Simulate(Vision v, const Uint8* srgb, double out[3]) {
  static constexpr double PROTANOPIA[3][3] = {{0.152286, 1.052583, -0.204868},
                                              {0.114503, 0.786281, 0.099216},
                                              {-0.003882, -0.048116, 1.051998}};
  static constexpr double DEUTERANOPIA[3][3] = {{0.367322, 0.860646, -0.227968},
                                                {0.280085, 0.672501, 0.047413},
                                                {-0.011820, 0.042940, 0.968881}};
  const auto& m = v == Vision::Protanopia ? PROTANOPIA : DEUTERANOPIA;
  const double in[3] = {Linear(srgb[0] / 255.0), Linear(srgb[1] / 255.0), Linear(srgb[2] / 255.0)};
  for (int i = 0; i < 3; ++i)
    out[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
}

inline double Contrast(double la, double lb) {
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Pixels at the same place in two equal-sized regions of two RGBA32 shots (the same shot too)
// whose luminance, seen with that vision, differs by a contrast of at least 3:1, WCAG's least for
// the parts of a control: where the two states differ in lightness or in shape, not in hue alone.
inline int PixelsApart(SDL_Surface* a, const SDL_Rect& ra, SDL_Surface* b, const SDL_Rect& rb,
                       Vision v) {
  int apart = 0;
  for (int y = 0; y < std::min(ra.h, rb.h); ++y)
    for (int x = 0; x < std::min(ra.w, rb.w); ++x) {
      const Uint8* pa =
          static_cast<const Uint8*>(a->pixels) + (ra.y + y) * a->pitch + (ra.x + x) * 4;
      const Uint8* pb =
          static_cast<const Uint8*>(b->pixels) + (rb.y + y) * b->pitch + (rb.x + x) * 4;
      double sa[3], sb[3];
      Simulate(v, pa, sa);
      Simulate(v, pb, sb);
      if (Contrast(Luminance(sa), Luminance(sb)) >= 3) ++apart;
    }
  return apart;
}

// Enough such pixels to make out: a mark or a word, not a stray edge. At the canvas's scale a
// 20 x 20 patch, or a hundredth of a small region.
inline bool StayApart(SDL_Surface* a, const SDL_Rect& ra, SDL_Surface* b, const SDL_Rect& rb,
                      Vision v) {
  return PixelsApart(a, ra, b, rb, v) >= std::min(400, ra.w * ra.h / 100);
}

}  // namespace vg::testing
