#include "platform/render/display_list.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool SameColor(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool Empty(const SDL_Rect& r) {
  return r.w <= 0 || r.h <= 0;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect Cut(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return !Empty(Cut(a, b));
}

long long Area(const SDL_Rect& r) {
  return Empty(r) ? 0 : static_cast<long long>(r.w) * r.h;
}

// Every pixel an item drawn into `r` (output units) may touch: one pixel of slack for snapping
// and filtering.
SDL_Rect Pixels(const Rect& r) {
  const int x0 = int(std::floor(r.x)) - 1, y0 = int(std::floor(r.y)) - 1;
  const int x1 = int(std::ceil(r.x + r.w)) + 1, y1 = int(std::ceil(r.y + r.h)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

// Adds a rectangle, merging it with those it overlaps, so that the list stays disjoint.
void AddDamage(std::vector<SDL_Rect>& rects, SDL_Rect r) {
  if (Empty(r)) return;
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      if (!Overlap(rects[i], r)) continue;
      r = Union(rects[i], r);
      rects.erase(rects.begin() + std::ptrdiff_t(i));
      merged = true;
      break;
    }
  }
  rects.push_back(r);
}

}  // namespace

bool DrawItem::SameAs(const DrawItem& o) const {
  return kind == o.kind && texture == o.texture && revision == o.revision &&
         SameRect(source, o.source) && SameRect(rect, o.rect) && SameColor(color, o.color) &&
         shape.shape == o.shape.shape && shape.radius == o.shape.radius && from.x == o.from.x &&
         from.y == o.from.y && to.x == o.to.x && to.y == o.to.y && width == o.width &&
         clipped == o.clipped && (!clipped || SameRect(clip, o.clip));
}

SDL_Rect ClipPixels(const CanvasView& view, const Rect& clip) {
  const Rect r = view.ToOutput(clip);
  return {int(std::floor(r.x)), int(std::floor(r.y)),
          int(std::ceil(r.x + r.w)) - int(std::floor(r.x)),
          int(std::ceil(r.y + r.h)) - int(std::floor(r.y))};
}

void RecordingPainter::SetClip(const Rect* clip) {
  clipped_ = clip != nullptr;
  if (clip) clip_ = *clip;
}

DrawItem& RecordingPainter::Add(DrawItem::Kind kind, const Rect& outputBounds) {
  DrawItem& item = list_.emplace_back();
  item.kind = kind;
  item.clipped = clipped_;
  item.clip = clip_;
  item.bounds = Pixels(outputBounds);
  if (clipped_) item.bounds = Cut(item.bounds, ClipPixels(view_, clip_));
  return item;
}

void RecordingPainter::Fill(const Rect& rect, Color color, ShapeStyle shape) {
  DrawItem& item = Add(DrawItem::Kind::Fill, view_.ToOutput(rect));
  item.rect = rect;
  item.color = color;
  item.shape = shape;
}

void RecordingPainter::DrawTexture(const TextureRef& texture, const Rect& source, const Rect& rect,
                                   Color modulate, ShapeStyle shape) {
  const Rect out = view_.ToOutput(rect);
  DrawItem& item = Add(DrawItem::Kind::Texture, out);
  item.texture = texture;
  item.revision = texture ? texture->revision : 0;
  item.source = source;
  item.rect = rect;
  item.color = modulate;
  item.shape = shape;
  // Shaped pictures are made at the drawn size; plain ones drawn at their own size are copied.
  const bool shaped =
      shape.shape != Shape::Rect && !(shape.shape == Shape::RoundedRect && shape.radius <= 0);
  item.scaled =
      !shaped && !(std::abs(out.w - source.w) < 0.5f && std::abs(out.h - source.h) < 0.5f);
}

void RecordingPainter::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
  const Vec2 a = view_.ToOutput(from), b = view_.ToOutput(to);
  const float half = width * view_.scale / 2;
  const Rect box{std::min(a.x, b.x) - half, std::min(a.y, b.y) - half,
                 std::abs(a.x - b.x) + 2 * half, std::abs(a.y - b.y) + 2 * half};
  DrawItem& item = Add(DrawItem::Kind::Line, box);
  item.from = from;
  item.to = to;
  item.width = width;
  item.color = color;
  // Rasterised triangles: a clip through them gives the same pixels, but keep them whole anyway,
  // since the rasteriser's own edge rules are not ours to rely on.
  item.scaled = true;
}

void Replay(const DrawItem& item, Painter& painter) {
  painter.SetClip(item.clipped ? &item.clip : nullptr);
  switch (item.kind) {
    case DrawItem::Kind::Fill:
      painter.Fill(item.rect, item.color, item.shape);
      break;
    case DrawItem::Kind::Texture:
      painter.DrawTexture(item.texture, item.source, item.rect, item.color, item.shape);
      break;
    case DrawItem::Kind::Line:
      painter.DrawLine(item.from, item.to, item.width, item.color);
      break;
  }
}

std::vector<SDL_Rect> Damage(const DisplayList& before, const DisplayList& after, int outputWidth,
                             int outputHeight, std::size_t most) {
  // What both frames begin and end with is drawn alike; only the middle differs.
  std::size_t head = 0;
  const std::size_t shorter = std::min(before.size(), after.size());
  while (head < shorter && before[head].SameAs(after[head])) ++head;
  std::size_t tail = 0;
  while (tail < shorter - head &&
         before[before.size() - 1 - tail].SameAs(after[after.size() - 1 - tail]))
    ++tail;
  const std::size_t oldEnd = before.size() - tail, newEnd = after.size() - tail;

  std::vector<SDL_Rect> rects;
  if (oldEnd - head == newEnd - head) {
    // The same number of items: only those that differ place by place count.
    for (std::size_t i = head; i < oldEnd; ++i) {
      if (before[i].SameAs(after[i])) continue;
      AddDamage(rects, before[i].bounds);
      AddDamage(rects, after[i].bounds);
    }
  } else {
    for (std::size_t i = head; i < oldEnd; ++i) AddDamage(rects, before[i].bounds);
    for (std::size_t i = head; i < newEnd; ++i) AddDamage(rects, after[i].bounds);
  }

  const SDL_Rect output{0, 0, outputWidth, outputHeight};
  // A resampled item cut by a damage edge would be sampled differently from the whole: take it in.
  for (bool grew = true; grew;) {
    grew = false;
    for (SDL_Rect& r : rects) r = Cut(r, output);
    std::erase_if(rects, Empty);
    for (const DrawItem& item : after) {
      if (!item.scaled || Empty(item.bounds)) continue;
      const SDL_Rect whole = Cut(item.bounds, output);
      for (const SDL_Rect& r : rects) {
        if (!Overlap(r, whole) || Area(Cut(r, whole)) == Area(whole)) continue;
        std::vector<SDL_Rect> next = rects;
        AddDamage(next, whole);
        rects = std::move(next);
        grew = true;
        break;
      }
      if (grew) break;
    }
  }
  // Many small rectangles cost more in passes over the list than they save in pixels.
  while (rects.size() > most) {
    std::size_t a = 0, b = 1;
    long long best = -1;
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const long long waste = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
        if (best < 0 || waste < best) best = waste, a = i, b = j;
      }
    const SDL_Rect merged = Union(rects[a], rects[b]);
    rects.erase(rects.begin() + std::ptrdiff_t(b));
    rects.erase(rects.begin() + std::ptrdiff_t(a));
    AddDamage(rects, merged);
  }
  return rects;
}

}  // namespace vg
