/*
 * Two small panels that turn button presses into published messages and show their captions in the
 * player's own language. The exit panel asks for its captions again at each opening, while its two
 * body texts come from outside through setters; the partner-left panel writes Hindi words from
 * Awake and otherwise leaves its labels alone. Neither panel closes itself directly: No publishes
 * a request to disable the panel, and the remaining buttons publish only their own message.
 */
#include "screens/confirm_exit_panel.h"

#include "core/action_manager.h"
#include "core/network_action_manager.h"
#include "platform/ui/button.h"
#include "screens/localized.h"

namespace vg {
namespace {
// The module's own words for the two answers, as on the Yes-or-No buttons.
const LocalizedText NO_CAPTION{"No", "नहीं"};
const LocalizedText YES_CAPTION{"Yes", "हाँ"};
}  // namespace

void ConfirmExitGameplayRoundPanelHandler::OnEnable() {
  ShowInOwnLanguage({{noBtnTxt, &NO_CAPTION}, {yesBtnTxt, &YES_CAPTION}});
}

std::string ConfirmExitGameplayRoundPanelHandler::ConfirmExitFromGameplayString() const {
  return confirmExitGameplayTxt ? confirmExitGameplayTxt->Text() : std::string{};
}

void ConfirmExitGameplayRoundPanelHandler::SetConfirmExitFromGameplayString(
    const std::string& text) {
  SetScreenText(confirmExitGameplayTxt, text, OwnLanguage());
}

std::string ConfirmExitGameplayRoundPanelHandler::ConfirmExitGameplaySubString() const {
  return confirmExitGameplaySubTxt ? confirmExitGameplaySubTxt->Text() : std::string{};
}

void ConfirmExitGameplayRoundPanelHandler::SetConfirmExitGameplaySubString(
    const std::string& text) {
  SetScreenText(confirmExitGameplaySubTxt, text, OwnLanguage());
}

void ConfirmExitGameplayRoundPanelHandler::OnYesNoButtonClick(bool isYesBtnClicked) {
  auto& a = ActionManager::Get();
  // No returns before either exit message can be sent, so the round is left as it was.
  if (!isYesBtnClicked) {
    a.OnDisableOneUIPanel.Publish(UIPanelEnum::ConfirmExitGameplayRoundPanel);
    return;
  }
  // One message or the other goes out, never both.
  if (a.CheckIfUIPanelIsEnabled.AskOr(false, UIPanelEnum::PairMatchingPanel))
    NetworkActionManager::Get().CallToInitiateGameToNativeAndroid.Publish();
  else
    NetworkActionManager::Get().OnExitFromGameRound.Publish();
}

namespace {
const LocalizedText PARTNER_LEFT{"Your partner has left the game", "आपका साथी खेल छोड़ गया है"};
const LocalizedText FIND_NEW{"Please find the new partner", "कृपया नया साथी ढूंढें"};
const LocalizedText FIND_NEW_BUTTON{"Find New Partner", "नया साथी ढूंढें"};
}  // namespace

void PartnerLeftGameplayRoundPanelHandler::SetHindiFontOnTextComponent() {
  // In any other language the labels keep the text they already have.
  if (!OwnLanguageIsHindi()) return;
  UseHindiFont({partnerLeftTxt, findNewPartnerTxt, findNewPartnerBtnTxt});
  if (partnerLeftTxt) partnerLeftTxt->SetText(PARTNER_LEFT.hindi);
  if (findNewPartnerTxt) findNewPartnerTxt->SetText(FIND_NEW.hindi);
  if (findNewPartnerBtnTxt) findNewPartnerBtnTxt->SetText(FIND_NEW_BUTTON.hindi);
}

void PartnerLeftGameplayRoundPanelHandler::OnDisable() {
  // Ends the lock set by a press, so the next opening starts with a live button.
  if (findNewPartnerBtn) findNewPartnerBtn->SetInteractable(true);
}

void PartnerLeftGameplayRoundPanelHandler::OnFindingNewPartnerBtnClick() {
  // The lock comes before the message: if a handler closes the panel during Publish, OnDisable
  // must unlock after this line, not before it.
  if (findNewPartnerBtn) findNewPartnerBtn->SetInteractable(false);
  ActionManager::Get().OnCallFindNewPartnerForGameplay.Publish();
}

}  // namespace vg
