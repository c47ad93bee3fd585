/*
 * Turns the bytes of a PNG or JPEG into an RGBA texture and refuses oversized pictures before any
 * pixels are decoded. DecodePicture checks the byte count, then PeekPictureSize picks a header
 * reader by the leading signature, and only dimensions within the limits reach SDL_image. The
 * decoded surface must match the declared size before it is converted and copied into the texture.
 * Each refusal returns a null texture with a reason, and the smart pointers free the surfaces on
 * every return.
 */
#include "platform/http/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace vg {
namespace {

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
  // The caller must have checked that at + count lies inside bytes. The unsigned cast below keeps
  // a byte such as 0x89 from being sign-extended over the higher bits.
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

std::optional<PictureSize> PngSize(std::string_view bytes) {
  // Signature, then the first chunk, which must be IHDR: length, type, width, height.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const std::uint32_t width = BigEndian(bytes, 16, 4), height = BigEndian(bytes, 20, 4);
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
  return PictureSize{int(width), int(height)};
}

bool IsStartOfFrame(std::uint8_t marker) {
  // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureSize> JpegSize(std::string_view bytes) {
  // Starts behind the two-byte start marker that PeekPictureSize has already matched.
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<std::uint8_t>(bytes[at]) != 0xFF) return std::nullopt;
    const std::uint8_t marker = static_cast<std::uint8_t>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end, or scan data before a frame
    const std::uint32_t length = BigEndian(bytes, at + 2, 2);
    if (length < 2) return std::nullopt;
    if (IsStartOfFrame(marker)) {
      // Up to the end of the width a frame takes nine bytes: marker 2, length 2, precision 1,
      // height 2, width 2.
      if (at + 9 > bytes.size()) return std::nullopt;
      const std::uint32_t height = BigEndian(bytes, at + 5, 2), width = BigEndian(bytes, at + 7, 2);
      if (width == 0 || height == 0) return std::nullopt;  // height 0 means "given later": refuse
      return PictureSize{int(width), int(height)};
    }
    // The length counts its own two bytes but not the marker, so a segment at 2 with length 16
    // leads to 20. A segment that runs past the end stops the loop and gives nothing.
    at += 2 + length;
  }
  return std::nullopt;
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

DecodedPicture Refuse(std::string why) {
  return DecodedPicture{nullptr, std::move(why)};
}

}  // namespace

std::optional<PictureSize> PeekPictureSize(std::string_view bytes) {
  static constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
  if (bytes.substr(0, PNG_SIGNATURE.size()) == PNG_SIGNATURE) return PngSize(bytes);
  if (bytes.size() >= 2 && static_cast<std::uint8_t>(bytes[0]) == 0xFF &&
      static_cast<std::uint8_t>(bytes[1]) == 0xD8)
    return JpegSize(bytes);
  return std::nullopt;
}

DecodedPicture DecodePicture(std::string_view bytes, const PictureLimits& limits,
                             std::string name) {
  if (bytes.size() > limits.maxBytes)
    return Refuse("picture of " + std::to_string(bytes.size()) + " bytes is over the limit");
  const std::optional<PictureSize> declared = PeekPictureSize(bytes);
  if (!declared) return Refuse("not a PNG or JPEG picture, or its header is damaged");
  // The product of two int dimensions stays below 2^62, so 64 bits cannot overflow. With the
  // default limit, 4096 x 4096 = 16777216 still passes.
  const std::int64_t pixels = std::int64_t(declared->width) * declared->height;
  if (pixels > limits.maxPixels)
    return Refuse("picture of " + std::to_string(declared->width) + " x " +
                  std::to_string(declared->height) + " pixels is over the limit");

  // SDL reads these bytes in place, so they must stay alive until the load below is done.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!source) return Refuse(std::string("cannot read the picture: ") + SDL_GetError());
  // With freesrc set, SDL_image closes source even when decoding fails, so no path here closes it
  // again.
  const SurfacePtr decoded(IMG_Load_RW(source, /*freesrc=*/1));
  if (!decoded) return Refuse(std::string("cannot decode the picture: ") + IMG_GetError());
  // The header is what was checked; a decoder that disagrees with it is not trusted.
  if (decoded->w != declared->width || decoded->h != declared->height)
    return Refuse("decoded size differs from the declared one");
  const SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return Refuse(std::string("cannot convert the picture: ") + SDL_GetError());

  auto texture = std::make_shared<Texture>();
  texture->width = rgba->w;
  texture->height = rgba->h;
  texture->name = std::move(name);
  // Texture rows are packed without gaps, while the surface's pitch may include padding, so rows
  // are copied one at a time.
  const std::size_t row = std::size_t(rgba->w) * 4;
  texture->rgba.resize(row * std::size_t(rgba->h));
  if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(texture->rgba.data() + row * std::size_t(y),
                static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(rgba->pitch) * y, row);
  if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
  return DecodedPicture{std::move(texture), {}};
}

}  // namespace vg
