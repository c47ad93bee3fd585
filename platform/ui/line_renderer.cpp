/*
 * Draws a straight segment whose end points are stored relative to the object's pivot; Paint
 * converts them to canvas space each time.
 */
#include "platform/ui/line_renderer.h"

#include "platform/scene/game_object.h"

namespace vg {

void LineRenderer::SetPoints(Vec2 from, Vec2 to) {
  if (from == points_[0] && to == points_[1]) return;
  points_[0] = from;
  points_[1] = to;
  Changed();
}

void LineRenderer::SetWidth(float width) {
  if (width == width_) return;
  width_ = width;
  Changed();
}

void LineRenderer::Paint(Painter& painter, const NodeView& view) {
  const Color color = DrawColor(view);
  if (color.a <= 0 || width_ <= 0) return;
  const Vec2 pivot = Object().Rect().Pivot();
  // Pivot in local space: 0.5 across a box 200 wide at x = 0 gives 100, to which each point is
  // added before the transform.
  const Vec2 at{view.local.x + pivot.x * view.local.w, view.local.y + pivot.y * view.local.h};
  painter.DrawLine(view.toCanvas.Apply(at + points_[0]), view.toCanvas.Apply(at + points_[1]),
                   width_ * view.toCanvas.UniformScale(), color);
}

}  // namespace vg
