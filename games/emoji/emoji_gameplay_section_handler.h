#pragma once
// EmojiGameplaySectionHandler: the Glyphara section of the gameplay panel; activating it starts the round's questions.
#include "platform/scene/component.h"

namespace vg {

class EmojiGameplaySectionHandler : public Component {
 public:
  bool isLogsEnable = false;
};

}  // namespace vg
