#pragma once
// Where the 1080 x 1920 canvas sits in an output of some pixel size: scaled to fit, centred, the
// rest letterboxed.
#include <algorithm>

#include "platform/scene/math.h"

namespace vg {

struct CanvasView {
  float scale = 1;  // output pixels per canvas unit
  Vec2 offset{};    // output pixel of the canvas's top left

  static CanvasView Fit(int outputWidth, int outputHeight) {
    CanvasView v;
    v.scale = std::min(outputWidth / CANVAS_WIDTH, outputHeight / CANVAS_HEIGHT);
    if (v.scale <= 0) v.scale = 1;
    v.offset = {(outputWidth - CANVAS_WIDTH * v.scale) / 2,
                (outputHeight - CANVAS_HEIGHT * v.scale) / 2};
    return v;
  }
  Vec2 ToOutput(Vec2 canvas) const { return canvas * scale + offset; }
  Rect ToOutput(const Rect& r) const {
    return {r.x * scale + offset.x, r.y * scale + offset.y, r.w * scale, r.h * scale};
  }
  Vec2 ToCanvas(Vec2 output) const { return (output - offset) * (1 / scale); }
};

}  // namespace vg
