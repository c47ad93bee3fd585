#pragma once
// Sprite: a region of a texture with a pivot, as images draw it.
#include "platform/render/texture.h"
#include "platform/scene/math.h"

namespace vg {

struct Sprite {
  TextureRef texture;
  Rect region;             // in texture pixels
  Vec2 pivot{0.5f, 0.5f};  // fraction of the region
  explicit operator bool() const { return texture != nullptr; }
  friend bool operator==(const Sprite& a, const Sprite& b) {
    return a.texture == b.texture && a.region == b.region && a.pivot == b.pivot;
  }
  // The whole texture, pivot in the middle.
  static Sprite Of(TextureRef texture) {
    Sprite s;
    if (texture) s.region = Rect{0, 0, float(texture->width), float(texture->height)};
    s.texture = std::move(texture);
    return s;
  }
};

}  // namespace vg
