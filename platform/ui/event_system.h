#pragma once
// EventSystem: turns pointer, wheel, keyboard and text input, in canvas units, into widget calls.
//
// A press goes to the top-most graphic that catches presses (drawing order: later siblings and
// children are on top) under the pointer, within any RectMask, and from there up the hierarchy
// to the first PointerHandler that takes it: a label on a button presses the button, and a
// disabled button takes the press without acting, so it never reaches what lies beneath.
// Keyboard and text input go to the focused input field. Pressing anything else takes the focus
// away from it.
//
// The renderer's window feeds it during the platform-events phase; tests feed it directly.
// Every widget call runs synchronously inside the feeding call.
#include <memory>
#include <string_view>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer.h"

namespace vg {

class EventSystem final : public SceneService {
 public:
  explicit EventSystem(Scene& scene) : scene_(scene) {}
  static EventSystem& Of(Scene& scene) { return scene.Service<EventSystem>(); }

  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  void Wheel(Vec2 position, Vec2 wheel);
  void KeyDown(Key key);
  void TextInput(std::string_view utf8);

  // The object of the top-most graphic under the point that catches presses, or null.
  GameObject* HitTest(Vec2 position) const;

  InputField* Focused() const;
  // Moves the focus (null: nowhere), running the deselect and then the select notification.
  void SetFocus(InputField* field);
  // Whether the platform should show a keyboard and send text input.
  bool WantsTextInput() const { return Focused() != nullptr; }

  // Distance a press may move before a scroll view around it takes it over as a drag.
  static constexpr float DRAG_THRESHOLD = 12;

 private:
  struct Target {
    PointerHandler* handler = nullptr;
    GameObject* object = nullptr;
    std::weak_ptr<void> life;
    PointerHandler* Get() const {
      return handler && !life.expired() && !object->IsDestroyed() ? handler : nullptr;
    }
  };
  static Target Find(GameObject* from, bool (*accept)(PointerHandler&, const PointerEvent&),
                     const PointerEvent& e);

  Scene& scene_;
  Target press_, drag_;
  bool down_ = false;
  bool dragging_ = false;
  Vec2 pressAt_{}, last_{};
  InputField* focused_ = nullptr;
  std::weak_ptr<void> focusedLife_;
};

}  // namespace vg
