#pragma once
// One builder per panel: each lays out its panel's widgets under the panel root, adds the panel's
// component and binds its settings and buttons.
#include "core/enums.h"

namespace vg {

class GameObject;
class UIManager;

struct PanelContext {
  GameObject& root;  // the panel root, named by its key
  UIManager& ui;     // for the header buttons that several screens share
};

using PanelBuilder = void (*)(PanelContext& panel);

void BuildEmptyPanel(PanelContext& panel);
void BuildLoadingPanel(PanelContext& panel);
void BuildInternetConnectionPanel(PanelContext& panel);
void BuildBadNetworkConnectionPanel(PanelContext& panel);
void BuildServerDisconnectedPanel(PanelContext& panel);
void BuildDataLoadingPanel(PanelContext& panel);
void BuildConfirmExitGameplayRoundPanel(PanelContext& panel);
void BuildPartnerLeftGameplayRoundPanel(PanelContext& panel);
void BuildFindingPartnerPanel(PanelContext& panel);
void BuildPairMatchingPanel(PanelContext& panel);
void BuildGameSelectionPanel(PanelContext& panel);
void BuildGamePlayPanel(PanelContext& panel);
void BuildResultGameplayRoundOverPanel(PanelContext& panel);

}  // namespace vg
