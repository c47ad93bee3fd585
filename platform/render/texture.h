#pragma once
// Texture: a picture held in memory as straight-alpha RGBA8 pixels, rows top to bottom.
// Textures are created anywhere (decoded downloads, generated pictures, text) without a window;
// the renderer uploads one to the GPU when it is first drawn and again when its revision changes.
#include <cstdint>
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
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace vg
