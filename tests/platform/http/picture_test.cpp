/*
 * Checks reading a picture's size from its header, decoding PNG and JPEG bytes into a texture, and
 * sorting transfer outcomes. The pictures are drawn and encoded in memory, so the expected pixels
 * are known and no files are needed. Handmade PNG headers without pixel data show which answers
 * are given before decoding begins. Tables of cases then cover damaged, oversized and foreign
 * input, along with curl codes paired with HTTP statuses.
 */
#include "platform/http/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/http/http_client.h"
#include "platform/ui/sprite.h"

namespace vg {
namespace {

// A width x height RGBA picture whose pixel (x, y) is (x, y, 7, 255), except (1, 0), which is a
// half-transparent (200, 100, 50, 128): straight alpha must keep its colour as it is.
SDL_Surface* Pattern(int width, int height) {
  // RGBA32 names the byte order in memory, red first, on little- and big-endian machines alike, so
  // the bytes can be written one by one.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  auto* p = static_cast<std::uint8_t*>(s->pixels);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Rows are stepped by pitch, not by width * 4, because a surface may pad its rows.
      std::uint8_t* px = p + y * s->pitch + x * 4;
      px[0] = std::uint8_t(x), px[1] = std::uint8_t(y), px[2] = 7, px[3] = 255;
    }
  const std::uint8_t half[] = {200, 100, 50, 128};
  // Four bytes in is pixel (1, 0), so the picture must be at least two pixels wide.
  std::copy(half, half + 4, p + 4);
  return s;
}

enum class Format { Png, Jpeg };

// Takes over the surface and frees it, so callers can pass a fresh Pattern directly.
std::string Encode(SDL_Surface* surface, Format format) {
  // The 4 MiB here are a fixed ceiling: a memory stream does not grow, and a larger picture would
  // fail to save.
  std::vector<char> buffer(4 << 20);
  SDL_RWops* out = SDL_RWFromMem(buffer.data(), int(buffer.size()));
  const int rc =
      format == Format::Png ? IMG_SavePNG_RW(surface, out, 0) : IMG_SaveJPG_RW(surface, out, 0, 90);
  EXPECT_EQ(rc, 0) << IMG_GetError();
  // The write position after saving is the encoded length; it must be read before the stream is
  // closed.
  const auto size = SDL_RWtell(out);
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return std::string(buffer.data(), std::size_t(size));
}

// A PNG signature and IHDR chunk declaring width x height, followed by junk instead of pixels.
std::string PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  // The explicit length keeps the zero bytes, at which a plain C string would end. The 0x0d
  // announces 13 bytes of header data: four of width, four of height and the five appended last.
  png += std::string("\0\0\0\x0dIHDR", 8);
  // PNG stores numbers with the high byte first: 30000 is 0x7530 and is written as 00 00 75 30.
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) png += char((v >> shift) & 0xFF);
  png += std::string("\x08\x06\0\0\0", 5) + "junk-not-a-crc-nor-pixels";
  return png;
}

TEST(PeekPictureSize, ReadsTheHeaderWithoutDecoding) {
  const std::string png = Encode(Pattern(256, 128), Format::Png);
  const std::string jpeg = Encode(Pattern(64, 48), Format::Jpeg);
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<std::pair<int, int>> size;
  };
  // The cut at 20 bytes falls after the signature (8), chunk length (4), chunk type (4) and width
  // (4), so the height is missing. 0x80000000 is one more than a 32-bit int can hold and must be
  // refused, not turned negative.
  const Case cases[] = {
      {"png", png, std::pair{256, 128}},
      {"jpeg (after its APP segments)", jpeg, std::pair{64, 48}},
      {"png header only", PngHeaderOnly(30000, 20000), std::pair{30000, 20000}},
      {"png cut inside IHDR", png.substr(0, 20), std::nullopt},
      {"jpeg cut before its frame header", jpeg.substr(0, 12), std::nullopt},
      {"png with zero width", PngHeaderOnly(0, 10), std::nullopt},
      {"png wider than an int", PngHeaderOnly(0x80000000u, 1), std::nullopt},
      {"gif", "GIF89a\x10\x00\x10\x00", std::nullopt},
      {"text", "<html>not found</html>", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<PictureSize> size = PeekPictureSize(c.bytes);
    // Stops the test on a mismatch, so the expected size below is dereferenced only when it
    // exists.
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (size) {
      EXPECT_EQ(std::pair(size->width, size->height), *c.size);
    }
  }
}

TEST(DecodePicture, PngBecomesAStraightAlphaRgbaTextureAndAWholeSprite) {
  // The third argument becomes the texture's name, as checked below.
  const DecodedPicture decoded =
      DecodePicture(Encode(Pattern(256, 128), Format::Png), PictureLimits{}, "http://x/p.png");
  ASSERT_TRUE(decoded.texture) << decoded.error;
  const Texture& t = *decoded.texture;
  EXPECT_EQ(t.width, 256);
  EXPECT_EQ(t.height, 128);
  EXPECT_EQ(t.name, "http://x/p.png");
  ASSERT_EQ(t.rgba.size(), 256u * 128 * 4);
  const auto pixel = [&](int x, int y) {
    // The texture's rows are packed without padding, so the index uses the width alone, unlike the
    // surface's pitch above.
    const std::uint8_t* p = &t.rgba[(std::size_t(y) * 256 + x) * 4];
    return std::vector<int>{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(pixel(0, 0), (std::vector<int>{0, 0, 7, 255}));
  // Premultiplied alpha would have halved the colour to about (100, 50, 25).
  EXPECT_EQ(pixel(1, 0), (std::vector<int>{200, 100, 50, 128}));
  EXPECT_EQ(pixel(255, 127), (std::vector<int>{255, 127, 7, 255}));  // rows top to bottom

  const Sprite sprite = Sprite::Of(decoded.texture);
  // The region is in pixels and covers the whole texture, while the pivot is a fraction of it, 0.5
  // being the centre.
  EXPECT_EQ(sprite.region, (Rect{0, 0, 256, 128}));
  EXPECT_EQ(sprite.pivot.x, 0.5f);
  EXPECT_EQ(sprite.pivot.y, 0.5f);
}

TEST(DecodePicture, JpegDecodes) {
  const DecodedPicture decoded = DecodePicture(Encode(Pattern(64, 48), Format::Jpeg), {});
  ASSERT_TRUE(decoded.texture) << decoded.error;
  EXPECT_EQ(decoded.texture->width, 64);
  EXPECT_EQ(decoded.texture->height, 48);
  // JPEG carries no alpha, so the decoder must fill in 255. The colours are not compared because
  // the compression is lossy.
  EXPECT_EQ(decoded.texture->rgba[3], 255);
}

TEST(DecodePicture, RefusalsComeBeforeDecoding) {
  const std::string png = Encode(Pattern(256, 128), Format::Png);
  struct Case {
    const char* what;
    std::string bytes;
    PictureLimits limits;
    std::string error;  // a part of the message
  };
  // The limits are bytes first, then pixels. 256 * 127 is 32512, one row short of the picture's
  // 32768, and png.size() - 1 is one byte short. Half of the PNG still has its whole header, so it
  // passes the size checks and fails only in decoding.
  const Case cases[] = {
      // Were it decoded, the junk after the header would fail as "cannot decode".
      {"declared size over the pixel cap", PngHeaderOnly(30000, 20000), {}, "30000 x 20000 pixels"},
      {"real picture over a small pixel cap", png, {1u << 20, 256 * 127}, "over the limit"},
      {"over the byte cap", png, {png.size() - 1, 1 << 20}, "bytes is over the limit"},
      {"not a picture", "{\"error\":\"not found\"}", {}, "not a PNG or JPEG"},
      {"header fine, pixels damaged", png.substr(0, png.size() / 2), {}, "cannot decode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DecodedPicture decoded = DecodePicture(c.bytes, c.limits);
    EXPECT_FALSE(decoded.texture);
    EXPECT_NE(decoded.error.find(c.error), std::string::npos) << decoded.error;
  }
  // Exactly at the caps is allowed.
  EXPECT_TRUE(DecodePicture(png, {png.size(), 256 * 128}).texture);
}

TEST(ClassifyHttpOutcome, SortsCurlCodesAndStatusesIntoTheFourOutcomes) {
  struct Case {
    int curlCode;
    long status;
    HttpResult result;
  };
  // The curl code decides first: a write error is a data processing error even with status 200.
  // Only with CURLE_OK does the status matter: 304 still succeeds, 400 and above are protocol
  // errors, and 0 means no HTTP answer came, which counts as a connection error.
  const Case cases[] = {
      {CURLE_OK, 200, HttpResult::Success},
      {CURLE_OK, 204, HttpResult::Success},
      {CURLE_OK, 304, HttpResult::Success},
      {CURLE_OK, 400, HttpResult::ProtocolError},
      {CURLE_OK, 404, HttpResult::ProtocolError},
      {CURLE_OK, 500, HttpResult::ProtocolError},
      {CURLE_OK, 0, HttpResult::ConnectionError},
      {CURLE_COULDNT_CONNECT, 0, HttpResult::ConnectionError},
      {CURLE_COULDNT_RESOLVE_HOST, 0, HttpResult::ConnectionError},
      {CURLE_OPERATION_TIMEDOUT, 0, HttpResult::ConnectionError},
      {CURLE_PEER_FAILED_VERIFICATION, 0, HttpResult::ConnectionError},
      {CURLE_GOT_NOTHING, 0, HttpResult::ConnectionError},
      {CURLE_WRITE_ERROR, 200, HttpResult::DataProcessingError},
      {CURLE_FILESIZE_EXCEEDED, 200, HttpResult::DataProcessingError},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClassifyHttpOutcome(c.curlCode, c.status), c.result)
        << curl_easy_strerror(CURLcode(c.curlCode)) << " " << c.status;
}

}  // namespace
}  // namespace vg
