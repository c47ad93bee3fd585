#include "platform/device/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#if defined(VG_ALSA)
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/scene/log.h"

namespace vg {
namespace {

#if defined(VG_ALSA)
// ALSA prints every step that failed on standard error by itself: eight lines when SDL opens the
// default device of a machine without a sound card. Called on SDL's audio threads too.
void DropAlsaReport(const char*, int, const char*, int, const char*, ...) {}
#endif

struct Mixer {
  bool open = false;
  int channels = 0;
  Mixer() {
#if defined(VG_ALSA)
    // A missing device is traced in one line below; ALSA's own account of it only when tracing.
    if (!log::Verbose()) snd_lib_error_set_handler(DropAlsaReport);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      log::Trace("audio", std::string("no audio device, playing silently: ") + SDL_GetError());
      return;
    }
    open = true;
  }
  int NewChannel() {
    if (!open) return -1;
    Mix_AllocateChannels(++channels + 8);  // the top eight carry one-shots
    return channels - 1;
  }
};

Mixer& TheMixer() {
  static Mixer mixer;
  return mixer;
}

int MixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  if (!TheMixer().open) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = path;
    return clip;  // nothing to play it on; the name is still known
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    log::Warn("audio", "cannot read " + path + ": " + Mix_GetError());
    return nullptr;
  }
  log::Trace("audio", "clip " + path);
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->chunk_ = chunk;
  clip->name_ = path;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<short> samples) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = "generated";
  if (!TheMixer().open) return clip;
  // The mixer plays its own format: convert mono 44.1 kHz to it.
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, 44100, format, Uint8(channels), freq) < 0)
    return clip;
  const int bytes = int(samples.size() * sizeof(short));
  clip->data_.resize(std::size_t(bytes) * std::max(1, cvt.len_mult));
  std::memcpy(clip->data_.data(), samples.data(), std::size_t(bytes));
  cvt.buf = clip->data_.data();
  cvt.len = bytes;
  if (cvt.needed) SDL_ConvertAudio(&cvt);
  clip->chunk_ = Mix_QuickLoad_RAW(clip->data_.data(), Uint32(cvt.needed ? cvt.len_cvt : bytes));
  return clip;
}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

AudioSource::AudioSource() : channel_(TheMixer().NewChannel()) {}

AudioSource::~AudioSource() {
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
