/*
 * Shows and hides panels on request, answers questions about them, and hands out the shared
 * pictures and font. OnEnable ties these methods to ActionManager's actions, so until it has run a
 * request finds no handler here. Requests that name a panel go through Lookup, which searches the
 * list held by UIPanelsHandler. The header buttons publish on the same ActionManager, so a FAQ,
 * disclaimer or exit click comes back to EnableSpecificPanelOn.
 */
#include "screens/ui_manager.h"

#include "core/action_manager.h"
#include "core/static_data.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "screens/confirm_exit_panel.h"
#include "screens/localized.h"
#include "screens/ui_panels_handler.h"

namespace vg {
namespace {
const LocalizedText EXIT_TITLE_ON_PAIRING{"Leave Game?", "गेम छोड़ें?"};
const LocalizedText EXIT_SUB_ON_PAIRING{"Confirm to exit.", "निकास की पुष्टि करें।"};
const LocalizedText EXIT_TITLE{"Leaving so soon?", "इतनी जल्दी क्यों जा रहे हो?"};
const LocalizedText EXIT_SUB{"Confirm to exit this romantic rendezvous.",
                             "इस रोमांटिक मुलाकात से बाहर निकलने के लिए पुष्टि करें।"};
}  // namespace

void UIManager::OnEnable() {
  auto& a = ActionManager::Get();
  Subscribe<&UIManager::EnableOnePanelDisableRest>(a.OnEnableOneAndDisableRestUIPanel);
  Subscribe<&UIManager::EnableSpecificPanelOn>(a.OnEnableOneUIPanel);
  Subscribe<&UIManager::EnableSpecificPanelOff>(a.OnDisableOneUIPanel);
  Subscribe<&UIManager::CheckIfThisPanelIsEnabled>(a.CheckIfUIPanelIsEnabled);
  Subscribe<&UIManager::GetObjectOfUIPanel>(a.GetUIPanelObject);
  Subscribe<&UIManager::GetDefaultGenderTexture>(a.GetDefaultGenderTextureForProfile);
  Subscribe<&UIManager::GetMatchedPartnerLikeUnlikeSprite>(a.GetSpriteForMatchedPartnerLikeUnlike);
  Subscribe<&UIManager::GetHindiFont>(a.GetHindiFont);
}

// An entry that has the key but no panel object is passed over and the search goes on, so a later
// entry with the same key can still answer. A failed search logs a warning even when the caller
// only asked whether the panel is shown.
GameObject* UIManager::Lookup(UIPanelEnum key) {
  if (uIPanelsHandler)
    for (const UIPanels& entry : uIPanelsHandler->UIPanelsList())
      if (entry.enumUIPanel == key && entry.UIPanel) return entry.UIPanel;
  log::Warn("UIManager", "no panel in the list for " + std::string(ToString(key)));
  return nullptr;
}

void UIManager::EnableOnePanelDisableRest(UIPanelEnum key) {
  log::TraceIf(isLogsEnable, "UIManager", "show alone " + std::string(ToString(key)));
  if (uIPanelsHandler)
    for (const UIPanels& entry : uIPanelsHandler->UIPanelsList())
      if (entry.UIPanel && entry.UIPanel->ActiveSelf()) entry.UIPanel->SetActive(false);
  // The search comes after the hiding, so a key without a panel leaves every listed panel hidden.
  if (GameObject* panel = Lookup(key)) panel->SetActive(true);
}

void UIManager::EnableSpecificPanelOn(UIPanelEnum key) {
  GameObject* panel = Lookup(key);
  // A panel already shown is neither activated again nor moved to the front. Two requests in a
  // row, such as a partner's exit followed by their disconnection, therefore open it once.
  if (!panel || panel->ActiveSelf()) return;
  // The panel opened last is drawn over the others, whatever its place in the list.
  panel->SetAsLastSibling();
  panel->SetActive(true);
}

void UIManager::EnableSpecificPanelOff(UIPanelEnum key) {
  if (GameObject* panel = Lookup(key)) panel->SetActive(false);
}

bool UIManager::CheckIfThisPanelIsEnabled(UIPanelEnum key) {
  GameObject* panel = Lookup(key);
  // A key without a panel counts as not shown.
  return panel && panel->ActiveSelf();
}

GameObject* UIManager::GetObjectOfUIPanel(UIPanelEnum key) {
  return Lookup(key);
}

TextureRef UIManager::GetDefaultGenderTexture(EnumGender gender) {
  // Every value other than Female gets the male picture.
  return gender == EnumGender::Female ? defaultFemaleTexture : defaultMaleTexture;
}

Sprite UIManager::GetMatchedPartnerLikeUnlikeSprite(bool liked) {
  return liked ? likeBtnSprite : unlikeBtnSprite;
}

void UIManager::OnGameFAQButtonClick() {
  ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::GameFAQPanel);
}

void UIManager::OnGameDisclaimerButtonClick() {
  ActionManager::Get().OnEnableOneUIPanel.Publish(UIPanelEnum::GameDisclaimerPanel);
}

void UIManager::OnExitButtonClick() {
  auto& a = ActionManager::Get();
  GameObject* panel = a.GetUIPanelObject.AskOr(nullptr, UIPanelEnum::ConfirmExitGameplayRoundPanel);
  auto* exit = panel ? panel->GetComponent<ConfirmExitGameplayRoundPanelHandler>() : nullptr;
  // The wording depends on whether the pairing panel is shown at the click: "Leave Game?" there,
  // "Leaving so soon?" elsewhere. It is set before the panel opens, so the texts of an earlier
  // exit do not appear. Without the handler component the panel still opens, with whatever texts
  // it has.
  if (exit) {
    const bool onPairing = CheckIfThisPanelIsEnabled(UIPanelEnum::PairMatchingPanel);
    exit->SetConfirmExitFromGameplayString(Pick(onPairing ? EXIT_TITLE_ON_PAIRING : EXIT_TITLE));
    exit->SetConfirmExitGameplaySubString(Pick(onPairing ? EXIT_SUB_ON_PAIRING : EXIT_SUB));
  }
  a.OnEnableOneUIPanel.Publish(UIPanelEnum::ConfirmExitGameplayRoundPanel);
}

void UIManager::OnOwnPlayerProfileClick() {
  ActionManager::Get().OnPlayerProfileBtnClick.Publish();
}

void UIManager::OnMatchedPlayerProfileClick() {
  // Against a bot the click is dropped and nothing is published.
  if (!StaticData::isPlayingWithBot) ActionManager::Get().OnMatchedPlayerProfileBtnClick.Publish();
}

}  // namespace vg
