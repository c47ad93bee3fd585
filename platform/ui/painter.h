#pragma once
// Painter: what a widget draws with. Every coordinate is in canvas units (1080 x 1920, y down);
// the renderer maps them to device pixels. Tests use a recording painter.
#include "platform/render/texture.h"
#include "platform/scene/math.h"

namespace vg {

enum class Shape : unsigned char { Rect, RoundedRect, Circle };  // Circle: the ellipse in the rect

struct ShapeStyle {
  Shape shape = Shape::Rect;
  float radius = 0;  // RoundedRect corner radius, canvas units
};

class Painter {
 public:
  virtual ~Painter() = default;
  // Device pixels per canvas unit: text is laid out at this resolution so it stays crisp.
  virtual float PixelScale() const = 0;
  // Limits drawing to the rectangle; null removes the limit.
  virtual void SetClip(const Rect* clip) = 0;
  virtual void Fill(const Rect& rect, Color color, ShapeStyle shape) = 0;
  // Draws `source` (texture pixels) of the texture into `rect`, colour-multiplied by `modulate`,
  // cut to the shape.
  virtual void DrawTexture(const TextureRef& texture, const Rect& source, const Rect& rect,
                           Color modulate, ShapeStyle shape) = 0;
  virtual void DrawLine(Vec2 from, Vec2 to, float width, Color color) = 0;
};

}  // namespace vg
