#pragma once
// Keys as the widgets see them: the few keys that edit, move and press, and the character a key
// types, whatever keyboard layout typed it.
#include <cstdint>

namespace vg {

enum class Key : std::uint8_t {
  Character,  // a key that types `character`: letters, digits, punctuation, the keypad's digits
  Backspace,
  Delete,
  Enter,  // Return and the keypad's Enter
  Escape,
  Tab,
  Space,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
};

struct KeyInput {
  Key key = Key::Character;
  // For Key::Character: the character as typed without Shift, letters in lower case ('y', '5',
  // '/', or a Devanagari letter on a Hindi layout); '?' also where Shift makes it.
  char32_t character = 0;
  bool shift = false;
  // Held down: the platform repeats the key.
  bool repeat = false;

  bool Is(char32_t c) const { return key == Key::Character && character == c; }
};

}  // namespace vg
