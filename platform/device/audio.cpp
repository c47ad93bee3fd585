#include "platform/device/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#if defined(VG_ALSA)
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <utility>

#include "platform/scene/log.h"

namespace vg {
namespace {

#if defined(VG_ALSA)
// ALSA prints every step that failed on standard error by itself: eight lines when SDL opens the
// default device of a machine without a sound card. Called on SDL's audio threads too.
void DropAlsaReport(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

struct Mixer {
  bool open = false;
  bool tried = false;  // to open it: once, whatever came of it
  bool held = false;
  int channels = 0;
  std::vector<AudioClip*> clips;  // alive, to be made when it opens
  std::vector<AudioSource*> sources;

  // Opens the device unless it is held, and makes what waited for it.
  bool Open() {
    if (tried || held) return open;
    tried = true;
#if defined(VG_ALSA)
    // A missing device is traced in one line below; ALSA's own account of it only when tracing.
    if (!log::Verbose()) snd_lib_error_set_handler(DropAlsaReport);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      log::Trace("audio", std::string("no audio device, playing silently: ") + SDL_GetError());
      return false;
    }
    open = true;
    for (AudioClip* clip : clips) clip->Make();
    for (AudioSource* source : sources) source->Start();
    return true;
  }
  int NewChannel() {
    if (!open) return -1;
    Mix_AllocateChannels(++channels + 8);  // the top eight carry one-shots
    return channels - 1;
  }
  template <class T>
  static void Drop(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
  }
};

namespace {

Mixer& TheMixer() {
  static Mixer mixer;
  return mixer;
}

int MixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  Mixer& mixer = TheMixer();
  if (!mixer.Open() && mixer.held) {
    // Read when the device opens; a file that cannot be read is told now all the same.
    if (!std::ifstream(path, std::ios::binary)) {
      log::Warn("audio", "cannot read " + path);
      return nullptr;
    }
  } else if (!mixer.open) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = path;
    return clip;  // nothing to play it on; the name is still known
  }
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = path;
  clip->path_ = path;
  if (mixer.open) {
    clip->Make();
    if (!clip->chunk_) return nullptr;
  } else {
    mixer.clips.push_back(clip.get());
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<short> samples) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = "generated";
  Mixer& mixer = TheMixer();
  if (!mixer.Open() && !mixer.held) return clip;
  clip->samples_ = std::move(samples);
  if (mixer.open)
    clip->Make();
  else
    mixer.clips.push_back(clip.get());
  return clip;
}

void AudioClip::Make() {
  if (!path_.empty()) {
    chunk_ = Mix_LoadWAV(path_.c_str());
    if (!chunk_) log::Warn("audio", "cannot read " + path_ + ": " + Mix_GetError());
    else log::Trace("audio", "clip " + path_);
    return;
  }
  // The mixer plays its own format: convert mono 44.1 kHz to it.
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, 44100, format, Uint8(channels), freq) < 0) return;
  const int bytes = int(samples_.size() * sizeof(short));
  data_.resize(std::size_t(bytes) * std::max(1, cvt.len_mult));
  std::memcpy(data_.data(), samples_.data(), std::size_t(bytes));
  samples_ = {};
  cvt.buf = data_.data();
  cvt.len = bytes;
  if (cvt.needed) SDL_ConvertAudio(&cvt);
  chunk_ = Mix_QuickLoad_RAW(data_.data(), Uint32(cvt.needed ? cvt.len_cvt : bytes));
}

AudioClip::~AudioClip() {
  Mixer::Drop(TheMixer().clips, this);
  if (chunk_) Mix_FreeChunk(chunk_);
}

AudioSource::AudioSource() {
  Mixer& mixer = TheMixer();
  if (mixer.Open())
    channel_ = mixer.NewChannel();
  else if (mixer.held)
    mixer.sources.push_back(this);
}

void AudioSource::Start() {
  channel_ = TheMixer().NewChannel();
  if (channel_ < 0) return;
  Mix_Volume(channel_, MixVolume(volume_));
  if (!playing_ || !clip_ || !clip_->Chunk()) return;
  Mix_PlayChannel(channel_, clip_->Chunk(), loop_ ? -1 : 0);
  if (paused_) Mix_Pause(channel_);
}

void AudioSource::HoldDevice() {
  TheMixer().held = true;
}

void AudioSource::ReleaseDevice() {
  Mixer& mixer = TheMixer();
  if (!std::exchange(mixer.held, false)) return;
  if (!mixer.clips.empty() || !mixer.sources.empty()) mixer.Open();
  mixer.clips.clear();
  mixer.sources.clear();
}

AudioSource::~AudioSource() {
  Mixer::Drop(TheMixer().sources, this);
  if (channel_ >= 0) Mix_HaltChannel(channel_);
}

bool AudioSource::Audible() {
  return TheMixer().open;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  if (channel_ >= 0) Mix_Volume(channel_, MixVolume(volume_));
}

void AudioSource::Play() {
  if (paused_) {
    paused_ = false;
    if (channel_ >= 0) Mix_Resume(channel_);
    playing_ = true;
    return;
  }
  if (!clip_) return;
  playing_ = true;
  if (channel_ >= 0 && clip_->Chunk()) {
    Mix_Volume(channel_, MixVolume(volume_));
    Mix_PlayChannel(channel_, clip_->Chunk(), loop_ ? -1 : 0);
  }
}

void AudioSource::PlayOneShot(const AudioClipRef& clip) {
  if (!clip || !clip->Chunk() || channel_ < 0) return;
  const int c = Mix_PlayChannel(-1, clip->Chunk(), 0);
  if (c >= 0) Mix_Volume(c, MixVolume(volume_));
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  if (channel_ >= 0) Mix_Pause(channel_);
}

void AudioSource::Stop() {
  playing_ = paused_ = false;
  if (channel_ >= 0) Mix_HaltChannel(channel_);
}

bool AudioSource::IsPlaying() const {
  if (paused_) return false;
  // A clip that played to its end stops by itself.
  if (channel_ >= 0 && clip_ && clip_->Chunk())
    return playing_ && Mix_Playing(channel_) && !Mix_Paused(channel_);
  return playing_ && (loop_ || channel_ < 0);
}

}  // namespace vg
