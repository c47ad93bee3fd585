/*
 * Maps a pointer position to a value between two bounds and shows it by moving the anchors of a
 * fill and a handle. Presses and drags become a fraction of the width, then a value that Set
 * clamps, stores, draws and reports.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas_walk.h"

namespace vg {

// Also used by Scrollbar. With x 100 and width 400, a point at 200 gives 0.25; an empty rectangle
// gives 0 instead of dividing by zero.
float FractionAlong(const GameObject& object, Vec2 p, bool vertical) {
  const Rect r = ViewOf(object).canvasRect;
  const float extent = vertical ? r.h : r.w;
  if (extent <= 0) return 0;
  return std::clamp(vertical ? (p.y - r.y) / extent : (p.x - r.x) / extent, 0.f, 1.f);
}

float Slider::Clamp(float v) const {
  // As the engines do: below the minimum gives the minimum, else above the maximum the maximum.
  v = v < min_ ? min_ : v > max_ ? max_ : v;
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float value, bool notify) {
  const float v = Clamp(value);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) {
  Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

void Slider::SetMinValue(float min) {
  if (min == min_) return;
  min_ = min;
  Set(value_, true);
  // Set returns early when the value itself did not change, yet its fraction did: 5 is halfway in
  // 0..10 but at 0 in 5..10.
  UpdateVisuals();
}

void Slider::SetMaxValue(float max) {
  if (max == max_) return;
  max_ = max;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) {
  SetValue(min_ + (max_ - min_) * t);
}

void Slider::SetFillRect(GameObject* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(GameObject* handle) {
  handle_ = handle;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  if (fill_) fill_->Rect().SetAnchors({0, 0}, {t, 1});
  if (handle_) handle_->Rect().SetAnchors({t, 0}, {t, 1});
}

bool Slider::OnPointerDown(const PointerEvent& e) {
  if (CanUse()) SetNormalizedValue(FractionAlong(Object(), e.position, false));
  return true;
}

// Uses the absolute position, not the delta, so the value cannot drift from the pointer.
void Slider::OnDrag(const PointerEvent& e) {
  if (CanUse()) SetNormalizedValue(FractionAlong(Object(), e.position, false));
}

}  // namespace vg
