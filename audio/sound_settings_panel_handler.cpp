/*
 * Runs the settings overlay without keeping a copy of the settings. A click on a switch or on the
 * text size reads the stored value, writes the next one through StaticPlayerPrefsData and then
 * redraws the texts, sliders and header icon from the store, so what is shown is what was stored.
 * The volume handlers only write, as the slider already shows its new position.
 */
#include "audio/sound_settings_panel_handler.h"

#include "audio/static_player_prefs_data.h"
#include "audio/text_and_motion_settings.h"
#include "core/action_manager.h"
#include "platform/device/settings.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "screens/localized.h"

namespace vg {
namespace {
using Prefs = StaticPlayerPrefsData;

// Each pair holds the English text, then the Hindi one. The texts name the current state, not what
// a click would do.
const LocalizedText TITLE{"Settings", "सेटिंग्स"};
const LocalizedText SOUND_ON{"Sound: On", "ध्वनि: चालू"};
const LocalizedText SOUND_OFF{"Sound: Off", "ध्वनि: बंद"};
const LocalizedText MUSIC_ON{"Music: On", "संगीत: चालू"};
const LocalizedText MUSIC_OFF{"Music: Off", "संगीत: बंद"};
const LocalizedText TEXT_NORMAL{"Text size: Normal", "अक्षर का आकार: सामान्य"};
const LocalizedText TEXT_LARGE{"Text size: Large", "अक्षर का आकार: बड़ा"};
const LocalizedText TEXT_LARGEST{"Text size: Largest", "अक्षर का आकार: सबसे बड़ा"};
const LocalizedText MOTION_ON{"Reduce motion: On", "कम हलचल: चालू"};
const LocalizedText MOTION_OFF{"Reduce motion: Off", "कम हलचल: बंद"};

const LocalizedText& TextSizeText(TextSize::Choice c) {
  return c == TextSize::Choice::Largest ? TEXT_LARGEST
         : c == TextSize::Choice::Large ? TEXT_LARGE
                                        : TEXT_NORMAL;
}

// A volume that was never set reads as silent; switching on with it would stay silent, so the
// first switch-on sets a full volume along with it.
void GiveVolumeIfNone(const char* key, void (*setVolume)(float)) {
  // HasKey tells a volume that was never set from a stored 0, so a slider the user dragged down to
  // silence stays there when the switch is turned on again.
  if (!Prefs::Store().HasKey(key)) setVolume(1);
}
}  // namespace

void SoundSettingsPanelHandler::OnEnable() {
  // The overlay starts closed whenever the component is enabled. Its texts are filled on opening,
  // so only the header icon needs drawing here.
  if (soundSettingsCardObject) soundSettingsCardObject->SetActive(false);
  ShowStateOnButton();
}

void SoundSettingsPanelHandler::ShowStateOnButton() {
  if (!soundSettingsBtnIcon) return;
  // Only the two switches count, not the volumes: with sound on at volume 0 the icon is still the
  // audible one.
  const bool audible =
      Prefs::IsOn(Prefs::SoundTglBtnState()) || Prefs::IsOn(Prefs::MusicTglBtnState());
  soundSettingsBtnIcon->SetTexture(audible ? audibleIcon : mutedIcon);
}

void SoundSettingsPanelHandler::OnSettingsBtnClick() {
  if (!soundSettingsCardObject) return;
  const bool open = !soundSettingsCardObject->ActiveSelf();
  // Filled before it becomes active, so the overlay does not appear with texts from an earlier
  // opening.
  if (open) ShowStoredSettings();
  soundSettingsCardObject->SetActive(open);
}

void SoundSettingsPanelHandler::OnCloseBtnClick() {
  if (soundSettingsCardObject) soundSettingsCardObject->SetActive(false);
}

void SoundSettingsPanelHandler::ShowStoredSettings() {
  const EnumSelectedLanguage language = OwnLanguage();
  SetScreenText(soundSettingsTitleTxt, Pick(TITLE), language);
  SetScreenText(soundToggleTxt, Pick(Prefs::IsOn(Prefs::SoundTglBtnState()) ? SOUND_ON : SOUND_OFF),
                language);
  SetScreenText(musicToggleTxt, Pick(Prefs::IsOn(Prefs::MusicTglBtnState()) ? MUSIC_ON : MUSIC_OFF),
                language);
  SetScreenText(textSizeTxt,
                Pick(TextSizeText(TextAndMotionSettings::TextSizeOf(Prefs::TextSizeSetting()))),
                language);
  SetScreenText(reducedMotionTxt,
                Pick(Prefs::IsOn(Prefs::ReducedMotionTglBtnState()) ? MOTION_ON : MOTION_OFF),
                language);
  // Set without notifying, because a change passed on to OnSoundVolumeChanged would write back the
  // value just read. For a volume never set that would store 0, and GiveVolumeIfNone would then
  // find the key and leave the sound silent.
  if (soundVolumeSlider) soundVolumeSlider->SetValueWithoutNotify(Prefs::SoundVolumeSliderValue());
  if (musicVolumeSlider) musicVolumeSlider->SetValueWithoutNotify(Prefs::MusicVolumeSliderValue());
  ShowStateOnButton();
}

void SoundSettingsPanelHandler::OnSoundToggleClick() {
  const bool on = !Prefs::IsOn(Prefs::SoundTglBtnState());
  // The volume is written first, and its setter passes it to the audio source, so the click
  // published at the end is heard even on the very first switch-on.
  if (on) GiveVolumeIfNone(Prefs::strSoundVolumeSlider, &Prefs::SetSoundVolumeSliderValue);
  Prefs::SetSoundTglBtnState(on ? Prefs::STATE_ON : Prefs::STATE_OFF);
  ShowStoredSettings();
  // Heard only when switched on: the switch answers with the sound it enables.
  ActionManager::Get().CallToPlaySound.Publish(EnumGameSounds::ButtonClickAudio);
}

void SoundSettingsPanelHandler::OnMusicToggleClick() {
  const bool on = !Prefs::IsOn(Prefs::MusicTglBtnState());
  // This must come before the switch is written: that write starts the music, which would
  // otherwise begin at the old volume.
  if (on) GiveVolumeIfNone(Prefs::strMusicVolumeSlider, &Prefs::SetMusicVolumeSliderValue);
  Prefs::SetMusicTglBtnState(on ? Prefs::STATE_ON : Prefs::STATE_OFF);
  ShowStoredSettings();
}

void SoundSettingsPanelHandler::OnTextSizeClick() {
  using Choice = TextSize::Choice;
  const Choice now = TextAndMotionSettings::TextSizeOf(Prefs::TextSizeSetting());
  // A setting never stored counts as Normal, so the first click stores Large.
  const Choice next = now == Choice::Normal  ? Choice::Large
                      : now == Choice::Large ? Choice::Largest
                                             : Choice::Normal;
  Prefs::SetTextSizeSetting(TextAndMotionSettings::StoredTextSize(next));
  ShowStoredSettings();
}

void SoundSettingsPanelHandler::OnReducedMotionClick() {
  // No event is published and no volume is involved, so the stored text is simply flipped:
  // anything but ON, a missing key included, becomes ON.
  Prefs::SetReducedMotionTglBtnState(
      Prefs::IsOn(Prefs::ReducedMotionTglBtnState()) ? Prefs::STATE_OFF : Prefs::STATE_ON);
  ShowStoredSettings();
}

void SoundSettingsPanelHandler::OnSoundVolumeChanged(float value) {
  // Writing the value also makes the audio manager apply it, so the new level is in place before
  // this returns to the slider.
  Prefs::SetSoundVolumeSliderValue(value);
}

void SoundSettingsPanelHandler::OnMusicVolumeChanged(float value) {
  // The switch is left as it is: moving this slider while the music is off changes the stored
  // level but starts nothing.
  Prefs::SetMusicVolumeSliderValue(value);
}

}  // namespace vg
