#pragma once
// EmojiKeys: Glyphara by keyboard. A typed letter presses the letter button of that letter, the
// first one still free, in the word of the selected box first; Backspace takes the last letter of
// the entry back (presses the last box that shows a letter and is not locked). The keys act as the
// presses would and only where a tap could reach.
#include "platform/scene/component.h"
#include "platform/ui/key_handler.h"

namespace vg {

class EmojiGameplaySectionHandler;

class EmojiKeys : public Component, public KeyHandler {
 public:
  EmojiGameplaySectionHandler* section = nullptr;

  bool OnKey(const KeyInput& key) override;

 private:
  bool TypeLetter(char32_t letter);
  bool TakeLastLetterBack();
};

}  // namespace vg
