/*
 * Translates between SDL key events and the EventSystem's key input, in both directions. Incoming
 * events are dispatched by type: a key down is reduced to a named key or a character, and dropped
 * when it is neither, while typed text is passed on separately. In the other direction a keycode
 * is expanded into the events of one stroke, which can be fed back through the same dispatch. Both
 * directions share the keypad and Shift tables, and no state is kept between calls.
 */
#include "platform/render/sdl_keys.h"

#include <cstring>
#include <string>

#include "platform/json/utf8.h"

namespace vg {
namespace {

bool Types(SDL_Keycode k) {
  // Keycodes without a character carry the scancode bit; the lower bound of 32 drops Return, Tab,
  // Escape and Backspace, which are control codes.
  return (k & SDLK_SCANCODE_MASK) == 0 && k >= 32 && k != SDLK_DELETE && k <= 0x10FFFF;
}

char32_t KeypadCharacter(SDL_Keycode k) {
  // SDL numbers the keypad 1 to 9 and then 0, so zero needs its own case: SDLK_KP_5 is 4 past
  // SDLK_KP_1 and gives '5'.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return U'1' + char32_t(k - SDLK_KP_1);
  if (k == SDLK_KP_0) return U'0';
  if (k == SDLK_KP_DIVIDE) return U'/';
  return 0;
}

// What Shift makes of a key on the US layout, the one SDL's key names follow.
char32_t Shifted(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
  static constexpr std::string_view PAIRS = "1!2@3#4$5%6^7&8*9(0)-_=+[{]}\\|;:'\",<.>/?`~";
  // Steps by two so that only the unshifted half of each pair is compared: '/' gives '?', but '?'
  // itself comes back unchanged.
  for (std::size_t i = 0; i + 1 < PAIRS.size(); i += 2)
    if (c == char32_t(PAIRS[i])) return char32_t(PAIRS[i + 1]);
  return c;
}

}  // namespace

std::optional<KeyInput> KeyPressOf(const SDL_Keysym& key, bool repeat) {
  KeyInput k;
  k.shift = (key.mod & KMOD_SHIFT) != 0;
  k.repeat = repeat;
  switch (key.sym) {
    case SDLK_BACKSPACE:
      k.key = Key::Backspace;
      return k;
    case SDLK_DELETE:
      k.key = Key::Delete;
      return k;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      k.key = Key::Enter;
      return k;
    case SDLK_ESCAPE:
      k.key = Key::Escape;
      return k;
    case SDLK_TAB:
      k.key = Key::Tab;
      return k;
    case SDLK_SPACE:
      k.key = Key::Space;
      return k;
    case SDLK_LEFT:
      k.key = Key::Left;
      return k;
    case SDLK_RIGHT:
      k.key = Key::Right;
      return k;
    case SDLK_UP:
      k.key = Key::Up;
      return k;
    case SDLK_DOWN:
      k.key = Key::Down;
      return k;
    case SDLK_HOME:
      k.key = Key::Home;
      return k;
    case SDLK_END:
      k.key = Key::End;
      return k;
    default:
      break;
  }
  // Must come before the Types test, which rejects keypad codes for their scancode bit.
  if (const char32_t c = KeypadCharacter(key.sym)) {
    k.character = c;
    return k;
  }
  if (!Types(key.sym)) return std::nullopt;
  // SDL names a key by what it types without Shift; '?' is the one shifted character a key here
  // asks for, so it is taken wherever the layout puts it.
  k.character = char32_t(key.sym);
  if (k.shift && Shifted(k.character) == U'?') k.character = U'?';
  return k;
}

bool DeliverKeyboardEvent(EventSystem& events, const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
      // A key with no use is still reported as handled.
      if (auto k = KeyPressOf(e.key.keysym, e.key.repeat != 0)) events.KeyDown(*k);
      return true;
    case SDL_KEYUP:
      return true;
    case SDL_TEXTINPUT:
      events.TextInput(e.text.text);
      return true;
    default:
      return false;
  }
}

SDL_Keycode KeycodeFromName(std::string_view name) {
  std::string n(name);
  if (n.rfind("KP ", 0) == 0) n = "Keypad " + n.substr(3);
  return SDL_GetKeyFromName(n.c_str());
}

std::vector<SDL_Event> KeyStroke(SDL_Keycode key, bool shift, bool textInput) {
  std::vector<SDL_Event> events;
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.type = SDL_KEYDOWN;
  down.key.state = SDL_PRESSED;
  down.key.keysym.sym = key;
  down.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  down.key.keysym.mod = Uint16(shift ? KMOD_LSHIFT : KMOD_NONE);
  events.push_back(down);

  char32_t typed = KeypadCharacter(key);
  if (!typed && Types(key)) typed = shift ? Shifted(char32_t(key)) : char32_t(key);
  if (textInput && typed) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.type = SDL_TEXTINPUT;
    std::string utf8;
    AppendUtf8(utf8, typed);
    // The event was zeroed, so copying at most size - 1 bytes leaves the text terminated.
    std::memcpy(text.text.text, utf8.data(), std::min(utf8.size(), sizeof text.text.text - 1));
    events.push_back(text);
  }

  SDL_Event up = down;
  up.type = SDL_KEYUP;
  up.key.type = SDL_KEYUP;
  up.key.state = SDL_RELEASED;
  events.push_back(up);
  return events;
}

}  // namespace vg
