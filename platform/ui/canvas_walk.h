#pragma once
// The canvas as drawn: where each object is after layout, scale and animator effects, how
// transparent, and what clips it. The renderer draws in this order, input hit-tests against it and
// the automation interface reports its rectangles.
#include "platform/scene/game_object.h"
#include "platform/scene/math.h"

namespace vg {

// p -> p * scale + offset; no rotation exists on the canvas.
struct Transform2D {
  Vec2 scale{1, 1};
  Vec2 offset{};
  Vec2 Apply(Vec2 p) const { return p * scale + offset; }
  Rect Apply(const Rect& r) const;
  Vec2 ApplyVector(Vec2 v) const { return v * scale; }
  float UniformScale() const;
};

struct NodeView {
  Rect local;            // the object's rectangle in its own layout space
  Transform2D toCanvas;  // from that space to the canvas (ancestors' and own scale)
  Rect canvasRect;       // toCanvas.Apply(local)
  float alpha = 1;       // product of the subtree alphas down to this object
  bool clipped = false;  // a RectMask above limits it to `clip` (canvas units)
  Rect clip;
  Color tint;  // an animator's tint, for the object's own graphics
  bool Visible(Vec2 canvasPoint) const {
    return canvasRect.Contains(canvasPoint) && (!clipped || clip.Contains(canvasPoint));
  }
};

// The canvas root as it is drawn: CANVAS_WIDTH x CANVAS_HEIGHT at the origin.
NodeView RootView(const GameObject& root);
NodeView ChildView(const GameObject& child, const NodeView& parent);
// The view of any object, composed from the scene root down.
NodeView ViewOf(const GameObject& object);

// Visits `object` and every descendant whose own active flag is set, parents before children and
// children in order (drawing order). `visit(GameObject&, const NodeView&)` runs synchronously and
// returns false to skip that object's children.
template <class Visit>
void WalkCanvas(GameObject& object, const NodeView& view, Visit&& visit) {
  if (!visit(object, view)) return;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    GameObject& child = object.Child(i);
    if (!child.ActiveSelf() || child.IsDestroyed()) continue;
    WalkCanvas(child, ChildView(child, view), visit);
  }
}

// Intersection; an empty rectangle when they do not overlap.
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace vg
