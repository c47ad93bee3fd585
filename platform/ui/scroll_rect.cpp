/*
 * Keeps a scroll view's content and its scroll bars in step. A drag or wheel turn on the view goes
 * through ScrollBy to MoveTo, which clamps the offset, shifts the content and has SyncBars update
 * the bars silently. A press or drag on a bar goes through Set and FromBar to the same MoveTo.
 * View and bars hold raw pointers to each other, so attaching, detaching and destroying have to
 * clear both sides.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>

#include "platform/ui/canvas_walk.h"
#include "platform/ui/slider.h"

namespace vg {

// [Scrollbar]

void Scrollbar::Set(float value, bool notify) {
  const float v = std::clamp(value, 0.f, 1.f);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (!notify) return;
  onValueChanged.Invoke(value_);
  // Comes after the listeners and reads attached_ and value_ afresh, since a listener may have
  // detached the bar or changed the value.
  if (attached_) attached_->FromBar(this, value_);
}

void Scrollbar::SetValue(float value) {
  Set(value, true);
}
void Scrollbar::SetValueWithoutNotify(float value) {
  Set(value, false);
}

void Scrollbar::SetSize(float size) {
  size = std::clamp(size, 0.f, 1.f);
  if (size == size_) return;
  size_ = size;
  UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Scrollbar::SetHandleRect(GameObject* handle) {
  handle_ = handle;
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  if (!handle_) return;
  // The handle travels over what its own size leaves free: value 0.5 with size 0.2 covers 0.4 to
  // 0.6.
  const float start = value_ * (1 - size_), end = start + size_;
  switch (direction_) {
    case Direction::LeftToRight:
      handle_->Rect().SetAnchors({start, 0}, {end, 1});
      break;
    case Direction::RightToLeft:
      handle_->Rect().SetAnchors({1 - end, 0}, {1 - start, 1});
      break;
    case Direction::BottomToTop:
      // Canvas y grows downwards, so the span is mirrored: value 1 with size 0.2 puts the handle
      // at 0 to 0.2, the top.
      handle_->Rect().SetAnchors({0, 1 - end}, {1, 1 - start});
      break;
    case Direction::TopToBottom:
      handle_->Rect().SetAnchors({0, start}, {1, end});
      break;
  }
}

void Scrollbar::FromPointer(Vec2 p) {
  const bool vertical =
      direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  float f = FractionAlong(Object(), p, vertical);
  if (direction_ == Direction::BottomToTop || direction_ == Direction::RightToLeft) f = 1 - f;
  // A handle that fills the bar has no travel, and the division by 1 - size_ below would be by
  // zero.
  if (size_ >= 1) return;
  // The handle's middle follows the pointer.
  const float start = std::clamp(f - size_ / 2, 0.f, 1 - size_);
  // Inverse of UpdateVisuals: f 0.7 with size 0.2 gives start 0.6, and 0.6 / 0.8 is value 0.75.
  SetValue(start / (1 - size_));
}

bool Scrollbar::OnPointerDown(const PointerEvent& e) {
  if (CanUse()) FromPointer(e.position);
  return true;
}

void Scrollbar::OnDrag(const PointerEvent& e) {
  if (CanUse()) FromPointer(e.position);
}

void Scrollbar::OnDestroy() {
  if (!attached_) return;
  if (attached_->vBar_ == this) attached_->vBar_ = nullptr;
  if (attached_->hBar_ == this) attached_->hBar_ = nullptr;
  attached_ = nullptr;
}

// [ScrollRect]

void ScrollRect::SetContent(GameObject* content) {
  content_ = content;
  LateClamp();
}

void ScrollRect::Attach(Scrollbar*& slot, Scrollbar* bar) {
  if (slot == bar) return;
  if (slot) slot->attached_ = nullptr;
  // A bar taken from another scroll view is also cleared from that view's slot, or the old view
  // would go on setting it.
  if (bar && bar->attached_ && bar->attached_ != this) {
    ScrollRect* other = bar->attached_;
    (other->vBar_ == bar ? other->vBar_ : other->hBar_) = nullptr;
  }
  slot = bar;
  if (bar) bar->attached_ = this;
  SyncBars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
  Attach(vBar_, bar);
}
void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
  Attach(hBar_, bar);
}

ScrollRect::Geometry ScrollRect::Measure() const {
  Geometry g;
  if (!content_) return g;
  g.viewport = ViewOf(Object()).local;
  g.content = content_->Rect().Layout(g.viewport);
  g.ok = true;
  return g;
}

Vec2 ScrollRect::ScrollRange() const {
  const Geometry g = Measure();
  if (!g.ok) return {};
  return {std::max(0.f, g.content.w - g.viewport.w), std::max(0.f, g.content.h - g.viewport.h)};
}

float ScrollRect::VerticalNormalizedPosition() const {
  const Geometry g = Measure();
  const Vec2 range = ScrollRange();
  // Content that fits counts as being at its top. Otherwise, with a range of 300, an offset of 75
  // gives 0.75.
  if (!g.ok || range.y <= 0) return 1;
  return std::clamp(1 - Offset(g).y / range.y, 0.f, 1.f);
}

float ScrollRect::HorizontalNormalizedPosition() const {
  const Geometry g = Measure();
  const Vec2 range = ScrollRange();
  if (!g.ok || range.x <= 0) return 0;
  return std::clamp(Offset(g).x / range.x, 0.f, 1.f);
}

void ScrollRect::MoveTo(Vec2 offset) {
  const Geometry g = Measure();
  if (!g.ok) return;
  const Vec2 range{std::max(0.f, g.content.w - g.viewport.w),
                   std::max(0.f, g.content.h - g.viewport.h)};
  const Vec2 target{std::clamp(offset.x, 0.f, range.x), std::clamp(offset.y, 0.f, range.y)};
  // Only the axes that scroll are moved or clamped; the other stays where the layout put it.
  Vec2 delta{};
  // The shift is the wanted place minus the present one: viewport x 0, target 150 and content x
  // -75 give -75, so the content goes left.
  if (horizontal_) delta.x = (g.viewport.x - target.x) - g.content.x;
  if (vertical_) delta.y = (g.viewport.y - target.y) - g.content.y;
  if (delta.x != 0 || delta.y != 0)
    content_->Rect().SetAnchoredPosition(content_->Rect().AnchoredPosition() + delta);
  SyncBars();
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  const Geometry g = Measure();
  if (!g.ok) return;
  const float range = std::max(0.f, g.content.h - g.viewport.h);
  MoveTo({Offset(g).x, (1 - std::clamp(v, 0.f, 1.f)) * range});
}

void ScrollRect::SetHorizontalNormalizedPosition(float h) {
  const Geometry g = Measure();
  if (!g.ok) return;
  const float range = std::max(0.f, g.content.w - g.viewport.w);
  MoveTo({std::clamp(h, 0.f, 1.f) * range, Offset(g).y});
}

void ScrollRect::ScrollBy(Vec2 delta) {
  const Geometry g = Measure();
  if (g.ok) MoveTo(Offset(g) + delta);
}

// Asks for the offset the content already has, so MoveTo pulls it back within range when content
// or viewport changed size, and refreshes the bars.
void ScrollRect::LateClamp() {
  const Geometry g = Measure();
  if (g.ok) MoveTo(Offset(g));
}

void ScrollRect::SyncBars() {
  const Geometry g = Measure();
  if (!g.ok) return;
  const Vec2 now{HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
  if (vBar_) {
    vBar_->SetSize(g.content.h > 0 ? g.viewport.h / g.content.h : 1);
    // Silent, because a notifying set would call FromBar and move the content again.
    vBar_->SetValueWithoutNotify(now.y);
  }
  if (hBar_) {
    hBar_->SetSize(g.content.w > 0 ? g.viewport.w / g.content.w : 1);
    hBar_->SetValueWithoutNotify(now.x);
  }
  if (now != lastNormalized_) {
    const bool first = lastNormalized_.x < 0;
    // Stored before the listeners run, so one that scrolls compares against the new position. The
    // initial -1 lies outside 0..1 and marks the first sync, which is not reported.
    lastNormalized_ = now;
    if (!first) onValueChanged.Invoke(now);
  }
}

void ScrollRect::FromBar(Scrollbar* bar, float value) {
  if (bar == vBar_)
    SetVerticalNormalizedPosition(value);
  else if (bar == hBar_)
    SetHorizontalNormalizedPosition(value);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  // Pointer deltas are canvas units while offsets are the content's own: at scale 2, a drag of -10
  // scrolls by 5.
  const Vec2 s = ViewOf(Object()).toCanvas.scale;
  // The content follows the finger: dragging up shows what is further down.
  ScrollBy({s.x != 0 ? -e.delta.x / s.x : 0, s.y != 0 ? -e.delta.y / s.y : 0});
}

bool ScrollRect::OnScroll(Vec2, Vec2 wheel) {
  if (!vertical_ && !horizontal_) return false;
  // A view that scrolls only sideways adds both wheel axes, so an ordinary vertical wheel moves it
  // too.
  if (vertical_)
    ScrollBy({-wheel.x * sensitivity_, -wheel.y * sensitivity_});
  else
    ScrollBy({-(wheel.x + wheel.y) * sensitivity_, 0});
  return true;
}

void ScrollRect::OnDestroy() {
  if (vBar_) vBar_->attached_ = nullptr;
  if (hBar_) hBar_->attached_ = nullptr;
  vBar_ = hBar_ = nullptr;
}

}  // namespace vg
