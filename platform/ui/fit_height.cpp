/*
 * Sizes an object to its label's text, remembering the text, style and width last measured so that
 * an unchanged label costs a comparison, not a layout.
 */
#include "platform/ui/fit_height.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/label.h"

namespace vg {

void FitHeightToText::Fit() {
  Label* label = this->label ? this->label : Object().GetComponent<Label>();
  if (!label) return;
  const bool own = &label->Object() == &Object();
  const float width = own ? Object().Rect().Size().x : ViewOf(label->Object()).local.w;
  // A width of zero or less remembers nothing, so the text is measured once there is a width.
  if (width <= 0 || (width == width_ && label->Text() == text_ && label->Style() == style_)) return;
  width_ = width;
  text_ = label->Text();
  style_ = label->Style();
  RectTransform& rect = Object().Rect();
  const float height = label->PreferredSize(width).y + margin;
  if (rect.Size().y != height) rect.SetSize({rect.Size().x, height});
}

}  // namespace vg
