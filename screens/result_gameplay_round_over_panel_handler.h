#pragma once
// ResultGameplayRoundOverPanelHandler: the result of the round just played, filled by the gameplay
// panel before it opens; Next Round or Show Result goes to the server.
#include <string>

#include "platform/scene/component.h"

namespace vg {

class Label;

class ResultGameplayRoundOverPanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  // One more line under the scores: how many questions the pair answered alike. Hidden while
  // its text is empty.
  Label* answeredAlikeTxt = nullptr;

  void SetAnsweredAlikeLine(const std::string& text);
};

}  // namespace vg
