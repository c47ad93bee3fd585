#pragma once
// PartnerFoundUpperMaskObjectHandler: the mask laid over the partner's picture when the partner or
// the bot is revealed. The layout animates it and calls SetPartnerFoundUpperMask when it is done.
#include "platform/scene/component.h"

namespace vg {

class PartnerFoundUpperMaskObjectHandler : public Component {
 public:
  bool isLogsEnable = false;

  // Hides the mask's object if it is shown.
  void SetPartnerFoundUpperMask();
};

}  // namespace vg
