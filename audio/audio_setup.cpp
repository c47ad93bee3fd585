#include "audio/audio_setup.h"

#include <memory>

#include "audio/audio_manager.h"
#include "platform/scene/game_object.h"

namespace vg {
namespace {

// Owns the two mixer sources the audio manager plays on.
class AudioSources : public Component {
 public:
  MixerAudioOutput sound{false};
  MixerAudioOutput music{true};
};

}  // namespace

AudioManager& AddAudioManager(GameObject& services) {
  auto& sources = services.AddComponent<AudioSources>();
  auto& audio = services.AddComponent<AudioManager>();
  const std::string dir = VG_SOUNDS_DIR;
  audio.btnclickAudio = AudioClip::Load(dir + "/click.wav");
  sources.music.SetClip(AudioClip::Load(dir + "/music.wav"));
  audio.soundAudioSource = &sources.sound;
  audio.musicAudioSource = &sources.music;
  return audio;
}

}  // namespace vg
