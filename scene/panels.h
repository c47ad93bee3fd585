#pragma once
// One builder per panel: each lays out its panel's widgets under the panel root, adds the panel's
// component and binds its settings and buttons.
#include "core/enums.h"
#include "scene/kit.h"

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
void BuildConnectionRefusedPanel(PanelContext& panel);
void BuildDataLoadingPanel(PanelContext& panel);
void BuildConnectionLostNotice(PanelContext& panel);
void BuildConfirmExitGameplayRoundPanel(PanelContext& panel);
void BuildPartnerLeftGameplayRoundPanel(PanelContext& panel);
void BuildFindingPartnerPanel(PanelContext& panel);
void BuildPairMatchingPanel(PanelContext& panel);
void BuildGameSelectionPanel(PanelContext& panel);
void BuildGamePlayPanel(PanelContext& panel);
void BuildChatPauseResumeIndicator(PanelContext& panel);
void BuildNextQuestionClickReminderPanel(PanelContext& panel);
void BuildGameOverResultOnlineOpponentPlayerPanel(PanelContext& panel);
void BuildGameOverResultOnlineOpponentBotPanel(PanelContext& panel);
void BuildGameplayInviteSent(PanelContext& panel);
void BuildGameplayInviteReceived(PanelContext& panel);
void BuildGameplayInviteDeclined(PanelContext& panel);
void BuildGameFAQPanel(PanelContext& panel);
void BuildGameDisclaimerPanel(PanelContext& panel);
void BuildMatchedPartnerProfilePanel(PanelContext& panel);
void BuildOwnPlayerProfilePanel(PanelContext& panel);
// The header button that opens the own profile, for the screens that have one.
void AddOwnProfileButton(GameObject& screen, UIManager& ui, const kit::Place& place);
void BuildResultGameplayRoundOverPanel(PanelContext& panel);

}  // namespace vg
