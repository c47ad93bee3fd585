#include "platform/ui/fit_height.h"

#include "platform/scene/game_object.h"
#include "platform/ui/label.h"

namespace vg {

void FitHeightToText::OnEnable() {
  Label* label = Object().GetComponent<Label>();
  if (!label) return;
  RectTransform& rect = Object().Rect();
  const float width = rect.Size().x;
  if (width == width_ && label->Text() == text_ && label->Style() == style_) return;
  width_ = width;
  text_ = label->Text();
  style_ = label->Style();
  rect.SetSize({width, label->PreferredSize(width).y + margin});
}

}  // namespace vg
