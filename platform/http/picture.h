#pragma once
// Pictures from the network: size checks before decoding, decoding with SDL_image from memory,
// and the result as a straight-alpha RGBA texture. Pure functions; no window, no renderer.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace vg {

struct PictureLimits {
  std::size_t maxBytes = 8u << 20;         // of the encoded picture, checked while it arrives
  std::int64_t maxPixels = 4096LL * 4096;  // width x height, checked before decoding
};

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The dimensions a PNG or JPEG header declares, read without decoding; nothing for any other
// format or a header cut short. Only these two formats are decoded at all: for them the size is
// known before any pixel memory is allocated.
std::optional<PictureSize> PeekPictureSize(std::string_view bytes);

struct DecodedPicture {
  TextureRef texture;  // null on failure
  std::string error;   // why, on failure
};

// Checks the declared size against the limits, then decodes. `name` goes into the texture.
DecodedPicture DecodePicture(std::string_view bytes, const PictureLimits& limits,
                             std::string name = {});

}  // namespace vg
