#pragma once
// Where an object sits on the canvas, relative to its parent's rectangle.
//
// anchorMin/anchorMax are fractions of the parent's rectangle (0,0 = top left). When both are equal
// the object has the fixed size `size`; when they differ along an axis the object stretches with
// the parent along it and `size` is added to the stretched extent (negative insets it). `pivot` is
// the fraction of the object's own rectangle that is placed at the anchor point plus
// `anchoredPosition`. `scale` scales around the pivot and `alpha` multiplies the alpha of the whole
// subtree; both are what animations change, so neither re-lays text.
#include <cstdint>

#include "platform/scene/math.h"

namespace vg {

class GameObject;

class RectTransform {
 public:
  explicit RectTransform(GameObject* owner) : owner_(owner) {}

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  Vec2 Size() const { return size_; }
  Vec2 Scale() const { return scale_; }
  float Alpha() const { return alpha_; }

  RectTransform& SetAnchors(Vec2 min, Vec2 max);
  RectTransform& SetAnchor(Vec2 both) { return SetAnchors(both, both); }
  RectTransform& SetPivot(Vec2 pivot);
  RectTransform& SetAnchoredPosition(Vec2 position);
  RectTransform& SetSize(Vec2 size);
  RectTransform& SetScale(Vec2 scale);
  RectTransform& SetScale(float uniform) { return SetScale(Vec2{uniform, uniform}); }
  RectTransform& SetAlpha(float alpha);
  // Anchors at all corners with no inset: the object covers its parent.
  RectTransform& Stretch() {
    return SetAnchors({0, 0}, {1, 1}).SetSize({0, 0}).SetPivot({0.5f, 0.5f});
  }

  // The rectangle in the parent's space before scaling, given the parent's rectangle.
  Rect Layout(const Rect& parent) const;
  // Where the pivot sits, measured from the centre of the parent's rectangle, whatever the
  // anchors: the point the object scales around, in the parent's terms.
  Vec2 LocalPosition(const Rect& parent) const;

 private:
  void Changed();

  GameObject* owner_;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 size_{100, 100};
  Vec2 scale_{1, 1};
  float alpha_ = 1;
};

}  // namespace vg
