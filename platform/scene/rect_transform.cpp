/*
 * Turns anchors, pivot, position and size into a rectangle within the parent's. Setters return
 * early on an unchanged value, so that repeating a setting does not ask for a redraw; otherwise
 * they report to the owner through Changed. Layout stores nothing and computes from the parent
 * rectangle it is given, and LocalPosition builds on its result.
 */
#include "platform/scene/rect_transform.h"

#include "platform/scene/game_object.h"

namespace vg {

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return *this;
  anchorMin_ = min;
  anchorMax_ = max;
  Changed();
  return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
  if (pivot == pivot_) return *this;
  pivot_ = pivot;
  Changed();
  return *this;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
  if (position == anchoredPosition_) return *this;
  anchoredPosition_ = position;
  Changed();
  return *this;
}

RectTransform& RectTransform::SetSize(Vec2 size) {
  if (size == size_) return *this;
  size_ = size;
  Changed();
  return *this;
}

RectTransform& RectTransform::SetScale(Vec2 scale) {
  if (scale == scale_) return *this;
  scale_ = scale;
  Changed();
  return *this;
}

RectTransform& RectTransform::SetAlpha(float alpha) {
  if (alpha == alpha_) return *this;
  alpha_ = alpha;
  Changed();
  return *this;
}

Rect RectTransform::Layout(const Rect& parent) const {
  const Vec2 lo{parent.x + anchorMin_.x * parent.w, parent.y + anchorMin_.y * parent.h};
  const Vec2 hi{parent.x + anchorMax_.x * parent.w, parent.y + anchorMax_.y * parent.h};
  // With anchors at 0 and 1 across a parent 1080 wide at x 0, and a size of -40, the extent is
  // 1040; a pivot of 0.5 with no offset then puts the left edge at 540 - 520 = 20.
  const Vec2 extent = (hi - lo) + size_;
  // The anchored position moves the pivot away from the point the pivot fraction picks between
  // the anchors; the rectangle is then laid around the pivot.
  const Vec2 base{Lerp(lo.x, hi.x, pivot_.x), Lerp(lo.y, hi.y, pivot_.y)};
  const Vec2 pivotAt = base + anchoredPosition_;
  return Rect{pivotAt.x - pivot_.x * extent.x, pivotAt.y - pivot_.y * extent.y, extent.x, extent.y};
}

Vec2 RectTransform::LocalPosition(const Rect& parent) const {
  const Rect r = Layout(parent);
  return Vec2{r.x + pivot_.x * r.w, r.y + pivot_.y * r.h} - parent.Center();
}

void RectTransform::Changed() {
  // A transform without an owner has nobody to tell.
  if (owner_) owner_->MarkVisualChange();
}

}  // namespace vg
