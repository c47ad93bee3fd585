/*
 * Reads and writes the settings straight through to the store, with no cached copy. The setters
 * that publish an event store the value first, because the audio manager answers by reading the
 * store again; published earlier, the event would apply the old value.
 */
#include "audio/static_player_prefs_data.h"

#include "core/action_manager.h"
#include "platform/device/device.h"

namespace vg {
namespace {
// Null stands for the device's settings. A store given here is borrowed, not owned.
Settings* store = nullptr;
}

Settings& StaticPlayerPrefsData::Store() {
  // Chosen anew on each call, so UseStore takes effect from the next read or write, and passing
  // null goes back to the device's settings.
  return store ? *store : Device::Instance().settings;
}

void StaticPlayerPrefsData::UseStore(Settings* s) {
  store = s;
}

std::string StaticPlayerPrefsData::SoundTglBtnState() {
  return Store().GetString(strSoundTglBtnState);
}
void StaticPlayerPrefsData::SetSoundTglBtnState(const std::string& value) {
  // No event is needed: PlaySound reads this switch each time it is asked for a click.
  Store().SetString(strSoundTglBtnState, value);
}

float StaticPlayerPrefsData::SoundVolumeSliderValue() {
  return Store().GetFloat(strSoundVolumeSlider);
}
void StaticPlayerPrefsData::SetSoundVolumeSliderValue(float value) {
  Store().SetFloat(strSoundVolumeSlider, value);
  ActionManager::Get().CallToControlAudioSources.Publish(EnumGameAudioControl::SoundSourceControl);
}

std::string StaticPlayerPrefsData::MusicTglBtnState() {
  return Store().GetString(strMusicTglBtnState);
}
void StaticPlayerPrefsData::SetMusicTglBtnState(const std::string& value) {
  Store().SetString(strMusicTglBtnState, value);
  ActionManager::Get().CallToManageGameMusic.Publish();
}

float StaticPlayerPrefsData::MusicVolumeSliderValue() {
  return Store().GetFloat(strMusicVolumeSlider);
}
void StaticPlayerPrefsData::SetMusicVolumeSliderValue(float value) {
  Store().SetFloat(strMusicVolumeSlider, value);
  // Names the music source, so the sound volume is not applied again.
  ActionManager::Get().CallToControlAudioSources.Publish(EnumGameAudioControl::MusicSourceControl);
}

std::string StaticPlayerPrefsData::TextSizeSetting() {
  return Store().GetString(strTextSize);
}
void StaticPlayerPrefsData::SetTextSizeSetting(const std::string& value) {
  Store().SetString(strTextSize, value);
}

std::string StaticPlayerPrefsData::ReducedMotionTglBtnState() {
  return Store().GetString(strReducedMotionTglBtnState);
}
void StaticPlayerPrefsData::SetReducedMotionTglBtnState(const std::string& value) {
  Store().SetString(strReducedMotionTglBtnState, value);
}

}  // namespace vg
