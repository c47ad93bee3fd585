#pragma once
// SoundSettingsPanelHandler: the small settings overlay opened from a screen's header: a switch
// and a volume for sound and for music, the text size (normal, large, largest, in turn) and a
// switch for reduced motion. It is the only writer of these stored settings, and writes each
// change at once, so the audio manager and TextAndMotionSettings apply it at once. The header
// button shows whether anything is on: a speaker while sound or music is, a muted speaker while
// both are off.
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
  Label* textSizeTxt = nullptr;
  Label* reducedMotionTxt = nullptr;

  void OnSettingsBtnClick();  // opens or closes the overlay
  void OnCloseBtnClick();
  void OnSoundToggleClick();
  void OnMusicToggleClick();
  void OnSoundVolumeChanged(float value);
  void OnMusicVolumeChanged(float value);
  void OnTextSizeClick();  // the next size, after the largest the normal one again
  void OnReducedMotionClick();

 protected:
  void OnEnable() override;

 private:
  void ShowStoredSettings();
  void ShowStateOnButton();
};

}  // namespace vg
