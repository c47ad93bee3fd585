#pragma once
// GameDisclaimerPanelHandler: the disclaimer, a text in a scroll view that opens at its top.
#include "platform/scene/component.h"

namespace vg {

class Label;
class ScrollRect;
class Scrollbar;

class GameDisclaimerPanelHandler : public Component {
 public:
  bool isLogsEnable = false;
  Label* gameDisclaimerPanelTitleTxt = nullptr;
  ScrollRect* gameDisclaimerScrollRect = nullptr;
  Scrollbar* gameDisclaimerScrollBar = nullptr;

  // The bar on the scroll view and the text at its top; also run at every opening.
  void ResetDataOnThisPanel();
  void OnCloseBtnClick();

 protected:
  void Awake() override { SetHindiFontOnTextComponent(); }
  void OnEnable() override { ResetDataOnThisPanel(); }
  void OnDisable() override;

 private:
  void SetHindiFontOnTextComponent();
};

}  // namespace vg
