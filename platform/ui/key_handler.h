#pragma once
// KeyHandler: what a component implements to take keys from the EventSystem: a game's own keys,
// or a shortcut that presses one of its buttons.
//
// The EventSystem offers a key that no focused text field takes to every active key handler, the
// one drawn on top first (later siblings and children are on top), until one uses it; a key none
// uses moves or presses the keyboard focus (Tab, Enter, Space). Runs on the main loop, during the
// platform-events phase (or when a test or the automation interface feeds the EventSystem).
#include "platform/ui/keys.h"

namespace vg {

class KeyHandler {
 public:
  virtual ~KeyHandler() = default;
  // True when the key was used: no handler below, and no focus move, sees it.
  virtual bool OnKey(const KeyInput& key) = 0;
};

}  // namespace vg
