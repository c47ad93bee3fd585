#pragma once
// SoundSettingsPanelHandler: the small sound-and-music overlay opened from a screen's header: a
// switch and a volume for each. It is the only writer of the four stored settings, and writes
// each change at once, so the audio manager applies it at once. The header button shows whether
// anything is on: a speaker while sound or music is, a muted speaker while both are off.
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace vg {

class Button;
class GameObject;
class Label;
class RawImage;
class Slider;

class SoundSettingsPanelHandler : public Component {
 public:
  GameObject* soundSettingsCardObject = nullptr;  // what the header button opens and closes
  Label* soundSettingsTitleTxt = nullptr;
  Label* soundToggleTxt = nullptr;
  Label* musicToggleTxt = nullptr;
  Slider* soundVolumeSlider = nullptr;
  Slider* musicVolumeSlider = nullptr;
  RawImage* soundSettingsBtnIcon = nullptr;
  TextureRef audibleIcon;
  TextureRef mutedIcon;

  void OnSettingsBtnClick();  // opens or closes the overlay
  void OnCloseBtnClick();
  void OnSoundToggleClick();
  void OnMusicToggleClick();
  void OnSoundVolumeChanged(float value);
  void OnMusicVolumeChanged(float value);

 protected:
  void OnEnable() override;

 private:
  void ShowStoredSettings();
  void ShowStateOnButton();
};

}  // namespace vg
