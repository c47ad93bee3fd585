/*
 * Each frame compares the label's text, drawn font size and width with the last measurement and
 * sets a new height only when one differs.
 */
#include "platform/ui/fit_height_to_text.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/label.h"

namespace vg {

void FitHeightToText::Update() {
  Label* label = this->label ? this->label : Object().GetComponent<Label>();
  if (!label) return;
  const float width = ViewOf(label->Object()).local.w;
  // The drawn size is compared because it can change while the text stays the same.
  const float size = label->DrawnFontSize();
  if (width <= 0 ||
      (label->Text() == measuredText_ && size == measuredSize_ && width == measuredWidth_))
    return;
  measuredText_ = label->Text();
  measuredSize_ = size;
  measuredWidth_ = width;
  const float height = label->PreferredSize(width).y + padding;
  RectTransform& r = Object().Rect();
  // Only the height is replaced, and only when it differs.
  if (r.Size().y != height) r.SetSize({r.Size().x, height});
}

}  // namespace vg
