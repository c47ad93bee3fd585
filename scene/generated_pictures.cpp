#include "scene/generated_pictures.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/text/text_engine.h"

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
  if (!rendered || !rendered->texture) return;
  const Texture& glyph = *rendered->texture;
  const int ox = (size - glyph.width) / 2;
  const int oy = (size - glyph.height) / 2;
  for (int y = 0; y < glyph.height; ++y)
    for (int x = 0; x < glyph.width; ++x) {
      const int tx = x + ox, ty = y + oy;
      if (tx < 0 || ty < 0 || tx >= size || ty >= size) continue;
      const std::uint8_t* s = &glyph.rgba[(std::size_t(y) * glyph.width + x) * 4];
      std::uint8_t* d = &rgba[(std::size_t(ty) * size + tx) * 4];
      const float sa = s[3] / 255.f, da = d[3] / 255.f;
      const float oa = sa + da * (1 - sa);
      if (oa <= 0) continue;
      for (int k = 0; k < 3; ++k) d[k] = std::uint8_t((s[k] * sa + d[k] * da * (1 - sa)) / oa);
      d[3] = std::uint8_t(oa * 255);
    }
}

}  // namespace

TextureRef MakeEmojiPicture(const std::string& emoji, Color background, int size,
                            float emojiFraction, std::string name) {
  // Pictures alive, by everything that decides their pixels and name.
  static std::map<std::string, std::weak_ptr<const Texture>> made;
  char look[96];
  std::snprintf(look, sizeof look, "|%g,%g,%g,%g|%d|%g|", background.r, background.g, background.b,
                background.a, size, emojiFraction);
  const std::string key = emoji + look + name;
  if (auto shared = made[key].lock()) return shared;
  std::erase_if(made, [](const auto& kv) { return kv.second.expired(); });
  auto picture = std::make_shared<Texture>();
  picture->width = picture->height = size;
  picture->name = std::move(name);
  picture->make = [emoji, background, size, emojiFraction](std::uint8_t* rgba) {
    DrawEmojiPicture(emoji, background, size, emojiFraction, rgba);
  };
  made[key] = picture;
  return picture;
}

TextureRef DefaultMalePicture() {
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
