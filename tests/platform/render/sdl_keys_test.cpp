// SDL's keyboard events as the EventSystem takes them, and the events one scripted key stroke
// makes: the same path for a real key and the automation interface's.
#include "platform/render/sdl_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/key_handler.h"
#include "platform/ui/label.h"

namespace vg {
namespace {

TEST(SdlKeys, NamesAsSdlGivesThemAndTheKeypadShortForm) {
  EXPECT_EQ(KeycodeFromName("Return"), SDLK_RETURN);
  EXPECT_EQ(KeycodeFromName("y"), SDLK_y);
  // SDL names a letter key by its unshifted code, so the capital finds the same key.
  EXPECT_EQ(KeycodeFromName("Y"), SDLK_y);
  EXPECT_EQ(KeycodeFromName("KP 5"), SDLK_KP_5);
  EXPECT_EQ(KeycodeFromName("Keypad 5"), SDLK_KP_5);
  EXPECT_EQ(KeycodeFromName("?"), SDLK_QUESTION);
  // SDLK_UNKNOWN is the answer for a name that matches nothing, so callers can test for it.
  EXPECT_EQ(KeycodeFromName("no such key"), SDLK_UNKNOWN);
}

TEST(SdlKeys, KeysBecomeWhatTheWidgetsTake) {
  struct Case {
    SDL_Keycode sym;
    bool shift;
    // Character goes with a nonzero character below; the named keys carry 0.
    Key key;
    char32_t character;
  };
  const Case cases[] = {
      {SDLK_RETURN, false, Key::Enter, 0},
      {SDLK_KP_ENTER, false, Key::Enter, 0},
      {SDLK_TAB, true, Key::Tab, 0},
      {SDLK_ESCAPE, false, Key::Escape, 0},
      {SDLK_BACKSPACE, false, Key::Backspace, 0},
      {SDLK_SPACE, false, Key::Space, 0},
      {SDLK_y, false, Key::Character, U'y'},
      {SDLK_y, true, Key::Character, U'y'},  // a letter as typed without Shift
      {SDLK_5, false, Key::Character, U'5'},
      {SDLK_KP_5, false, Key::Character, U'5'},
      {SDLK_SLASH, false, Key::Character, U'/'},
      {SDLK_SLASH, true, Key::Character, U'?'},  // where the US layout has it
      {SDLK_QUESTION, false, Key::Character, U'?'},
      {SDL_Keycode(U'ह'), false, Key::Character, U'ह'},  // a Hindi layout's key
  };
  for (const Case& c : cases) {
    SDL_Keysym sym{};
    sym.sym = c.sym;
    sym.mod = c.shift ? KMOD_LSHIFT : KMOD_NONE;
    const auto k = KeyPressOf(sym, false);
    // Stops here when there is no key press, as the next lines dereference it.
    ASSERT_TRUE(k) << SDL_GetKeyName(c.sym);
    EXPECT_EQ(k->key, c.key) << SDL_GetKeyName(c.sym);
    EXPECT_EQ(k->character, c.character) << SDL_GetKeyName(c.sym);
    EXPECT_EQ(k->shift, c.shift);
  }
  // A modifier pressed alone is no key press for the widgets: the result is empty.
  SDL_Keysym shiftAlone{};
  shiftAlone.sym = SDLK_LSHIFT;
  EXPECT_FALSE(KeyPressOf(shiftAlone, false));
}

TEST(SdlKeys, AStrokeTypesTextOnlyWhenTextInputIsOnAndTheKeyTypes) {
  // Joins the text of the text events only. SDL_Event is a union, so e.text may be read only after
  // the type is checked.
  auto text = [](const std::vector<SDL_Event>& events) {
    std::string s;
    for (const SDL_Event& e : events)
      if (e.type == SDL_TEXTINPUT) s += e.text.text;
    return s;
  };
  const auto y = KeyStroke(SDLK_y, false, true);
  // The events are indexed next, so a wrong count must end the test. Text comes between press and
  // release.
  ASSERT_EQ(y.size(), 3u);
  EXPECT_EQ(y[0].type, SDL_KEYDOWN);
  EXPECT_EQ(y[1].type, SDL_TEXTINPUT);
  EXPECT_EQ(y[2].type, SDL_KEYUP);
  EXPECT_EQ(y[2].key.keysym.sym, SDLK_y);
  EXPECT_EQ(text(y), "y");
  EXPECT_EQ(text(KeyStroke(SDLK_y, true, true)), "Y");
  EXPECT_EQ(text(KeyStroke(SDLK_SLASH, true, true)), "?");
  EXPECT_EQ(text(KeyStroke(SDLK_KP_7, false, true)), "7");
  // The text is UTF-8: this one character arrives as three bytes.
  EXPECT_EQ(text(KeyStroke(SDL_Keycode(U'न'), false, true)), "न");
  EXPECT_EQ(KeyStroke(SDLK_y, false, false).size(), 2u);  // text input off: no text
  // Enter and Tab give only press and release, even with text input on.
  EXPECT_EQ(KeyStroke(SDLK_RETURN, false, true).size(), 2u);
  EXPECT_EQ(KeyStroke(SDLK_TAB, false, true).size(), 2u);
}

TEST(SdlKeys, DeliveredStrokesReachTheFieldAndTheHandlersAsRealKeysDo) {
  Scene scene;
  scene.Load();
  GameObject& o = scene.Root().AddChild("field");
  o.Rect().SetAnchor({0, 0}).SetPivot({0, 0}).SetSize({400, 100});
  o.AddComponent<Image>();
  auto& field = o.AddComponent<InputField>();
  field.SetTextComponent(&o.AddChild("Text").AddComponent<Label>());
  // Sits on the root and claims each key it is offered. What it records shows which keys the
  // selected field did not take.
  struct Seen : Component, KeyHandler {
    std::vector<char32_t> keys;
    bool OnKey(const KeyInput& k) override {
      keys.push_back(k.character);
      return true;
    }
  };
  auto& seen = scene.Root().AddComponent<Seen>();
  EventSystem& events = EventSystem::Of(scene);
  auto stroke = [&](SDL_Keycode k, bool shift = false) {
    // WantsTextInput is asked anew for each stroke, since selecting and leaving the field happen
    // between strokes.
    for (const SDL_Event& e : KeyStroke(k, shift, events.WantsTextInput()))
      EXPECT_TRUE(DeliverKeyboardEvent(events, e));
  };
  // Nothing is selected yet, so this key goes to the handler and leaves the field empty.
  stroke(SDLK_a);
  field.Select();
  stroke(SDLK_h, true);
  stroke(SDLK_i);
  stroke(SDLK_BACKSPACE);
  stroke(SDLK_RETURN);  // single line: Enter leaves the field
  stroke(SDLK_b);
  // H and i are typed, Backspace removes the i, and Enter ends the editing before b, which the
  // handler gets.
  EXPECT_EQ(field.Text(), "H");
  EXPECT_EQ(seen.keys, (std::vector<char32_t>{U'a', U'b'}));
  SDL_Event other{};
  other.type = SDL_MOUSEMOTION;
  // An event that is not from the keyboard is refused, so a caller can pass it elsewhere.
  EXPECT_FALSE(DeliverKeyboardEvent(events, other));
}

}  // namespace
}  // namespace vg
