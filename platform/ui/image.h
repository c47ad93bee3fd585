#pragma once
// Image draws a sprite, or, without one, fills its rectangle with its colour: a plain, rounded or
// round shape, so panels, buttons and badges look finished without bitmap assets.
// RawImage draws a whole texture (downloaded pictures, generated pictures).
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace vg {

// What Image and RawImage share: a picture (or a plain fill) cut to a shape.
class PictureGraphic : public Graphic {
 public:
  ShapeStyle GetShape() const { return shape_; }
  void SetShape(Shape shape, float cornerRadius = 0);
  // Keeps the picture's proportions, centred in the rectangle.
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on);

 protected:
  PictureGraphic() : Graphic(true) {}
  void PaintPicture(Painter& painter, const NodeView& view, const TextureRef& texture,
                    const Rect& source);

 private:
  ShapeStyle shape_;
  bool preserveAspect_ = false;
};

class Image : public PictureGraphic {
 public:
  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite);
  void Paint(Painter& painter, const NodeView& view) override;

 private:
  Sprite sprite_;
};

class RawImage : public PictureGraphic {
 public:
  const TextureRef& GetTexture() const { return texture_; }
  void SetTexture(TextureRef texture);
  void Paint(Painter& painter, const NodeView& view) override;

 private:
  TextureRef texture_;
};

// The part of `rect` a picture of the given proportions covers when fitted inside it.
Rect FitAspect(const Rect& rect, float width, float height);

}  // namespace vg
