/*
 * Keeps the pressed state in step with the pointer and sends taps and direct calls alike through
 * Press().
 */
#include "platform/ui/button.h"

namespace vg {

bool Button::Press() {
  if (!CanUse()) return false;
  onClick.Invoke();
  return true;
}

bool Button::OnPointerDown(const PointerEvent&) {
  if (CanUse()) SetPressed(true);
  return true;
}

void Button::OnPointerUp(const PointerEvent&, bool over) {
  // Released first, so actions run by Press() already find the button up.
  SetPressed(false);
  if (over) Press();
}

}  // namespace vg
