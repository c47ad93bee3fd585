#pragma once
// ScrollRect: a viewport (its own rectangle) over a content object that is dragged or wheeled
// within it, never past its edges; and Scrollbar, the bar that shows and sets the position.
//
// The content is a child of the scroll view's object, usually with a RectMask on the scroll view
// and a vertical layout group with fit-content on the content. Positions are normalised as the
// screens expect: vertically 1 is the top of the content and 0 its bottom; horizontally 0 is the
// left edge. A bar attached with SetVerticalScrollbar follows the content and moves it; detaching
// (nullptr) leaves the bar where it is.
#include "platform/scene/game_object.h"
#include "platform/ui/pointer.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace vg {

class ScrollRect;

class Scrollbar : public Selectable, public PointerHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  // Runs on the main loop each time the value changes, by a drag or by SetValue.
  UiEvent<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);  // clamped to 0..1
  void SetValueWithoutNotify(float value);
  // The handle's share of the bar, 0..1.
  float Size() const { return size_; }
  void SetSize(float size);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction d);
  void SetHandleRect(GameObject* handle);
  ScrollRect* AttachedTo() const { return attached_; }

  bool OnPointerDown(const PointerEvent& e) override;
  bool HandlesDrag() const override { return true; }
  void OnDrag(const PointerEvent& e) override;

 protected:
  void OnDestroy() override;

 private:
  friend class ScrollRect;
  void Set(float value, bool notify);
  void UpdateVisuals();
  void FromPointer(Vec2 p);

  float value_ = 0;
  float size_ = 0.2f;
  Direction direction_ = Direction::BottomToTop;
  GameObject* handle_ = nullptr;
  ScrollRect* attached_ = nullptr;
};

class ScrollRect : public Component, public PointerHandler {
 public:
  // Runs on the main loop when the normalised position changes.
  UiEvent<Vec2> onValueChanged;

  GameObject* Content() const { return content_; }
  void SetContent(GameObject* content);
  bool Vertical() const { return vertical_; }
  bool Horizontal() const { return horizontal_; }
  void SetVertical(bool on) { vertical_ = on; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  // Canvas units moved per wheel notch.
  void SetScrollSensitivity(float units) { sensitivity_ = units; }

  void SetVerticalScrollbar(Scrollbar* bar);
  void SetHorizontalScrollbar(Scrollbar* bar);
  Scrollbar* VerticalScrollbar() const { return vBar_; }
  Scrollbar* HorizontalScrollbar() const { return hBar_; }

  float VerticalNormalizedPosition() const;
  float HorizontalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  void SetHorizontalNormalizedPosition(float h);
  // How far the content can move, in its own units (0 when it fits).
  Vec2 ScrollRange() const;
  // Moves the content by `delta` (in the content's units; positive y shows what is further down)
  // and keeps it within its edges.
  void ScrollBy(Vec2 delta);

  bool OnPointerDown(const PointerEvent& e) override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnDrag(const PointerEvent& e) override;
  bool OnScroll(Vec2 position, Vec2 wheel) override;

 protected:
  void LateClamp();
  void Update() override { LateClamp(); }
  void OnDestroy() override;

 private:
  friend class Scrollbar;
  struct Geometry {
    Rect viewport, content;
    bool ok = false;
  };
  Geometry Measure() const;
  // How far the content's top-left is scrolled past the viewport's top-left.
  Vec2 Offset(const Geometry& g) const {
    return {g.viewport.x - g.content.x, g.viewport.y - g.content.y};
  }
  void MoveTo(Vec2 offset);
  void Attach(Scrollbar*& slot, Scrollbar* bar);
  void SyncBars();
  void FromBar(Scrollbar* bar, float value);

  GameObject* content_ = nullptr;
  bool vertical_ = true;
  bool horizontal_ = false;
  float sensitivity_ = 60;
  Scrollbar* vBar_ = nullptr;
  Scrollbar* hBar_ = nullptr;
  Vec2 lastNormalized_{-1, -1};
};

}  // namespace vg
