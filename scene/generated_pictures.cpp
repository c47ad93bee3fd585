#include "scene/generated_pictures.h"

#include <algorithm>

#include "platform/text/text_engine.h"

namespace vg {

TextureRef MakeEmojiPicture(const std::string& emoji, Color background, int size,
                            float emojiFraction, std::string name) {
  auto picture = std::make_shared<Texture>();
  picture->width = picture->height = size;
  picture->rgba.assign(std::size_t(size) * std::size_t(size) * 4, 0);
  picture->name = std::move(name);
  // The background fills the square; the frame a screen shows the picture in gives it its shape.
  for (std::size_t i = 0; i < picture->rgba.size(); i += 4) {
    picture->rgba[i] = std::uint8_t(background.r * 255);
    picture->rgba[i + 1] = std::uint8_t(background.g * 255);
    picture->rgba[i + 2] = std::uint8_t(background.b * 255);
    picture->rgba[i + 3] = std::uint8_t(background.a * 255);
  }
  // The emoji, blended over it.
  TextRequest request;
  request.text = emoji;
  request.style.size = size * emojiFraction;
  request.style.richText = false;
  request.style.wrap = false;
  const auto rendered = TextEngine::Instance().Render(request);
  if (!rendered || !rendered->texture) return picture;
  const Texture& glyph = *rendered->texture;
  const int ox = (size - glyph.width) / 2;
  const int oy = (size - glyph.height) / 2;
  for (int y = 0; y < glyph.height; ++y)
    for (int x = 0; x < glyph.width; ++x) {
      const int tx = x + ox, ty = y + oy;
      if (tx < 0 || ty < 0 || tx >= size || ty >= size) continue;
      const std::uint8_t* s = &glyph.rgba[(std::size_t(y) * glyph.width + x) * 4];
      std::uint8_t* d = &picture->rgba[(std::size_t(ty) * size + tx) * 4];
      const float sa = s[3] / 255.f, da = d[3] / 255.f;
      const float oa = sa + da * (1 - sa);
      if (oa <= 0) continue;
      for (int k = 0; k < 3; ++k) d[k] = std::uint8_t((s[k] * sa + d[k] * da * (1 - sa)) / oa);
      d[3] = std::uint8_t(oa * 255);
    }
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
