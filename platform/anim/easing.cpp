/*
 * Turns clamped progress into eased progress: Evaluate picks the formula, and the longer curves
 * have helpers that rely on its clamping.
 */
#include "platform/anim/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vg {
namespace {

// Four parabolas that meet at height 1; t = 0.5 falls in the second, giving 7.5625 * 0.04545² +
// 0.75, about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The ends are returned directly because the formula gives about 1.0005 at t = 1.
float OutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float c4 = 2 * std::numbers::pi_v<float> / 3;
  return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
}

// Overshoots before settling: t = 0.5 already gives about 1.088.
float OutBack(float t) {
  constexpr float c1 = 1.70158f;
  constexpr float c3 = c1 + 1;
  const float u = t - 1;
  return 1 + c3 * u * u * u + c1 * u * u;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InQuad:
      return t * t;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.f);
    case Ease::OutBack:
      return t >= 1 ? 1 : OutBack(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::OutElastic:
      return OutElastic(t);
  }
  return t;
}

}  // namespace vg
