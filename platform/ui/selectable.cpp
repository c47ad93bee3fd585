/*
 * Turns the interactable, pressed and selected flags into one tint on the target graphic. Each
 * setter changes its flag and then calls ApplyState, which picks the colour by priority: disabled,
 * pressed, selected, normal.
 */
#include "platform/ui/selectable.h"

#include "platform/scene/game_object.h"

namespace vg {

void Selectable::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  if (!on) pressed_ = false;
  ApplyState();
  OnInteractableChanged();
}

Graphic* Selectable::TargetGraphic() const {
  return target_ ? target_ : Object().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // Must run before target_ changes, while TargetGraphic still finds the old graphic, which would
  // otherwise keep its state colour.
  if (Graphic* old = TargetGraphic(); old && old != graphic) old->SetStateTint(Color{});
  target_ = graphic;
  ApplyState();
}

void Selectable::SetColors(const SelectableColors& colors) {
  colors_ = colors;
  ApplyState();
}

// Drops the press so the widget does not come back looking pressed; the selected flag stays.
void Selectable::OnDisable() {
  pressed_ = false;
  ApplyState();
}

void Selectable::SetPressed(bool on) {
  if (on == pressed_) return;
  pressed_ = on;
  ApplyState();
}

void Selectable::SetSelected(bool on) {
  if (on == selected_) return;
  selected_ = on;
  ApplyState();
}

void Selectable::ApplyState() {
  Graphic* g = TargetGraphic();
  if (!g) return;
  g->SetStateTint(!interactable_ ? colors_.disabled
                  : pressed_     ? colors_.pressed
                  : selected_    ? colors_.selected
                                 : colors_.normal);
}

}  // namespace vg
