/*
 * Builds the audio part of the services object: one component owns the two outputs, and the
 * manager plays on them through plain pointers, with the clips loaded from the app's data folder.
 */
#include "audio/audio_setup.h"

#include <memory>

#include "audio/audio_manager.h"
#include "platform/paths/app_paths.h"
#include "platform/scene/game_object.h"

namespace vg {
namespace {

// Owns the two mixer sources the audio manager plays on.
class AudioSources : public Component {
 public:
  MixerAudioOutput sound{false};
  // The flag is looping: the music repeats, the short sounds do not.
  MixerAudioOutput music{true};
};

}  // namespace

AudioManager& AddAudioManager(GameObject& services) {
  auto& sources = services.AddComponent<AudioSources>();
  auto& audio = services.AddComponent<AudioManager>();
  const auto sounds = AppDataDirectory() / "sounds";
  audio.btnclickAudio = AudioClip::Load((sounds / "click.wav").string());
  sources.music.SetClip(AudioClip::Load((sounds / "music.wav").string()));
  audio.soundAudioSource = &sources.sound;
  audio.musicAudioSource = &sources.music;
  return audio;
}

}  // namespace vg
