// The play-again handshake after a session against a person: the request and its echo, the
// answer, and the partner leaving. The countdown and the buttons are the overlays' own.
#include "core/action_manager.h"
#include "core/static_data.h"
#include "platform/json/json.h"
#include "platform/scene/game_object.h"
#include "screens/invite_panels.h"
#include "screens/localized.h"
#include "session/game_manager.h"

namespace vg {

// Both players run this handler for one event. It needs a true status and a non-empty playerId.
// The partner's id opens the received panel and the own id opens the sent one, while an id that
// matches neither opens nothing.
void GameManager::PlayAgainRequestReceivedHandler(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  if (!data["status"].Bool()) return;
  // The server sends the same event to both; the requester's id tells them apart.
  const std::string from = data["playerId"].Text();
  // A reset leaves User_Id empty, so without this line an event with no id would match a blank
  // partner record and open the received panel.
  if (from.empty()) return;
  auto& a = ActionManager::Get();
  if (from == matchingPartnerDataObject.User_Id)
    a.OnEnableOneUIPanel.Publish(UIPanelEnum::GameplayInviteReceived);
  else if (from == playerDataObject.User_Id)
    a.OnEnableOneUIPanel.Publish(UIPanelEnum::GameplayInviteSent);
}

void GameManager::PlayAgainRequestAcceptedHandler(const SocketArgs& args) {
  if (!JsonNode::Parse(FirstArgText(args))["status"].Bool()) return;
  Trace("-> PlayAgainRequestAcceptedHandler");
  auto& a = ActionManager::Get();
  // The flag and the clean records come before the pairing panel, so code that runs when the panel
  // opens finds the new session's state.
  a.OnSetBoolOfIsGameplayToStartWithSameOpponentPlayer.Publish(true);
  // This clears points, rounds and symbol but keeps User_Id, which the other handlers compare with
  // playerId.
  playerDataObject.ResetUserDataRecordGameplayData();
  if (!StaticData::isPlayingWithBot) matchingPartnerDataObject.ResetPartnerDataRecordGameplayData();
  a.OnEnableOneAndDisableRestUIPanel.Publish(UIPanelEnum::PairMatchingPanel);
}

void GameManager::PlayAgainRequestDeclinedHandler(const SocketArgs& args) {
  const JsonNode data = JsonNode::Parse(FirstArgText(args));
  // The server reports a refusal with status false.
  if (data["status"].Bool()) return;
  auto& a = ActionManager::Get();
  // Either the panel or its component may be null; then only the text is skipped, and the panel is
  // still requested below.
  GameObject* panel = a.GetUIPanelObject.AskOr(nullptr, UIPanelEnum::GameplayInviteDeclined);
  if (auto* declined =
          panel ? panel->GetComponent<GameplayInviteDeclinedPanelHandler>() : nullptr) {
    const std::string by = data["playerId"].Text();
    const bool hindi = playerDataObject.selectedLanguage == EnumSelectedLanguage::Hindi;
    // An empty or unknown id leaves the panel's text as it was.
    if (!by.empty() && by == matchingPartnerDataObject.User_Id)
      declined->SetInviteDeclinedTxtString(
          hindi ? matchingPartnerDataObject.FirstName_HINDI + " ने आपके अनुरोध को\nइनकार किया है।"
                : matchingPartnerDataObject.FirstName_ENG + " has declined\nyour request.");
    else if (!by.empty() && by == playerDataObject.User_Id)
      declined->SetInviteDeclinedTxtString(hindi ? "आपने 'फिर से खेलें' अनुरोध को इनकार किया है।"
                                                 : "You have declined the Play Again request.");
  }
  a.OnEnableOneUIPanel.Publish(UIPanelEnum::GameplayInviteDeclined);
}

void GameManager::ManageOnPlayAgainRequestPlayerLeft(const SocketArgs& args) {
  if (!JsonNode::Parse(FirstArgText(args))["status"].Bool()) return;
  ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::PartnerLeftGameplayRoundPanel);
}

}  // namespace vg
