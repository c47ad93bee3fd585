#pragma once
// YesOrNoGameplaySectionHandler: the Yes-or-No quiz section of the gameplay panel; activating it starts the round's quiz.
#include "platform/scene/component.h"

namespace vg {

class YesOrNoGameplaySectionHandler : public Component {
 public:
  bool isLogsEnable = false;
};

}  // namespace vg
