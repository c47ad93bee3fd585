/*
 * Builds pictures in code: each texture gets a size, a name and a `make` callback that later
 * writes its RGBA pixels into a buffer, so creating one draws nothing yet. Emoji pictures go
 * through a table of weak references, which lets equal requests share one texture. The marks and
 * the winning frame are instead built once and kept in function-local statics. DrawMark serves the
 * mark textures and can also be called on a finished picture, so it blends over what the buffer
 * already holds.
 */
#include "scene/generated_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/text/text_engine.h"
#include "scene/theme.h"

namespace vg {

namespace {

void DrawEmojiPicture(const std::string& emoji, Color background, int size, float emojiFraction,
                      std::uint8_t* rgba) {
  // The background fills the square; the frame a screen shows the picture in gives it its shape.
  const std::size_t bytes = std::size_t(size) * std::size_t(size) * 4;
  for (std::size_t i = 0; i < bytes; i += 4) {
    rgba[i] = std::uint8_t(background.r * 255);
    rgba[i + 1] = std::uint8_t(background.g * 255);
    rgba[i + 2] = std::uint8_t(background.b * 255);
    rgba[i + 3] = std::uint8_t(background.a * 255);
  }
  // The emoji, blended over it; not kept among the texts, as the picture is its only user.
  TextRequest request;
  request.text = emoji;
  request.style.size = size * emojiFraction;
  request.style.richText = false;
  request.style.wrap = false;
  const auto rendered = TextEngine::Instance().RenderUncached(request);
  // Without a rendered glyph the picture stays a plain square of the background.
  if (!rendered || !rendered->texture) return;
  const Texture& glyph = *rendered->texture;
  // The offsets turn negative when the glyph is larger than the picture: 150 wide on 128 gives
  // -11. The bounds check in the loop then crops both sides alike.
  const int ox = (size - glyph.width) / 2;
  const int oy = (size - glyph.height) / 2;
  for (int y = 0; y < glyph.height; ++y)
    for (int x = 0; x < glyph.width; ++x) {
      const int tx = x + ox, ty = y + oy;
      if (tx < 0 || ty < 0 || tx >= size || ty >= size) continue;
      const std::uint8_t* s = &glyph.rgba[(std::size_t(y) * glyph.width + x) * 4];
      std::uint8_t* d = &rgba[(std::size_t(ty) * size + tx) * 4];
      // Blends with straight alpha. Over a transparent background `da` is 0, so the division by
      // `oa` gives back the glyph's own colour instead of darkening its soft edges.
      const float sa = s[3] / 255.f, da = d[3] / 255.f;
      const float oa = sa + da * (1 - sa);
      if (oa <= 0) continue;
      for (int k = 0; k < 3; ++k) d[k] = std::uint8_t((s[k] * sa + d[k] * da * (1 - sa)) / oa);
      d[3] = std::uint8_t(oa * 255);
    }
}

// Coverage (0..1) of a pixel centre by a stroke of half-width `half` along a..b: one pixel of
// smooth edge.
float Stroke(float px, float py, float ax, float ay, float bx, float by, float half) {
  const float dx = bx - ax, dy = by - ay;
  // Nearest point on the segment; clamping `t` gives the stroke round ends. The two ends must
  // differ, as the divisor is the squared length.
  const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
  const float d = std::hypot(px - (ax + t * dx), py - (ay + t * dy));
  // With `half` 7, a distance of 6.5 gives 1, 7 gives 0.5 and 7.5 gives 0.
  return std::clamp(half - d + 0.5f, 0.f, 1.f);
}

std::uint8_t Byte(float v) {
  return std::uint8_t(std::clamp(v, 0.f, 1.f) * 255 + 0.5f);
}

struct Segment {
  float ax, ay, bx, by;
};

// The badge's strokes in a square of 96 units centred on the badge.
std::vector<Segment> MarkStrokes(bool right) {
  // The tick's two strokes share the point (41, 67), so they meet without a gap.
  if (right) return {{24, 50, 41, 67}, {41, 67, 72, 32}};
  return {{29, 29, 67, 67}, {67, 29, 29, 67}};
}

TextureRef MarkPicture(bool right, const char* name) {
  constexpr int SIZE = 96;
  auto picture = std::make_shared<Texture>();
  picture->width = picture->height = SIZE;
  picture->name = name;
  picture->make = [right](std::uint8_t* rgba) {
    // DrawMark blends over the buffer, so old bytes left here would show around the disc.
    std::fill(rgba, rgba + SIZE * SIZE * 4, std::uint8_t(0));
    // The radius is 46, which makes `unit` 1 in DrawMark and leaves 2 pixels around the disc for
    // its smooth edge.
    DrawMark(right, rgba, SIZE, SIZE, SIZE / 2.f, SIZE / 2.f, SIZE / 2.f - 2);
  };
  return picture;
}

}  // namespace

void DrawMark(bool right, std::uint8_t* rgba, int width, int height, float cx, float cy,
              float radius) {
  const Color light = theme::TEXT, dark = theme::BACKGROUND;
  const float unit = radius / 46;  // the strokes are drawn for a radius of 46 in a square of 96
  // The box around the disc, clipped to the picture, so a badge partly or wholly outside it writes
  // nothing out of range.
  const int x0 = std::max(0, int(cx - radius - 1)), x1 = std::min(width, int(cx + radius + 2));
  const int y0 = std::max(0, int(cy - radius - 1)), y1 = std::min(height, int(cy + radius + 2));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float disc = std::clamp(radius - std::hypot(px - cx, py - cy) + 0.5f, 0.f, 1.f);
      if (disc <= 0) continue;
      float ink = 0;
      // The larger coverage counts, not the sum, so crossing strokes do not add up. Subtracting 48
      // makes the points offsets from the centre: at radius 23, (41, 67) becomes (-3.5, 9.5).
      for (const Segment& s : MarkStrokes(right))
        ink = std::max(ink, Stroke(px, py, cx + (s.ax - 48) * unit, cy + (s.ay - 48) * unit,
                                   cx + (s.bx - 48) * unit, cy + (s.by - 48) * unit, 7 * unit));
      std::uint8_t* d = &rgba[(std::size_t(y) * width + x) * 4];
      const float c[3] = {light.r + (dark.r - light.r) * ink, light.g + (dark.g - light.g) * ink,
                          light.b + (dark.b - light.b) * ink};
      const float da = d[3] / 255.f, oa = disc + da * (1 - disc);
      for (int k = 0; k < 3; ++k) d[k] = Byte((c[k] * disc + d[k] / 255.f * da * (1 - disc)) / oa);
      d[3] = Byte(oa);
    }
}

TextureRef MakeEmojiPicture(const std::string& emoji, Color background, int size,
                            float emojiFraction, std::string name) {
  // Pictures alive, by everything that decides their pixels and name.
  static std::map<std::string, std::weak_ptr<const Texture>> made;
  char look[96];
  std::snprintf(look, sizeof look, "|%g,%g,%g,%g|%d|%g|", background.r, background.g, background.b,
                background.a, size, emojiFraction);
  // Must be built before `name` is moved into the picture below.
  const std::string key = emoji + look + name;
  if (auto shared = made[key].lock()) return shared;
  // The failed lookup above has itself added an empty entry. This removes it together with the
  // entries of pictures no longer held, so the table does not grow with dead ones.
  std::erase_if(made, [](const auto& kv) { return kv.second.expired(); });
  auto picture = std::make_shared<Texture>();
  picture->width = picture->height = size;
  picture->name = std::move(name);
  // Copies its inputs, as it can run after this function has returned.
  picture->make = [emoji, background, size, emojiFraction](std::uint8_t* rgba) {
    DrawEmojiPicture(emoji, background, size, emojiFraction, rgba);
  };
  made[key] = picture;
  return picture;
}

TextureRef DefaultMalePicture() {
  // The static holds a strong reference, so the entry in `made` does not expire.
  static const TextureRef picture =
      MakeEmojiPicture("👨", Color::Hex(0x7FB2F0), 256, 0.58f, "default-male");
  return picture;
}

TextureRef DefaultFemalePicture() {
  static const TextureRef picture =
      MakeEmojiPicture("👩", Color::Hex(0xF7A8C4), 256, 0.58f, "default-female");
  return picture;
}

Sprite LikeSprite() {
  static const Sprite sprite =
      Sprite::Of(MakeEmojiPicture("❤️", Color{0, 0, 0, 0}, 128, 0.8f, "like"));
  return sprite;
}

Sprite UnlikeSprite() {
  static const Sprite sprite =
      Sprite::Of(MakeEmojiPicture("🤍", Color{0, 0, 0, 0}, 128, 0.8f, "unlike"));
  return sprite;
}

}  // namespace vg

namespace vg {

Sprite RightMarkSprite() {
  static const Sprite sprite = Sprite::Of(MarkPicture(true, "mark-right"));
  return sprite;
}

Sprite WrongMarkSprite() {
  static const Sprite sprite = Sprite::Of(MarkPicture(false, "mark-wrong"));
  return sprite;
}

Sprite WinningFrameSprite() {
  constexpr int SIZE = 136;  // a box of 260 and the frame's own width, halved
  constexpr float INSET = 4, HALF = 2.5f, RADIUS = 20;  // the outline's centre line and corner
  static const Sprite sprite = [] {
    auto picture = std::make_shared<Texture>();
    picture->width = picture->height = SIZE;
    picture->name = "winning-frame";
    picture->make = [](std::uint8_t* rgba) {
      // The inner rectangle runs from 24 to 112; outside it on both axes, the distance is measured
      // around a corner's centre.
      const float lo = INSET + RADIUS, hi = SIZE - INSET - RADIUS;
      for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
          const float px = x + 0.5f, py = y + 0.5f;
          // Distance to the rounded square's outline: to the nearest point of its inner rectangle,
          // less the corner radius.
          const float qx = std::max({lo - px, 0.f, px - hi}),
                      qy = std::max({lo - py, 0.f, py - hi});
          float d = std::hypot(qx, qy) - RADIUS;
          // Inside the inner rectangle the formula above would give -20 everywhere, so the
          // distance to the nearest side is taken instead.
          if (qx == 0 && qy == 0)
            d = -std::min({px - INSET, SIZE - INSET - px, py - INSET, SIZE - INSET - py});
          std::uint8_t* p = &rgba[(std::size_t(y) * SIZE + x) * 4];
          p[0] = p[1] = p[2] = 255;
          // Opaque up to 2 pixels from the centre line and clear from 3, which makes a line about
          // 5 wide.
          p[3] = Byte(HALF - std::abs(d) + 0.5f);
        }
    };
    return Sprite::Of(picture);
  }();
  return sprite;
}

}  // namespace vg
