#pragma once
// Texture: a picture held in memory as straight-alpha RGBA8 pixels, rows top to bottom.
// Textures are created anywhere (decoded downloads, generated pictures, text) without a window;
// the renderer uploads one to the GPU when it is first drawn and again when its revision changes.
// A picture the program draws itself may instead be made on demand: it has no pixels in memory
// until it is drawn, and then only in the output, while a shown frame holds it and, once hidden,
// within the output's fixed budget of off-screen textures.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vg {

struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
  std::string name;                // where it came from (a URL, a generator name), for automation
  std::uint64_t revision = 0;      // bump after changing pixels in place
  // With rgba empty: writes the width * height * 4 bytes of the picture when it is drawn.
  std::function<void(std::uint8_t* rgba)> make;

  // The pixels: rgba, or made into `scratch` (which the caller frees once it has used them).
  const std::uint8_t* Pixels(std::vector<std::uint8_t>& scratch) const {
    if (!rgba.empty() || !make) return rgba.data();
    scratch.assign(std::size_t(width) * std::size_t(height) * 4, 0);
    make(scratch.data());
    return scratch.data();
  }
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace vg
