// SdlPainter's texture cache: which uploads and generated textures the painter holds, how it
// finds them again, and when it lets them go.
#include "platform/render/sdl_painter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace vg {

SdlPainter::~SdlPainter() {
  for (auto& [key, u] : uploads_) SDL_DestroyTexture(u.texture);
  for (auto& [key, g] : generated_) SDL_DestroyTexture(g.texture);
}

std::size_t SdlPainter::GeneratedHash::operator()(const GeneratedKey& k) const {
  std::size_t h = std::hash<const void*>()(k.picture);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(k.revision);
  mix(std::size_t(k.w) << 32 | std::size_t(unsigned(k.h)));
  mix(std::size_t(k.shape) << 40 ^ std::size_t(k.radius4));
  for (float f : {k.sx, k.sy, k.sw, k.sh}) mix(std::hash<float>()(f));
  return h;
}

bool SdlPainter::ShapedKey(const TextureRef& picture, const Rect& source, const Rect& rect,
                           ShapeStyle shape, GeneratedKey& key) const {
  if (shape.shape == Shape::Rect || (shape.shape == Shape::RoundedRect && shape.radius <= 0))
    return false;
  const Rect r = view_.ToOutput(rect);
  key = GeneratedKey{};
  key.w = int(std::lround(r.w));
  key.h = int(std::lround(r.h));
  key.shape = shape.shape;
  key.radius4 = std::lround(shape.radius * view_.scale * 4);
  if (picture) {
    key.picture = picture.get();
    key.revision = picture->revision;
    key.sx = source.x;
    key.sy = source.y;
    key.sw = source.w;
    key.sh = source.h;
  }
  return key.w > 0 && key.h > 0;
}

void SdlPainter::Keep(const GeneratedKey& key) {
  const auto it = generated_.find(key);
  if (it != generated_.end()) it->second.lastUse = frame_;
}

void SdlPainter::KeepTexture(const TextureRef& texture, const Rect& source, const Rect& rect,
                             ShapeStyle shape) {
  if (!texture) return;
  GeneratedKey key;
  if (ShapedKey(texture, source, rect, shape, key)) return Keep(key);
  const auto up = uploads_.find(texture.get());
  if (up != uploads_.end()) up->second.lastUse = frame_;
}

void SdlPainter::KeepFill(const Rect& rect, ShapeStyle shape) {
  GeneratedKey key;
  if (!ShapedKey(nullptr, {}, rect, shape, key)) return;
  shape.radius *= view_.scale;
  Keep(PlanFill(key.w, key.h, shape).key);
}

void SdlPainter::Collect() {
  // What nothing can draw again goes at once, and so do white shapes the frame does not show:
  // they are cheap to make again.
  std::erase_if(uploads_, [](auto& kv) {
    if (!kv.second.owner.expired()) return false;
    SDL_DestroyTexture(kv.second.texture);
    return true;
  });
  std::erase_if(generated_, [this](auto& kv) {
    if (kv.first.picture ? !kv.second.source.expired() : kv.second.lastUse == frame_) return false;
    SDL_DestroyTexture(kv.second.texture);
    return true;
  });
  // The rest the frame does not show stays off screen, the most recently shown first, as far as
  // the budget allows.
  hidden_.clear();
  std::size_t bytes = 0;
  for (auto it = uploads_.begin(); it != uploads_.end(); ++it)
    if (it->second.lastUse != frame_) {
      hidden_.push_back({it->second.lastUse, it->second.bytes, true, it, {}});
      bytes += it->second.bytes;
    }
  for (auto it = generated_.begin(); it != generated_.end(); ++it)
    if (it->second.lastUse != frame_) {
      const std::size_t b = std::size_t(it->first.w) * std::size_t(it->first.h) * 4;
      hidden_.push_back({it->second.lastUse, b, false, {}, it});
      bytes += b;
    }
  if (bytes > OFFSCREEN_BUDGET) {
    std::sort(hidden_.begin(), hidden_.end(), [](const Hidden& a, const Hidden& b) {
      return a.lastUse != b.lastUse ? a.lastUse > b.lastUse : a.bytes < b.bytes;
    });
    bytes = 0;
    bool full = false;
    for (const Hidden& h : hidden_) {
      full = full || bytes + h.bytes > OFFSCREEN_BUDGET;
      if (!full) {
        bytes += h.bytes;
      } else if (h.isUpload) {
        SDL_DestroyTexture(h.upload->second.texture);
        uploads_.erase(h.upload);
      } else {
        SDL_DestroyTexture(h.generated->second.texture);
        generated_.erase(h.generated);
      }
    }
  }
  offscreenBytes_ = bytes;
  ++frame_;
}

SDL_Texture* SdlPainter::MakeTexture(const std::uint8_t* rgba, int w, int h, bool& opaque) {
  const std::size_t size = std::size_t(w) * std::size_t(h) * 4;
  opaque = true;
  for (std::size_t i = 3; i < size && opaque; i += 4) opaque = rgba[i] == 255;
  // An opaque picture is kept in the format of the pixels it is drawn into: unblended, SDL's
  // software renderer then stretches it straight into them. Any other picture it stretches into a
  // temporary surface of the drawn size first, allocated, cleared and freed at every draw (2 MB
  // for a background over the whole window).
  const Uint32 format =
      opaque && surface_ ? surface_->format->format : Uint32(SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* t = SDL_CreateTexture(
      renderer_, format,
      format == SDL_PIXELFORMAT_RGBA32 ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_STREAMING, w,
      h);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  void* pixels = nullptr;
  int pitch = 0;
  if (format == SDL_PIXELFORMAT_RGBA32) {
    SDL_UpdateTexture(t, nullptr, rgba, w * 4);
  } else if (SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba, w * 4, format, pixels, pitch);
    SDL_UnlockTexture(t);
  }
  return t;
}

SdlPainter::Upload* SdlPainter::Uploaded(const TextureRef& texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0) return nullptr;
  Upload& u = uploads_[texture.get()];
  if (u.texture &&
      (u.owner.expired() || u.owner.lock() != texture || u.revision != texture->revision)) {
    // The address was reused by a new texture, or the pixels changed (and maybe their opacity).
    SDL_DestroyTexture(u.texture);
    u.texture = nullptr;
  }
  if (!u.texture) {
    // A picture made on demand is made here and held only by the upload.
    std::vector<std::uint8_t> scratch;
    const std::uint8_t* pixels = texture->Pixels(scratch);
    u.texture = MakeTexture(pixels, texture->width, texture->height, u.opaque);
    if (!u.texture) {
      uploads_.erase(texture.get());
      return nullptr;
    }
    u.owner = texture;
    u.revision = texture->revision;
    u.bytes = std::size_t(texture->width) * std::size_t(texture->height) * 4;
  }
  u.lastUse = frame_;
  return &u;
}

}  // namespace vg
