/*
 * Lets the player pick a mini-game and publishes the choice under its wire name. Awake swaps in
 * Hindi captions where needed. A valid click locks the buttons, and OnDisable unlocks them for the
 * next showing.
 */
#include "matchmaking/game_selection_panel_handler.h"

#include "core/network_action_manager.h"
#include "core/wire_names.h"
#include "platform/scene/log.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "screens/localized.h"

namespace vg {
namespace {

const LocalizedText SELECT_GAME{"Select Game", "खेल चुनें"};
const LocalizedMarkup YES_OR_NO_GAME{"Yes Or No\n<color=#FFFFFF>Game</color>",
                                   "हाँ या नहीं\n<color=#FFFFFF>खेल</color>"};
const LocalizedMarkup TIKORA_GAME{"Tikora\n<color=#FFFFFF>Game</color>",
                                "टिकोरा\n<color=#FFFFFF>खेल</color>"};
const LocalizedMarkup GLYPHARA_GAME{"Glyphara\n<color=#FFFFFF>Game</color>",
                                  "ग्लिफारा\n<color=#FFFFFF>खेल</color>"};

}  // namespace

// Returns early for other languages, which leaves the layout's own captions, fonts and sizes in
// place.
void GameSelectionPanelHandler::SetHindiFontOnTextComponent() {
  if (!OwnLanguageIsHindi()) return;
  UseHindiFont({panelTitleTxt, yesOrNoGameNameTxt, tikoraGameNameTxt, glypharaGameNameTxt});
  // Only the game names are resized; the title keeps its size.
  for (Label* name : {yesOrNoGameNameTxt, tikoraGameNameTxt, glypharaGameNameTxt})
    if (name) name->SetFontSize(HINDI_GAME_NAME_SIZE);
  if (panelTitleTxt) panelTitleTxt->SetText(SELECT_GAME.hindi);
  const std::pair<Label*, const LocalizedMarkup*> names[] = {{yesOrNoGameNameTxt, &YES_OR_NO_GAME},
                                                             {tikoraGameNameTxt, &TIKORA_GAME},
                                                             {glypharaGameNameTxt, &GLYPHARA_GAME}};
  for (auto [label, name] : names)
    if (label) label->SetText(Pick(*name, EnumSelectedLanguage::Hindi));
}

// The number is cast unchecked, so the empty wire name is what filters out bad values. That test
// comes before the buttons are disabled, so a rejected value leaves them usable.
void GameSelectionPanelHandler::OnAnyGameSelectBtnClick(int enumValueOfSelectedGame) {
  // DefaultNone and values outside the enumeration have no wire name.
  const std::string name(GameWireName(static_cast<EnumGameplay>(enumValueOfSelectedGame)));
  if (name.empty()) return;
  log::TraceIf(isLogsEnable, "GameSelectionPanelHandler", "-> " + name);
  NetworkActionManager::Get().OnPlayerGameSelection.Publish(name);
  for (Button* b : gameSelectBtns)
    if (b) b->SetInteractable(false);
}

// Runs whenever the panel closes, whether or not a game was chosen.
void GameSelectionPanelHandler::OnDisable() {
  for (Button* b : gameSelectBtns)
    if (b) b->SetInteractable(true);
}

}  // namespace vg
