/*
 * Holds a graphic's colour state, redraws on real changes and combines the colours at paint time,
 * so state tints and animator tints leave the base colour untouched.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/game_object.h"

namespace vg {

Color Multiply(Color a, Color b) {
  return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void Graphic::Changed() {
  Object().MarkVisualChange();
}

void Graphic::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void Graphic::SetStateTint(Color tint) {
  if (tint == stateTint_) return;
  stateTint_ = tint;
  Changed();
}

Color Graphic::DrawColor(const NodeView& view) const {
  Color c = Multiply(Multiply(color_, stateTint_), view.tint);
  // Colour alpha 0.5 in a subtree at 0.5 draws at 0.25 when both tints are opaque.
  c.a *= view.alpha;
  return c;
}

FloatTweenRef TweenColorAlpha(Graphic& graphic, float to, float duration) {
  // The callbacks refer to the graphic itself, so the tween is tied to its object.
  return Tweens::Of(graphic.GetScene())
      .Float(
          &graphic.Object(), [&graphic] { return graphic.ColorAlpha(); },
          [&graphic](float a) { graphic.SetColorAlpha(a); }, to, duration);
}

}  // namespace vg
