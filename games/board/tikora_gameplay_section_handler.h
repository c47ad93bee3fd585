#pragma once
// TikoraGameplaySectionHandler: the Tikora board section of the gameplay panel; activating it starts a match.
#include "platform/scene/component.h"

namespace vg {

class TikoraGameplaySectionHandler : public Component {
 public:
  bool isLogsEnable = false;
};

}  // namespace vg
