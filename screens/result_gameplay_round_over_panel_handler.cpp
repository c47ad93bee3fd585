#include "screens/result_gameplay_round_over_panel_handler.h"

#include "platform/scene/game_object.h"
#include "platform/ui/label.h"

namespace vg {

void ResultGameplayRoundOverPanelHandler::SetAnsweredAlikeLine(const std::string& text) {
  if (!answeredAlikeTxt) return;
  answeredAlikeTxt->SetText(text);
  answeredAlikeTxt->Object().SetActive(!text.empty());
}

}  // namespace vg
