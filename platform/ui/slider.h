#pragma once
// Slider: a value between a minimum and a maximum, shown by a fill and a handle along its width.
// The value is always clamped to [min, max] (and rounded with whole numbers); changing min or max
// clamps it again. onValueChanged runs, on the main loop, each time the value really changes.
#include "platform/scene/game_object.h"
#include "platform/ui/pointer.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace vg {

class Slider : public Selectable, public PointerHandler {
 public:
  UiEvent<float> onValueChanged;

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  float Value() const { return value_; }
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetMinValue(float min);
  void SetMaxValue(float max);
  void SetWholeNumbers(bool on);
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // 0 at the minimum, 1 at the maximum (0 when they are equal).
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  // The fill stretches from the left edge to the value; the handle sits at the value. Both are
  // usually children of the slider's object; their anchors are set here.
  void SetFillRect(GameObject* fill);
  void SetHandleRect(GameObject* handle);

  bool OnPointerDown(const PointerEvent& e) override;
  bool HandlesDrag() const override { return true; }
  void OnDrag(const PointerEvent& e) override;

 private:
  void Set(float value, bool notify);
  float Clamp(float v) const;
  void UpdateVisuals();

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  GameObject* fill_ = nullptr;
  GameObject* handle_ = nullptr;
};

// Where a canvas point falls along an object's rectangle: 0 at the left (or top) edge, 1 at the
// right (or bottom), clamped.
float FractionAlong(const GameObject& object, Vec2 canvasPoint, bool vertical);

}  // namespace vg
