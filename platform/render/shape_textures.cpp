// SdlPainter's shapes: rounded rectangles and circles, white or cut from a picture, painted with
// Cairo into textures at the size they are drawn, or, for large circles, filled span by span.
#include "platform/render/sdl_painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace vg {
namespace {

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

}  // namespace vg
