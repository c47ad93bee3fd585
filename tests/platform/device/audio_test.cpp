#include "platform/device/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace vg {
namespace {

std::vector<short> Tone(double seconds) {
  std::vector<short> s(std::size_t(44100 * seconds));
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = short(8000 * std::sin(i * 2 * 3.14159265 * 440 / 44100));
  return s;
}

TEST(AudioSource, PlaysPausesResumesAndClampsItsVolume) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed
  AudioSource music;
  music.SetClip(AudioClip::FromSamples(Tone(2)));
  music.SetLoop(true);
  EXPECT_FALSE(music.IsPlaying());
  music.Play();
  EXPECT_TRUE(music.IsPlaying());
  music.Pause();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_TRUE(music.IsPaused());
  music.Play();  // resumes
  EXPECT_TRUE(music.IsPlaying());
  music.SetVolume(1.5f);
  EXPECT_FLOAT_EQ(music.Volume(), 1);
  music.SetVolume(0.5f);
  EXPECT_FLOAT_EQ(music.Volume(), 0.5f);
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
  AudioSource silent;  // no clip: nothing to play
  silent.Play();
  EXPECT_FALSE(silent.IsPlaying());
  silent.PlayOneShot(AudioClip::FromSamples(Tone(0.05)));  // does not disturb the source's state
  EXPECT_FALSE(silent.IsPlaying());
  EXPECT_EQ(AudioClip::Load("/nonexistent/click.wav") == nullptr, AudioSource::Audible());
}

// Held while the first frame is made, the device stays closed; on release it opens, the clips
// are read and what was playing (or paused) meanwhile is so on the mixer.
TEST(AudioSource, AHeldDeviceOpensOnReleaseAndWhatWasAskedMeanwhileSounds) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (AudioSource::Audible()) GTEST_SKIP() << "an earlier test of this process opened the device";
  AudioSource::HoldDevice();
  AudioSource music, paused;
  for (AudioSource* s : {&music, &paused}) {
    s->SetClip(AudioClip::FromSamples(Tone(2)));
    s->SetLoop(true);
    s->Play();
  }
  paused.Pause();
  EXPECT_EQ(AudioClip::Load("/nonexistent/click.wav"), nullptr);  // told now, not at the opening
  EXPECT_FALSE(AudioSource::Audible());
  EXPECT_TRUE(music.IsPlaying());
  AudioSource::ReleaseDevice();
  ASSERT_TRUE(AudioSource::Audible());
  EXPECT_TRUE(music.IsPlaying());  // the mixer's channel plays it
  EXPECT_TRUE(paused.IsPaused());
  EXPECT_FALSE(paused.IsPlaying());
  paused.Play();
  EXPECT_TRUE(paused.IsPlaying());
  AudioSource later;  // made after the opening: a channel of its own at once
  later.SetClip(AudioClip::FromSamples(Tone(1)));
  later.Play();
  EXPECT_TRUE(later.IsPlaying());
}

}  // namespace
}  // namespace vg
