#pragma once
// Button: runs its press actions when a press that began on it ends on it, or when Press() is
// called (the automation interface's click). A button that is not interactable shows its disabled
// colour and takes presses without acting, as a real disabled control does.
#include "platform/ui/pointer.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace vg {

class Button : public Selectable, public PointerHandler {
 public:
  // Runs on the main loop when the button is pressed, in the order the actions were added.
  UiEvent<> onClick;

  // Presses the button as a tap would. False (and nothing runs) when it is not interactable or
  // not active in the scene.
  bool Press();

  bool OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e, bool over) override;
};

}  // namespace vg
