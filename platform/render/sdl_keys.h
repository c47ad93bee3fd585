#pragma once
// The keyboard as SDL reports it, turned into the EventSystem's keys. The window's event pump and
// the automation interface's `key` request share it, so that a scripted key takes the path a
// real one takes:
//
//   for (const SDL_Event& e : KeyStroke(SDLK_y, false, events.WantsTextInput()))
//     DeliverKeyboardEvent(events, e);
//
// Everything runs synchronously on the main loop.
#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/event_system.h"
#include "platform/ui/keys.h"

namespace vg {

// Delivers SDL_KEYDOWN and SDL_TEXTINPUT to the EventSystem (SDL_KEYUP acts on nothing); false for
// any other event.
bool DeliverKeyboardEvent(EventSystem& events, const SDL_Event& e);

// A key press as the EventSystem takes it; nothing for keys it has no use for (Shift alone, F1).
std::optional<KeyInput> KeyPressOf(const SDL_Keysym& key, bool repeat);

// The keycode of a key's name as SDL names keys ("Return", "y", "Keypad 5"; "KP 5" is read as
// "Keypad 5"); SDLK_UNKNOWN when no key has that name.
SDL_Keycode KeycodeFromName(std::string_view name);

// The events one press and release of a key make, in order: key down; the text it types, when
// text input is on and the key types something (SDL sends no text for Return, Tab or Escape);
// key up. `shift` holds Shift down over the stroke.
std::vector<SDL_Event> KeyStroke(SDL_Keycode key, bool shift, bool textInput);

}  // namespace vg
