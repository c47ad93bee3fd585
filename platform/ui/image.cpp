/*
 * Paints a picture, or a plain fill when there is no texture, cut to a shape. The setters ignore
 * an equal value, so Changed() marks real changes. Both Paint overrides pick a texture and its
 * source region and leave the fitting, colouring and shaping to PaintPicture.
 */
#include "platform/ui/image.h"

namespace vg {

// The smaller of the two ratios keeps both sides inside: a 50 x 50 picture in a 200 x 100
// rectangle gets k = 2, so it is 100 x 100 and starts 50 in from the left. An empty picture or
// rectangle returns r, which avoids dividing by zero.
Rect FitAspect(const Rect& r, float width, float height) {
  if (width <= 0 || height <= 0 || r.w <= 0 || r.h <= 0) return r;
  const float k = std::min(r.w / width, r.h / height);
  const float w = width * k, h = height * k;
  return Rect{r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

void PictureGraphic::SetShape(Shape shape, float cornerRadius) {
  if (shape == shape_.shape && cornerRadius == shape_.radius) return;
  shape_ = ShapeStyle{shape, cornerRadius};
  Changed();
}

void PictureGraphic::SetPreserveAspect(bool on) {
  if (on == preserveAspect_) return;
  preserveAspect_ = on;
  Changed();
}

void PictureGraphic::PaintPicture(Painter& painter, const NodeView& view, const TextureRef& texture,
                                  const Rect& source) {
  const Color color = DrawColor(view);
  if (color.a <= 0) return;
  ShapeStyle s = shape_;
  // The rectangle is already in canvas space, so the radius has to be scaled to match it.
  s.radius *= view.toCanvas.UniformScale();
  if (!texture) {
    painter.Fill(view.canvasRect, color, s);
    return;
  }
  const Rect dst =
      preserveAspect_ ? FitAspect(view.canvasRect, source.w, source.h) : view.canvasRect;
  painter.DrawTexture(texture, source, dst, color, s);
}

void Image::SetSprite(Sprite sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  Changed();
}

void Image::Paint(Painter& painter, const NodeView& view) {
  PaintPicture(painter, view, sprite_.texture, sprite_.region);
}

void RawImage::SetTexture(TextureRef texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  Changed();
}

void RawImage::Paint(Painter& painter, const NodeView& view) {
  const Rect whole{0, 0, texture_ ? float(texture_->width) : 0,
                   texture_ ? float(texture_->height) : 0};
  PaintPicture(painter, view, texture_, whole);
}

}  // namespace vg
