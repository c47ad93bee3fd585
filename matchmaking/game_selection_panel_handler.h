#pragma once
// GameSelectionPanelHandler: three buttons, one per mini-game, with which the player chooses the
// game of the first round. The choice goes to the server, whose answer brings the pair-matching
// screen.
#include <vector>

#include "platform/scene/component.h"

namespace vg {

class Button;
class Label;

class GameSelectionPanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* panelTitleTxt = nullptr;
  Label* yesOrNoGameNameTxt = nullptr;
  Label* tikoraGameNameTxt = nullptr;
  Label* glypharaGameNameTxt = nullptr;
  // The three game buttons: a choice disables them until the panel closes, so it is sent once.
  std::vector<Button*> gameSelectBtns;

  static constexpr float HINDI_GAME_NAME_SIZE = 50;

  // Bound to the three buttons, each passing its EnumGameplay value; any other value does nothing.
  void OnAnyGameSelectBtnClick(int enumValueOfSelectedGame);

 protected:
  void Awake() override { SetHindiFontOnTextComponent(); }
  void OnDisable() override;

 private:
  void SetHindiFontOnTextComponent();
};

}  // namespace vg
