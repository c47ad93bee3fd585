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
// Keys no focused field takes go to the key handlers (platform/ui/key_handler.h), the one drawn
// on top first, and then move the keyboard focus: Tab and Shift+Tab go over the interactable
// buttons, sliders and input fields that a tap could reach (so only those of the topmost panel,
// not those under an overlay's backdrop) in reading order, top to bottom and left to right;
// Enter or Space presses the focused button; Left and Right move a focused slider; Up and Down
// scroll the list the focus is in, or the topmost one. Tab onto an input field gives it the
// text focus; Tab leaves it again. The keyboard focus is drawn as a ring over everything; a
// pointer press takes it away.
//
// The renderer's window feeds it during the platform-events phase; tests feed it directly.
// Every widget call runs synchronously inside the feeding call.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/input_field.h"
#include "platform/ui/keys.h"
#include "platform/ui/painter.h"
#include "platform/ui/pointer.h"

namespace vg {

class Button;

class EventSystem final : public SceneService {
 public:
  explicit EventSystem(Scene& scene) : scene_(scene) {}
  static EventSystem& Of(Scene& scene) { return scene.Service<EventSystem>(); }

  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  void Wheel(Vec2 position, Vec2 wheel);
  void KeyDown(const KeyInput& key);
  void KeyDown(Key key) { KeyDown(KeyInput{key}); }
  void TextInput(std::string_view utf8);

  // The object of the top-most graphic under the point that catches presses, or null.
  GameObject* HitTest(Vec2 position) const;

  InputField* Focused() const;
  // Moves the focus (null: nowhere), running the deselect and then the select notification.
  void SetFocus(InputField* field);
  // Whether the platform should show a keyboard and send text input.
  bool WantsTextInput() const { return Focused() != nullptr; }

  // Whether a tap in the middle of the object (of the part a list's mask shows) would land on it:
  // it is shown and nothing that catches presses lies over it.
  bool Reachable(const GameObject& object) const;
  // A key's press of a button, as a tap would: false when the button is not interactable or not
  // reachable. The keyboard focus moves to it.
  bool PressByKey(Button& button);
  // A key giving an input field the text focus (and the keyboard focus), when a tap could.
  bool FocusByKey(InputField& field);

  // The widget Tab moved to, or null (a pointer press takes the keyboard focus away).
  GameObject* KeyFocus() const;
  // Moves the keyboard focus (null: nowhere); a widget in a list is scrolled into view.
  void SetKeyFocus(GameObject* widget);
  // The widgets Tab goes over, in reading order.
  std::vector<GameObject*> FocusOrder() const;
  // The ring around the keyboard focus, over everything else; nothing when there is none or when
  // something that catches presses covers it (an overlay opened over it).
  void PaintFocusRing(Painter& painter) const;
  // How far the ring lies outside the focused widget's rectangle, and how thick it is.
  static constexpr float FOCUS_RING_GAP = 6;
  static constexpr float FOCUS_RING_WIDTH = 12;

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

  // The object of the handler that a tap in the middle of what shows of the object reaches first.
  GameObject* TapTarget(const GameObject& object) const;
  // Reachable, or in a list a tap reaches (focusing it scrolls it into view).
  bool InReach(const GameObject& widget) const;
  // Offers the key to the key handlers, topmost first; true when one used it.
  bool OfferToHandlers(const KeyInput& key);
  void MoveKeyFocus(int step);
  void PressKeyFocus();
  void StepSlider(const KeyInput& key);
  void Scroll(const KeyInput& key);

  Scene& scene_;
  Target press_, drag_;
  bool down_ = false;
  bool dragging_ = false;
  Vec2 pressAt_{}, last_{};
  InputField* focused_ = nullptr;
  std::weak_ptr<void> focusedLife_;
  GameObject* keyFocus_ = nullptr;
  std::weak_ptr<void> keyFocusLife_;
};

}  // namespace vg
