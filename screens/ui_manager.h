#pragma once
// UIManager: the only code that shows or hides a panel by key, and the keeper of the assets many
// screens share (the Hindi font, default profile pictures, the like button's two faces). It also
// has the actions of the header buttons found on several screens.
//
// Show alone hides every shown panel (status panels and covers too), then shows the target, so the
// target's activation always runs. Open over shows one panel and leaves the rest alone.
#include "core/enums.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/text/font.h"
#include "platform/ui/sprite.h"

namespace vg {

class GameObject;
class UIPanelsHandler;

class UIManager : public Component {
 public:
  bool isLogsEnable = false;
  UIPanelsHandler* uIPanelsHandler = nullptr;
  FontHandle hindiFont = FontHandle::HindiRegular();
  TextureRef defaultMaleTexture;
  TextureRef defaultFemaleTexture;
  Sprite likeBtnSprite;
  Sprite unlikeBtnSprite;

  void EnableOnePanelDisableRest(UIPanelEnum key);
  void EnableSpecificPanelOn(UIPanelEnum key);
  void EnableSpecificPanelOff(UIPanelEnum key);
  bool CheckIfThisPanelIsEnabled(UIPanelEnum key);
  GameObject* GetObjectOfUIPanel(UIPanelEnum key);
  TextureRef GetDefaultGenderTexture(EnumGender gender);
  Sprite GetMatchedPartnerLikeUnlikeSprite(bool liked);
  FontHandle GetHindiFont() { return hindiFont; }

  // Header buttons.
  void OnGameFAQButtonClick();
  void OnGameDisclaimerButtonClick();
  void OnExitButtonClick();
  void OnOwnPlayerProfileClick();
  void OnMatchedPlayerProfileClick();

 protected:
  void OnEnable() override;

 private:
  // The first entry with this key; null (with a trace) when the list has none.
  GameObject* Lookup(UIPanelEnum key);
};

}  // namespace vg
