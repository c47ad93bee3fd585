// SdlPainter's drawing: fills, pictures and lines placed in the output, under the clip and the
// damaged rectangle, with the blending the software renderer does fastest.
#include "platform/render/sdl_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vg {

Uint8 SdlPainter::Byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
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
  Upload* up = Uploaded(texture);
  if (!up) return;
  // An opaque picture that does not fade is copied: the software renderer blends pixel by pixel,
  // and stretches what it blends through a temporary surface.
  SDL_SetTextureBlendMode(up->texture, up->opaque && Byte(modulate.a) == 255 ? SDL_BLENDMODE_NONE
                                                                             : SDL_BLENDMODE_BLEND);
  Blit(up->texture, &src, dst, modulate);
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
