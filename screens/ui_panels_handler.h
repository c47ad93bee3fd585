#pragma once
// UIPanelsHandler: the list of panels, one entry per UIPanelEnum value, in a fixed order.
#include <vector>

#include "core/records.h"
#include "platform/scene/component.h"

namespace vg {

class UIPanelsHandler : public Component {
 public:
  bool isLogsEnable = false;
  std::vector<UIPanels> uIPanelsList;
  const std::vector<UIPanels>& UIPanelsList() const { return uIPanelsList; }
};

}  // namespace vg
