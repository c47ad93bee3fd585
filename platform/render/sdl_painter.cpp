#include "platform/render/sdl_painter.h"

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace vg {
namespace {

Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

void ShapePath(cairo_t* cr, double w, double h, ShapeStyle shape) {
  if (shape.shape == Shape::Circle) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    return;
  }
  const double r = std::min({double(shape.radius), w / 2, h / 2});
  if (shape.shape == Shape::Rect || r <= 0) {
    cairo_rectangle(cr, 0, 0, w, h);
    return;
  }
  const double pi = std::numbers::pi;
  cairo_new_sub_path(cr);
  cairo_arc(cr, w - r, r, r, -pi / 2, 0);
  cairo_arc(cr, w - r, h - r, r, 0, pi / 2);
  cairo_arc(cr, r, h - r, r, pi / 2, pi);
  cairo_arc(cr, r, r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

// Circles up to this many pixels across are drawn from a texture made at their size; larger ones
// (the background's glow, the searching pulses, the orbit) are filled span by span, their edge
// pixels by how much of each the circle covers: no texture, however large or however often the
// size changes, and every pixel depends only on the circle, not on the part of it repainted.
constexpr int TEXTURED_CIRCLE = 256;

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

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
  std::erase_if(uploads_, [this](auto& kv) {
    if (!kv.second.owner.expired() && kv.second.lastUse == frame_) return false;
    SDL_DestroyTexture(kv.second.texture);
    return true;
  });
  std::erase_if(generated_, [this](auto& kv) {
    if (kv.second.lastUse == frame_ && !(kv.first.picture && kv.second.source.expired()))
      return false;
    SDL_DestroyTexture(kv.second.texture);
    return true;
  });
  ++frame_;
}

SDL_Texture* SdlPainter::MakeTexture(const std::uint8_t* rgba, int w, int h, SDL_ScaleMode mode) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, mode);
  SDL_UpdateTexture(t, nullptr, rgba, w * 4);
  return t;
}

SDL_Texture* SdlPainter::DrawnTexture(int w, int h, SDL_ScaleMode mode,
                                      const std::function<void(cairo_t*)>& draw) {
  SDL_Texture* t = nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  cairo_surface_t* s = nullptr;
  if (software_) {
    t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (t && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
      std::memset(pixels, 0, std::size_t(pitch) * std::size_t(h));
      s = cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels),
                                              CAIRO_FORMAT_ARGB32, w, h, pitch);
    }
    if (s && cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      s = nullptr;
    }
    if (!s && t) {
      if (pixels) SDL_UnlockTexture(t);
      SDL_DestroyTexture(t);
      t = nullptr;
      pixels = nullptr;
    }
  }
  if (!s) s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  cairo_t* cr = cairo_create(s);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  // Straight alpha in place: Cairo's native-endian ARGB words are SDL's ARGB8888.
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x], a = p >> 24;
      if (a == 0 || a == 255) continue;
      auto channel = [a](std::uint32_t c) {
        return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
      };
      row[x] =
          a << 24 | channel(p >> 16 & 0xFF) << 16 | channel(p >> 8 & 0xFF) << 8 | channel(p & 0xFF);
    }
  }
  if (pixels) {
    cairo_surface_destroy(s);
    SDL_UnlockTexture(t);
  } else {
    t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t) SDL_UpdateTexture(t, nullptr, data, stride);
    cairo_surface_destroy(s);
    if (!t) return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, mode);
  ++generatedMade_;
  return t;
}

SDL_Texture* SdlPainter::Uploaded(const TextureRef& texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0) return nullptr;
  Upload& u = uploads_[texture.get()];
  if (u.texture && (u.owner.expired() || u.owner.lock() != texture)) {
    // The address was reused by a new texture.
    SDL_DestroyTexture(u.texture);
    u.texture = nullptr;
  }
  if (!u.texture || u.revision != texture->revision) {
    // A picture made on demand is made here and held only by the upload.
    std::vector<std::uint8_t> scratch;
    const std::uint8_t* pixels = texture->Pixels(scratch);
    if (!u.texture) {
      u.texture = MakeTexture(pixels, texture->width, texture->height, SDL_ScaleModeLinear);
      if (!u.texture) {
        uploads_.erase(texture.get());
        return nullptr;
      }
      u.owner = texture;
    } else {
      SDL_UpdateTexture(u.texture, nullptr, pixels, texture->width * 4);
    }
    u.revision = texture->revision;
  }
  u.lastUse = frame_;
  return u.texture;
}

void SdlPainter::SetDamage(const SDL_Rect* damage) {
  damaged_ = damage != nullptr;
  if (damage) damage_ = *damage;
  clipped_ = true;  // forces the next SetClip to set the renderer's
  clip_ = SDL_Rect{-1, -1, -1, -1};
  SetClip(nullptr);
}

void SdlPainter::SetClip(const Rect* clip) {
  SDL_Rect px;
  if (clip) {
    const Rect r = view_.ToOutput(*clip);
    px = SDL_Rect{int(std::floor(r.x)), int(std::floor(r.y)),
                  int(std::ceil(r.x + r.w)) - int(std::floor(r.x)),
                  int(std::ceil(r.y + r.h)) - int(std::floor(r.y))};
    if (damaged_ && !SDL_IntersectRect(&px, &damage_, &px))
      px = SDL_Rect{damage_.x, damage_.y, 0, 0};
  } else if (damaged_) {
    px = damage_;
  } else {
    if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    return;
  }
  if (clipped_ && std::memcmp(&px, &clip_, sizeof px) == 0) return;
  clipped_ = true;
  clip_ = px;
  SDL_RenderSetClipRect(renderer_, &clip_);
}

void SdlPainter::FillSolid(const SDL_FRect* rects, int count, Color color) {
  // Opaque fills need no blending, which the software renderer does pixel by pixel.
  SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
  SDL_RenderFillRectsF(renderer_, rects, count);
}

void SdlPainter::Blit(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, Color m) {
  SDL_SetTextureColorMod(t, Byte(m.r), Byte(m.g), Byte(m.b));
  SDL_SetTextureAlphaMod(t, Byte(m.a));
  SDL_RenderCopyF(renderer_, t, src, &dst);
}

void SdlPainter::FillCircle(int x, int y, int w, int h, Color color) {
  // Only the rows and columns the clip lets through (a partial frame repaints a small part).
  SDL_Rect area{0, 0, 0, 0};
  SDL_GetRendererOutputSize(renderer_, &area.w, &area.h);
  if (clipped_ && !SDL_IntersectRect(&area, &clip_, &area)) return;
  const int left = area.x, ow = area.x + area.w;
  const double r = (w + h) / 4.0, cx = x + w / 2.0, cy = y + h / 2.0;
  const int top = std::max(area.y, int(std::floor(cy - r - 0.5)));
  const int bottom = std::min(area.y + area.h, int(std::ceil(cy + r + 0.5)));
  std::vector<SDL_Rect> solid;
  solid.reserve(std::size_t(std::max(0, bottom - top)));
  // Edge pixels by their alpha, so each alpha is one call.
  std::vector<std::vector<SDL_Point>> edge(256);
  const double alpha = std::clamp(color.a, 0.f, 1.f) * 255;
  auto addEdge = [&](int from, int to, int py, double dy) {
    for (int px = std::max(from, left); px <= std::min(to, ow - 1); ++px) {
      const double coverage = std::clamp(r + 0.5 - std::hypot(px + 0.5 - cx, dy), 0.0, 1.0);
      const long a = std::lround(alpha * coverage);
      if (a > 0) edge[std::size_t(a)].push_back(SDL_Point{px, py});
    }
  };
  for (int py = top; py < bottom; ++py) {
    const double dy = py + 0.5 - cy;
    const double outer = (r + 0.5) * (r + 0.5) - dy * dy;
    if (outer <= 0) continue;
    const double xo = std::sqrt(outer);
    const int first = int(std::ceil(cx - xo - 0.5)), last = int(std::floor(cx + xo - 0.5));
    const double inner = (r - 0.5) * (r - 0.5) - dy * dy;
    int s0 = last + 1, s1 = last;  // the pixels wholly inside, none unless the row has some
    if (inner > 0) {
      const double xi = std::sqrt(inner);
      s0 = int(std::ceil(cx - xi - 0.5));
      s1 = int(std::floor(cx + xi - 0.5));
    }
    if (s1 >= s0) {
      const int a = std::max(s0, left), b = std::min(s1, ow - 1);
      if (b >= a) solid.push_back(SDL_Rect{a, py, b - a + 1, 1});
      addEdge(first, s0 - 1, py, dy);
      addEdge(s1 + 1, last, py, dy);
    } else {
      addEdge(first, last, py, dy);
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const Uint8 cr = Byte(color.r), cg = Byte(color.g), cb = Byte(color.b);
  SDL_SetRenderDrawColor(renderer_, cr, cg, cb, Byte(color.a));
  if (!solid.empty()) SDL_RenderFillRects(renderer_, solid.data(), int(solid.size()));
  for (std::size_t a = 1; a < edge.size(); ++a) {
    if (edge[a].empty()) continue;
    SDL_SetRenderDrawColor(renderer_, cr, cg, cb, Uint8(a));
    SDL_RenderDrawPoints(renderer_, edge[a].data(), int(edge[a].size()));
  }
}

SdlPainter::FillPlan SdlPainter::PlanFill(int w, int h, ShapeStyle shape) const {
  FillPlan plan;
  plan.key.w = w;
  plan.key.h = h;
  plan.key.shape = shape.shape;
  plan.key.radius4 = std::lround(shape.radius * 4);
  if (shape.shape == Shape::Circle) {
    // A large ellipse that is not a circle is rare enough to be made at its size.
    if (std::max(w, h) > TEXTURED_CIRCLE && std::abs(w - h) <= 1) plan.how = FillPlan::How::Spans;
    return plan;
  }
  // Outside its corners a rounded rectangle is solid: corner pieces of whole pixels from a
  // texture one pixel wider than two of them, the rest stretched from its solid middle.
  const int corner = int(std::ceil(shape.radius));
  const int side = 2 * corner + 1;
  if (w >= side && h >= side && long(w) * h > 2L * side * side) {
    plan.how = FillPlan::How::NinePieces;
    plan.corner = corner;
    plan.key.w = plan.key.h = side;
  }
  return plan;
}

void SdlPainter::Fill(const Rect& rect, Color color, ShapeStyle shape) {
  const Rect r = view_.ToOutput(rect);
  if (r.w <= 0 || r.h <= 0) return;
  if (shape.shape == Shape::Rect || (shape.shape == Shape::RoundedRect && shape.radius <= 0)) {
    const SDL_FRect f{r.x, r.y, r.w, r.h};
    FillSolid(&f, 1, color);
    return;
  }
  // Made at the drawn size (or pieced from whole pixels), placed on whole pixels: edges stay
  // sharp and smooth.
  const int w = int(std::lround(r.w)), h = int(std::lround(r.h));
  if (w <= 0 || h <= 0) return;
  shape.radius *= view_.scale;
  const FillPlan plan = PlanFill(w, h, shape);
  const float x = std::round(r.x), y = std::round(r.y);
  switch (plan.how) {
    case FillPlan::How::Whole:
      if (SDL_Texture* t = ShapeTexture(plan.key, SDL_ScaleModeNearest))
        Blit(t, nullptr, SDL_FRect{x, y, float(w), float(h)}, color);
      return;
    case FillPlan::How::Spans:
      return FillCircle(int(x), int(y), w, h, color);
    case FillPlan::How::NinePieces: {
      SDL_Texture* t = ShapeTexture(plan.key, SDL_ScaleModeNearest);
      if (!t) return;
      const int c = plan.corner, far = plan.key.w - c;
      const float fc = float(c), right = x + float(w - c), bottom = y + float(h - c);
      const SDL_Rect corners[4] = {{0, 0, c, c}, {far, 0, c, c}, {0, far, c, c}, {far, far, c, c}};
      const SDL_FRect at[4] = {
          {x, y, fc, fc}, {right, y, fc, fc}, {x, bottom, fc, fc}, {right, bottom, fc, fc}};
      for (int i = 0; i < 4; ++i) Blit(t, &corners[i], at[i], color);
      // The solid parts are plain fills: stretching a pixel of the texture over them blends every
      // pixel through the software renderer's scaling blitter, many times slower.
      const SDL_FRect parts[3] = {{x + fc, y, float(w - 2 * c), fc},
                                  {x, y + fc, float(w), float(h - 2 * c)},
                                  {x + fc, bottom, float(w - 2 * c), fc}};
      FillSolid(parts, 3, color);
      return;
    }
  }
}

SDL_Texture* SdlPainter::ShapeTexture(const GeneratedKey& key, SDL_ScaleMode mode) {
  auto it = generated_.find(key);
  if (it == generated_.end()) {
    SDL_Texture* t = DrawnTexture(key.w, key.h, mode, [&key](cairo_t* cr) {
      ShapePath(cr, key.w, key.h, ShapeStyle{key.shape, key.radius4 / 4.f});
      cairo_set_source_rgba(cr, 1, 1, 1, 1);
      cairo_fill(cr);
    });
    if (!t) return nullptr;
    it = generated_.emplace(key, Generated{t, {}, 0}).first;
  }
  it->second.lastUse = frame_;
  return it->second.texture;
}

SDL_Texture* SdlPainter::MaskedTexture(const TextureRef& picture, const Rect& source, int w, int h,
                                       ShapeStyle shape) {
  GeneratedKey key;
  key.picture = picture.get();
  key.revision = picture->revision;
  key.w = w;
  key.h = h;
  key.shape = shape.shape;
  key.radius4 = std::lround(shape.radius * 4);
  key.sx = source.x;
  key.sy = source.y;
  key.sw = source.w;
  key.sh = source.h;
  auto it = generated_.find(key);
  if (it != generated_.end() && it->second.source.lock() != picture) {
    SDL_DestroyTexture(it->second.texture);
    generated_.erase(it);
    it = generated_.end();
  }
  if (it == generated_.end()) {
    // Cairo wants premultiplied pixels.
    const int pw = picture->width, ph = picture->height;
    std::vector<std::uint8_t> scratch;
    const std::uint8_t* pixels = picture->Pixels(scratch);
    cairo_surface_t* src = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    unsigned char* data = cairo_image_surface_get_data(src);
    const int stride = cairo_image_surface_get_stride(src);
    for (int y = 0; y < ph; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
      const std::uint8_t* in = pixels + static_cast<std::size_t>(y) * pw * 4;
      for (int x = 0; x < pw; ++x, in += 4) {
        const std::uint32_t a = in[3];
        auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
        row[x] = a << 24 | pm(in[0]) << 16 | pm(in[1]) << 8 | pm(in[2]);
      }
    }
    scratch = {};
    cairo_surface_mark_dirty(src);
    SDL_Texture* t = DrawnTexture(w, h, SDL_ScaleModeLinear, [&](cairo_t* cr) {
      ShapePath(cr, w, h, shape);
      cairo_clip(cr);
      cairo_scale(cr, w / std::max(1.f, source.w), h / std::max(1.f, source.h));
      cairo_set_source_surface(cr, src, -source.x, -source.y);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
    });
    cairo_surface_destroy(src);
    if (!t) return nullptr;
    it = generated_.emplace(key, Generated{t, picture, 0}).first;
  }
  it->second.lastUse = frame_;
  return it->second.texture;
}

void SdlPainter::DrawTexture(const TextureRef& texture, const Rect& source, const Rect& rect,
                             Color modulate, ShapeStyle shape) {
  const Rect r = view_.ToOutput(rect);
  if (!texture || r.w <= 0 || r.h <= 0 || source.w <= 0 || source.h <= 0) return;
  if (shape.shape != Shape::Rect && !(shape.shape == Shape::RoundedRect && shape.radius <= 0)) {
    const int w = int(std::lround(r.w)), h = int(std::lround(r.h));
    if (w <= 0 || h <= 0) return;
    shape.radius *= view_.scale;
    if (SDL_Texture* up = MaskedTexture(texture, source, w, h, shape))
      Blit(up, nullptr, SDL_FRect{std::round(r.x), std::round(r.y), float(w), float(h)}, modulate);
    return;
  }
  const SDL_Rect src{int(source.x), int(source.y), int(source.w), int(source.h)};
  SDL_FRect dst{r.x, r.y, r.w, r.h};
  // Drawn at its own size (text always is): snap to whole pixels so nothing is resampled.
  const bool unscaled = std::abs(r.w - source.w) < 0.5f && std::abs(r.h - source.h) < 0.5f;
  if (unscaled) {
    dst = SDL_FRect{std::round(r.x), std::round(r.y), source.w, source.h};
    if (!texture->rgba.empty() && BlendUnscaled(*texture, src, int(dst.x), int(dst.y), modulate))
      return;
  }
  SDL_Texture* up = Uploaded(texture);
  if (!up) return;
  Blit(up, &src, dst, modulate);
}

void SdlPainter::SetSurface(SDL_Surface* surface) {
  const bool bgra = surface && (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                                surface->format->format == SDL_PIXELFORMAT_RGB888);
  surface_ = software_ && bgra ? surface : nullptr;
}

bool SdlPainter::BlendUnscaled(const Texture& picture, const SDL_Rect& source, int x, int y,
                               Color modulate) {
  // Unmodulated, SDL's own blitter skips transparent pixels too, and blends faster.
  if (!surface_ ||
      (Byte(modulate.r) & Byte(modulate.g) & Byte(modulate.b) & Byte(modulate.a)) == 255)
    return false;
  SDL_Rect area{x, y, source.w, source.h};
  const SDL_Rect whole{0, 0, surface_->w, surface_->h};
  if (!SDL_IntersectRect(&area, &whole, &area)) return true;
  if (clipped_ && !SDL_IntersectRect(&area, &clip_, &area)) return true;
  const int sx = source.x + area.x - x, sy = source.y + area.y - y;
  if (sx < 0 || sy < 0 || sx + area.w > picture.width || sy + area.h > picture.height) return false;
  // What SDL's renderer has queued goes first: the fills under the picture.
  SDL_RenderFlush(renderer_);
  const std::uint32_t mr = Byte(modulate.r), mg = Byte(modulate.g), mb = Byte(modulate.b);
  const std::uint32_t ma = Byte(modulate.a);
  const bool keepsAlpha = surface_->format->Amask != 0;
  // x / 255 for x up to 255 * 255, exactly, without a division.
  auto div255 = [](std::uint32_t x) { return ((x + 1) * 257) >> 16; };
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  for (int row = 0; row < area.h; ++row) {
    const std::uint8_t* s =
        &picture.rgba[(std::size_t(sy + row) * std::size_t(picture.width) + std::size_t(sx)) * 4];
    auto* d = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) +
                                               std::size_t(area.y + row) * surface_->pitch) +
              area.x;
    for (int col = 0; col < area.w; ++col, s += 4, ++d) {
      // SDL_Blit_ABGR8888_ARGB8888_Modulate_Blend, step by step.
      std::uint32_t a = s[3];
      if (a == 0) continue;  // leaves the pixel as the blend would
      a = div255(a * ma);
      if (a == 0) continue;
      const std::uint32_t r = div255(s[0] * mr), g = div255(s[1] * mg), b = div255(s[2] * mb);
      if (a == 255) {
        *d = (keepsAlpha ? 0xFF000000u : 0u) | r << 16 | g << 8 | b;
        continue;
      }
      const std::uint32_t rest = 255 - a, p = *d;
      const std::uint32_t dr = div255(r * a) + div255(rest * (p >> 16 & 0xFF));
      const std::uint32_t dg = div255(g * a) + div255(rest * (p >> 8 & 0xFF));
      const std::uint32_t db = div255(b * a) + div255(rest * (p & 0xFF));
      const std::uint32_t da = keepsAlpha ? a + div255(rest * (p >> 24)) : 0;
      *d = da << 24 | dr << 16 | dg << 8 | db;
    }
  }
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  return true;
}

void SdlPainter::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
  const Vec2 a = view_.ToOutput(from), b = view_.ToOutput(to);
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::hypot(dx, dy);
  if (len <= 0) return;
  const float half = width * view_.scale / 2;
  const Vec2 n{-dy / len * half, dx / len * half};
  const SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  const SDL_Vertex v[4] = {{{a.x + n.x, a.y + n.y}, c, {}},
                           {{b.x + n.x, b.y + n.y}, c, {}},
                           {{b.x - n.x, b.y - n.y}, c, {}},
                           {{a.x - n.x, a.y - n.y}, c, {}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

}  // namespace vg
