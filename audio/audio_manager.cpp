/*
 * Carries the stored sound and music settings to the two audio sources. Awake registers the first
 * manager, then OnEnable subscribes it to the action events and applies the stored state once.
 * Later changes arrive as events that say only what changed, and the volume and music handlers
 * read the new value from the store.
 */
#include "audio/audio_manager.h"

#include "audio/static_player_prefs_data.h"
#include "core/action_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"

namespace vg {

AudioManager::~AudioManager() {
  // A duplicate being destroyed must not clear the registration of the first manager.
  if (instance_ == this) instance_ = nullptr;
}

void AudioManager::Awake() {
  if (instance_ && instance_ != this) {
    // A second manager (a later scene's) gives way; the first keeps its sources playing.
    log::TraceIf(isLogsEnable, "AudioManager", "another audio manager is registered: removed");
    // OnEnable checks this, so a manager on its way out subscribes to nothing.
    duplicate_ = true;
    GetScene().Destroy(Object());
    return;
  }
  instance_ = this;
}

void AudioManager::OnEnable() {
  if (duplicate_) return;
  auto& a = ActionManager::Get();
  Subscribe<&AudioManager::PlaySound>(a.CallToPlaySound);
  Subscribe<&AudioManager::ManageAudioSources>(a.CallToControlAudioSources);
  Subscribe<&AudioManager::ManageGameMusic>(a.CallToManageGameMusic);
  // Both volumes are applied before the music may start, so it begins at its stored level.
  ManageAudioSources(EnumGameAudioControl::SoundSourceControl);
  ManageAudioSources(EnumGameAudioControl::MusicSourceControl);
  ManageGameMusic();
}

void AudioManager::PlaySound(EnumGameSounds sound) {
  // Other sounds are dropped silently, even though clips for them can be set.
  if (sound != EnumGameSounds::ButtonClickAudio || !soundAudioSource) return;
  if (!StaticPlayerPrefsData::IsOn(StaticPlayerPrefsData::SoundTglBtnState())) return;
  soundAudioSource->SetClip(btnclickAudio);
  soundAudioSource->PlayOneShot(btnclickAudio);
}

void AudioManager::ManageAudioSources(EnumGameAudioControl source) {
  if (source == EnumGameAudioControl::MusicSourceControl) {
    if (musicAudioSource)
      musicAudioSource->SetVolume(StaticPlayerPrefsData::MusicVolumeSliderValue());
  } else if (soundAudioSource) {
    soundAudioSource->SetVolume(StaticPlayerPrefsData::SoundVolumeSliderValue());
  }
}

void AudioManager::ManageGameMusic() {
  if (!musicAudioSource) return;
  if (StaticPlayerPrefsData::IsOn(StaticPlayerPrefsData::MusicTglBtnState()))
    musicAudioSource->Play();
  else
    musicAudioSource->Pause();
}

}  // namespace vg
