/*
 * Computes where objects appear on the canvas by composing a NodeView from each parent to its
 * child. RootView starts the chain, ChildView adds one level of layout, scale, alpha and clip, and
 * ViewOf repeats that for a single object. No result is cached, so a view describes the scene only
 * at the moment it was computed.
 */
#include "platform/ui/canvas_walk.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/animator.h"
#include "platform/ui/rect_mask.h"

namespace vg {

Rect Transform2D::Apply(const Rect& r) const {
  // A negative scale swaps the corners, hence the minimum and the absolute size.
  const Vec2 a = Apply(Vec2{r.x, r.y});
  const Vec2 b = Apply(Vec2{r.x + r.w, r.y + r.h});
  return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

float Transform2D::UniformScale() const {
  return std::sqrt(std::abs(scale.x * scale.y));
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return Rect{x0, y0, 0, 0};
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

NodeView RootView(const GameObject& root) {
  NodeView v;
  v.local = Rect{0, 0, CANVAS_WIDTH, CANVAS_HEIGHT};
  v.canvasRect = v.local;
  v.alpha = root.Rect().Alpha();
  return v;
}

NodeView ChildView(const GameObject& child, const NodeView& parent) {
  NodeView v;
  const RectTransform& rt = child.Rect();
  v.local = rt.Layout(parent.local);
  Vec2 scale = rt.Scale();
  Vec2 shift{};
  if (const Animator* animator = child.GetComponent<Animator>();
      animator && animator->IsActiveAndEnabled()) {
    const AnimatorEffect e = animator->CurrentEffect();
    scale = scale * e.scale;
    shift = e.offset;
    v.tint = e.tint;
  }
  // Scale about the pivot: x -> q + (x - q) * s + shift, then the parent's transform.
  const Vec2 q{v.local.x + rt.Pivot().x * v.local.w, v.local.y + rt.Pivot().y * v.local.h};
  // Keeps the pivot in place: with q = 100, scale 2 and no shift the offset is -100, and 100 * 2 -
  // 100 is 100 again.
  const Vec2 ownOffset = q - q * scale + shift;
  v.toCanvas.scale = parent.toCanvas.scale * scale;
  v.toCanvas.offset = parent.toCanvas.Apply(ownOffset);
  v.canvasRect = v.toCanvas.Apply(v.local);
  v.alpha = parent.alpha * rt.Alpha();
  v.clipped = parent.clipped;
  v.clip = parent.clip;
  // A mask limits its subtree to its rectangle; its own graphics lie within it anyway.
  if (const RectMask* mask = child.GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled()) {
    // Nested masks can only narrow the clip, never widen it.
    v.clip = parent.clipped ? Intersect(parent.clip, v.canvasRect) : v.canvasRect;
    v.clipped = true;
  }
  return v;
}

NodeView ViewOf(const GameObject& object) {
  std::vector<const GameObject*> chain;
  for (const GameObject* o = &object; o; o = o->Parent()) chain.push_back(o);
  NodeView v = RootView(*chain.back());
  // The chain ends with the root, already in v, so the loop starts one below it; for the root
  // itself it does not run.
  for (std::size_t i = chain.size() - 1; i-- > 0;) v = ChildView(*chain[i], v);
  return v;
}

}  // namespace vg
