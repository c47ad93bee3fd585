#pragma once
// LineRenderer: a straight line between two points with a width and a colour. The points are
// offsets from the object's pivot in canvas units (x to the right, y down), so the line moves and
// scales with its object.
#include "platform/ui/graphic.h"

namespace vg {

class LineRenderer : public Graphic {
 public:
  LineRenderer() : Graphic(false) {}

  Vec2 Point(int i) const { return points_[i & 1]; }
  void SetPoints(Vec2 from, Vec2 to);
  float Width() const { return width_; }
  void SetWidth(float width);

  void Paint(Painter& painter, const NodeView& view) override;

 private:
  Vec2 points_[2]{};
  float width_ = 10;
};

}  // namespace vg
