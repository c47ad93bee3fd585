#pragma once
// Selectable: what buttons, sliders, scroll bars and input fields share: the interactable flag
// and the colour their target graphic shows for each state (normal, pressed, selected, disabled).
// The state colour multiplies the graphic's own colour, so screens keep setting colours freely.
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/ui/graphic.h"

namespace vg {

struct SelectableColors {
  Color normal{1, 1, 1, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color selected{0.96f, 0.96f, 0.96f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);

  // The graphic that shows the state; the first graphic on the same object when none is set.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  const SelectableColors& Colors() const { return colors_; }
  void SetColors(const SelectableColors& colors);

 protected:
  void OnEnable() override { ApplyState(); }
  void OnDisable() override;
  void SetPressed(bool on);
  void SetSelected(bool on);
  // Interactable, and active in the scene.
  bool CanUse() const { return interactable_ && IsActiveAndEnabled(); }
  virtual void OnInteractableChanged() {}

 private:
  void ApplyState();

  bool interactable_ = true;
  bool pressed_ = false;
  bool selected_ = false;
  Graphic* target_ = nullptr;
  SelectableColors colors_;
};

}  // namespace vg
