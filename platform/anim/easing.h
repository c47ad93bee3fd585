#pragma once
// Easing curves (Robert Penner's), each mapping progress 0..1 to eased progress with f(0) = 0 and
// f(1) = 1. Out-quad is the one curve used wherever no other is named.
namespace vg {

enum class Ease { Linear, OutQuad, InQuad, InOutQuad, OutCubic, OutBack, OutBounce, OutElastic };

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

float Evaluate(Ease ease, float t);

}  // namespace vg
