#pragma once
// What the audio manager needs of an audio source: a clip, play, play once, pause, volume. The
// app plays through SDL_mixer (MixerAudioOutput); tests record what was asked.
#include "platform/device/audio.h"

namespace vg {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void SetClip(AudioClipRef clip) = 0;
  virtual void Play() = 0;
  virtual void PlayOneShot(const AudioClipRef& clip) = 0;
  virtual void Pause() = 0;
  virtual void SetVolume(float volume) = 0;
  virtual float Volume() const = 0;
};

class MixerAudioOutput final : public AudioOutput {
 public:
  explicit MixerAudioOutput(bool loop) { source_.SetLoop(loop); }
  void SetClip(AudioClipRef clip) override { source_.SetClip(std::move(clip)); }
  void Play() override { source_.Play(); }
  void PlayOneShot(const AudioClipRef& clip) override { source_.PlayOneShot(clip); }
  void Pause() override { source_.Pause(); }
  void SetVolume(float volume) override { source_.SetVolume(volume); }
  float Volume() const override { return source_.Volume(); }
  const AudioSource& Source() const { return source_; }

 private:
  AudioSource source_;
};

}  // namespace vg
