#pragma once
// Audio sources over SDL_mixer: a clip, play, play once, pause, volume.
//
// Each source has its own mixer channel, so its volume and pause touch nothing else. The mixer is
// opened on first use; where no audio device exists (headless runs, CI) the sources keep their
// state and stay silent, so the screens behave the same.
//
// Opening the device (a sound server's handshake, or the search for one where there is none) takes
// about a tenth of the time to the program's first frame, which needs no sound: between
// HoldDevice() and ReleaseDevice() nothing opens it. Clips and sources made meanwhile wait as
// silent ones do, and once it opens the clips are read and a source that was playing plays.
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace vg {

class AudioClip {
 public:
  // A WAV or OGG file; null when it cannot be read.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // 16-bit signed mono samples at 44.1 kHz, for generated sounds.
  static std::shared_ptr<AudioClip> FromSamples(std::vector<short> samples);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  Mix_Chunk* Chunk() const { return chunk_; }
  const std::string& Name() const { return name_; }

 private:
  friend struct Mixer;
  AudioClip() = default;
  void Make();  // the chunk, on an open mixer

  Mix_Chunk* chunk_ = nullptr;
  std::string path_;                 // a file's, read when the mixer opens
  std::vector<short> samples_;       // generated ones, converted when the mixer opens
  std::vector<unsigned char> data_;  // the samples a generated chunk points into
  std::string name_;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

class AudioSource {
 public:
  AudioSource();
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  const AudioClipRef& Clip() const { return clip_; }
  void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // 0 silent .. 1 full, clamped

  // Plays the clip from its start (a paused source resumes instead).
  void Play();
  // Plays `clip` once over whatever the source plays, at the source's volume.
  void PlayOneShot(const AudioClipRef& clip);
  void Pause();
  void Stop();
  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  // Whether sound really reaches a device.
  static bool Audible();
  // Keeps the device closed until ReleaseDevice(), which opens it when a source or clip is there.
  static void HoldDevice();
  static void ReleaseDevice();

 private:
  friend struct Mixer;
  void Start();  // on the mixer just opened: a channel, and the sound the source was asked for

  int channel_ = -1;
  AudioClipRef clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool playing_ = false;  // what the source was asked to do, where no mixer runs
  bool paused_ = false;
};

}  // namespace vg
