/*
 * Ties the scroll bar to the disclaimer's scroll view at each opening and unties it at closing,
 * asks for the panel to be closed through a published message, and gives the title its Hindi words
 * from Awake.
 */
#include "screens/disclaimer_panel.h"

#include "core/action_manager.h"
#include "platform/ui/scroll_rect.h"
#include "screens/localized.h"

namespace vg {
namespace {
const LocalizedText TITLE{"Disclaimer", "अस्वीकृति"};
}  // namespace

void GameDisclaimerPanelHandler::ResetDataOnThisPanel() {
  if (!gameDisclaimerScrollRect || !gameDisclaimerScrollBar) return;
  gameDisclaimerScrollRect->SetVerticalScrollbar(gameDisclaimerScrollBar);
  // Set after the bar is attached, so that 1, the top, reaches the text.
  gameDisclaimerScrollBar->SetValue(1);
}

void GameDisclaimerPanelHandler::OnDisable() {
  if (gameDisclaimerScrollRect) gameDisclaimerScrollRect->SetVerticalScrollbar(nullptr);
}

void GameDisclaimerPanelHandler::OnCloseBtnClick() {
  ActionManager::Get().OnDisableOneUIPanel.Publish(UIPanelEnum::GameDisclaimerPanel);
}

void GameDisclaimerPanelHandler::SetHindiFontOnTextComponent() {
  if (!OwnLanguageIsHindi()) return;
  UseHindiFont({gameDisclaimerPanelTitleTxt});
  if (gameDisclaimerPanelTitleTxt) gameDisclaimerPanelTitleTxt->SetText(TITLE.hindi);
}

}  // namespace vg
