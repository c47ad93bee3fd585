#pragma once
// KeyShortcuts: keys that press a screen's buttons or give one of its input fields the focus: Y
// and N for the answers, 1 to 9 for a board's boxes, Escape for a panel's close button.
//
//   auto& keys = section.AddComponent<KeyShortcuts>();
//   keys.Add(U"yह", yesButton);          // any of these characters
//   keys.Add(Key::Escape, closeButton);
//
// A shortcut acts only where a tap would: on an interactable button or field that nothing which
// catches presses covers. So a screen under an overlay's backdrop takes none of its keys, and a
// key whose shortcut cannot act goes on to the handlers below. The buttons and fields must live
// as long as the shortcuts' object.
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/key_handler.h"

namespace vg {

class Button;
class InputField;

class KeyShortcuts : public Component, public KeyHandler {
 public:
  void Add(std::u32string_view characters, Button& button);
  void Add(Key key, Button& button);
  void Add(std::u32string_view characters, InputField& field);

  bool OnKey(const KeyInput& key) override;

 private:
  struct Shortcut {
    Key key = Key::Character;
    char32_t character = 0;
    Button* button = nullptr;
    InputField* field = nullptr;
  };
  std::vector<Shortcut> shortcuts_;
};

}  // namespace vg
