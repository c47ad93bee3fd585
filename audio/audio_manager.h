#pragma once
// AudioManager: the two audio sources, one for short sounds and one for the background music,
// once for the whole run. It plays the button click while sound is on, applies the stored volumes
// and starts or pauses the music as the stored settings say: when the app starts, so that music
// stored as on plays after a restart, and whenever it is asked to.
#include "audio/audio_source_output.h"
#include "core/enums.h"
#include "platform/scene/component.h"

namespace vg {

class AudioManager : public Component {
 public:
  bool isLogsEnable = false;
  AudioClipRef btnclickAudio;
  AudioClipRef incorrectMoveAudio;  // not played in this module
  AudioClipRef correctMoveAudio;    // not played in this module
  AudioOutput* soundAudioSource = nullptr;
  AudioOutput* musicAudioSource = nullptr;

  // The one registered audio manager, or null.
  static AudioManager* Instance() { return instance_; }

  void PlaySound(EnumGameSounds sound);
  void ManageAudioSources(EnumGameAudioControl source);
  void ManageGameMusic();

  ~AudioManager() override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static inline AudioManager* instance_ = nullptr;
  bool duplicate_ = false;
};

}  // namespace vg
