/*
 * Maps keys to buttons and input fields in a flat list searched in the order of the Add calls.
 * OnKey finds the matching entries and asks the EventSystem to press or focus their targets.
 */
#include "platform/ui/key_shortcuts.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"

namespace vg {

void KeyShortcuts::Add(std::u32string_view characters, Button& button) {
  for (char32_t c : characters) shortcuts_.push_back({Key::Character, c, &button, nullptr});
}

void KeyShortcuts::Add(Key key, Button& button) {
  shortcuts_.push_back({key, 0, &button, nullptr});
}

void KeyShortcuts::Add(std::u32string_view characters, InputField& field) {
  for (char32_t c : characters) shortcuts_.push_back({Key::Character, c, nullptr, &field});
}

bool KeyShortcuts::OnKey(const KeyInput& key) {
  if (key.repeat) return false;  // a key held down answers once
  EventSystem& events = EventSystem::Of(GetScene());
  for (const Shortcut& s : shortcuts_) {
    const bool match = s.key == Key::Character ? key.Is(s.character) : key.key == s.key;
    if (!match) continue;
    // Add sets either the button or the field, so a null button means a field. A refused target
    // does not end the search: a later entry for the same key may still act.
    if (s.button ? events.PressByKey(*s.button) : events.FocusByKey(*s.field)) return true;
  }
  return false;
}

}  // namespace vg
