#pragma once
// Graphic: a component that draws something in its object's rectangle with a colour.
//
// The drawn colour is color x stateTint (a button's normal, pressed or disabled colour) x the
// object's animator tint, with alpha further multiplied by the subtree alpha of the rectangles.
// Every setter marks a visual change only when the value really changed, so an idle screen draws
// nothing.
#include "platform/anim/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/painter.h"

namespace vg {

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  float ColorAlpha() const { return color_.a; }
  void SetColorAlpha(float alpha) { SetColor(Color{color_.r, color_.g, color_.b, alpha}); }

  // Whether a press on it lands here (and goes to the nearest pointer handler above). Images
  // catch presses by default, so an overlay's background keeps presses from the panels below.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  Color StateTint() const { return stateTint_; }
  void SetStateTint(Color tint);

  // Draws the graphic for an object seen as `view`. Called by the renderer on the main loop, only
  // while the graphic is active and enabled.
  virtual void Paint(Painter& painter, const NodeView& view) = 0;

 protected:
  explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}
  Color DrawColor(const NodeView& view) const;
  void Changed();

 private:
  Color color_;
  Color stateTint_;
  bool raycastTarget_;
};

// Animates a graphic's colour alpha (an image's or a label's), alongside Tweens::Alpha for the
// subtree alpha. Stops with the graphic's object.
FloatTweenRef TweenColorAlpha(Graphic& graphic, float to, float duration);

Color Multiply(Color a, Color b);

}  // namespace vg
