// The audio manager and the stored settings with a recording audio backend.
#include "audio/audio_manager.h"

#include <gmock/gmock.h>

#include "audio/static_player_prefs_data.h"
#include "core/action_manager.h"
#include "platform/device/settings.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace vg::testing {
namespace {

using ::testing::ElementsAre;
using Prefs = StaticPlayerPrefsData;

// Stands in for a real output: each command appends a word to calls in the order it arrives, and
// the last volume and playing state can be read directly. The log entry for a volume holds no
// number, so tests compare the field instead.
class RecordingOutput final : public AudioOutput {
 public:
  std::vector<std::string> calls;
  float volume = 1;
  bool playing = false;
  void SetClip(AudioClipRef clip) override { calls.push_back("clip " + Name(clip)); }
  void Play() override { calls.push_back("play"), playing = true; }
  // A one-shot leaves playing alone; only Play and Pause change it, so the flag follows the
  // continuous music and not the clicks.
  void PlayOneShot(const AudioClipRef& clip) override { calls.push_back("once " + Name(clip)); }
  void Pause() override { calls.push_back("pause"), playing = false; }
  void SetVolume(float v) override { calls.push_back("volume"), volume = v; }
  float Volume() const override { return volume; }

 private:
  // A null clip is logged as "none", so a missing clip shows up as a wrong entry in the log.
  static std::string Name(const AudioClipRef& clip) { return clip ? clip->Name() : "none"; }
};

// Wires the clip and both outputs before the caller loads the scene, because loading is what
// applies the stored settings to them. The manager gets the addresses of the caller's outputs, so
// a test reads the calls from its own objects.
AudioManager* AddManager(Scene& s, RecordingOutput& soundOut, RecordingOutput& musicOut) {
  auto& m = s.Root().AddChild("AudioManager").AddComponent<AudioManager>();
  m.btnclickAudio = AudioClip::Load("click.wav");
  m.soundAudioSource = &soundOut;
  m.musicAudioSource = &musicOut;
  return &m;
}

struct AudioTest : ::testing::Test {
  Settings settings;  // in memory
  Scene scene;
  RecordingOutput sound, music;
  AudioManager* audio = nullptr;

  AudioTest() {
    // The store has to be in place before Load, which reads the settings.
    Prefs::UseStore(&settings);
    audio = AddManager(scene, sound, music);
    scene.Load();
    // What the start applies has a test of its own; here every call comes from the test.
    sound.calls.clear();
    music.calls.clear();
  }
  // Prefs holds the store statically, so it must let go of settings before that member is
  // destroyed.
  ~AudioTest() override { Prefs::UseStore(nullptr); }

  // Goes through the hub channel, so a click reaches the manager only by its subscription.
  void Click() { ActionManager::Get().CallToPlaySound.Publish(EnumGameSounds::ButtonClickAudio); }
};

TEST_F(AudioTest, WithoutStoredSettingsNothingPlays) {
  EXPECT_EQ(AudioManager::Instance(), audio);
  EXPECT_FALSE(music.playing);
  Click();
  EXPECT_TRUE(sound.calls.empty());
  // A toggle never written reads as an empty string, which is not "ON", and a volume never written
  // reads as 0.
  EXPECT_EQ(Prefs::SoundTglBtnState(), "");
  EXPECT_EQ(Prefs::SoundVolumeSliderValue(), 0);
}

// After a restart the overlay shows what was stored; what plays must be the same.
TEST(AudioManagerStart, TheStoredSettingsApplyWhenTheAppStarts) {
  // The fixture is not used here because it loads its scene with an empty store and clears the
  // log; this test has to fill the store first and load afterwards.
  Settings settings;
  Prefs::UseStore(&settings);
  settings.SetString(Prefs::strMusicTglBtnState, "ON");
  settings.SetFloat(Prefs::strMusicVolumeSlider, 0.4f);
  settings.SetFloat(Prefs::strSoundVolumeSlider, 0.7f);
  {
    // The inner block ends the scene while the store is still set.
    Scene scene;
    RecordingOutput sound, music;
    AddManager(scene, sound, music);
    scene.Load();
    EXPECT_TRUE(music.playing);
    EXPECT_FLOAT_EQ(music.volume, 0.4f);
    EXPECT_FLOAT_EQ(sound.volume, 0.7f);
  }
  Prefs::UseStore(nullptr);
}

TEST_F(AudioTest, TheClickPlaysOnceOnlyWhileSoundIsExactlyOn) {
  Prefs::SetSoundTglBtnState("ON");
  Click();
  // One click makes two calls, first setting the clip and then playing it once.
  EXPECT_THAT(sound.calls, ElementsAre("clip click.wav", "once click.wav"));
  EXPECT_TRUE(music.calls.empty());
  for (const char* off : {"on", "OFF", "", " ON"}) {
    // The log is cleared before the toggle is written, so a sound caused by the write itself would
    // fail the check too.
    sound.calls.clear();
    Prefs::SetSoundTglBtnState(off);
    Click();
    EXPECT_TRUE(sound.calls.empty()) << '"' << off << '"';
  }
}

TEST_F(AudioTest, WritingTheMusicToggleStartsOrPausesTheMusic) {
  Prefs::SetMusicTglBtnState("ON");
  EXPECT_TRUE(music.playing);
  // Lower-case "on" is stored as written but counts as off, so it pauses the music that "ON"
  // started.
  Prefs::SetMusicTglBtnState("on");
  EXPECT_FALSE(music.playing);
  EXPECT_THAT(music.calls, ElementsAre("play", "pause"));
  EXPECT_EQ(settings.GetString(Prefs::strMusicTglBtnState), "on");
}

TEST_F(AudioTest, WritingAVolumeSetsItsSourceAtOnce) {
  music.volume = 1;
  Prefs::SetSoundVolumeSliderValue(0.5f);
  EXPECT_FLOAT_EQ(sound.volume, 0.5f);
  // Each slider reaches one source: sound goes to 0.5 while music stays at 1, then music goes to
  // 0.25 while sound stays at 0.5.
  EXPECT_FLOAT_EQ(music.volume, 1) << "the other source keeps its volume";
  Prefs::SetMusicVolumeSliderValue(0.25f);
  EXPECT_FLOAT_EQ(music.volume, 0.25f);
  EXPECT_FLOAT_EQ(sound.volume, 0.5f);
  EXPECT_FLOAT_EQ(settings.GetFloat(Prefs::strSoundVolumeSlider), 0.5f);
  // Writing the sound toggle has no effect of its own.
  sound.calls.clear();
  Prefs::SetSoundTglBtnState("ON");
  EXPECT_TRUE(sound.calls.empty());
}

TEST_F(AudioTest, ASecondAudioManagerRemovesItselfAndTheFirstPlaysOn) {
  Prefs::SetMusicTglBtnState("ON");
  Scene later;
  RecordingOutput laterSound, laterMusic;
  AudioManager* second = AddManager(later, laterSound, laterMusic);
  // The object is fetched before Load, since the duplicate removes itself there and second is not
  // used afterwards.
  GameObject& secondObject = second->Object();
  later.Load();
  EXPECT_TRUE(secondObject.IsDestroyed());
  EXPECT_EQ(AudioManager::Instance(), audio);
  Prefs::SetMusicVolumeSliderValue(0.75f);
  Prefs::SetSoundTglBtnState("ON");
  Click();
  EXPECT_TRUE(laterMusic.calls.empty());
  EXPECT_TRUE(laterSound.calls.empty());
  EXPECT_TRUE(music.playing);
  EXPECT_FLOAT_EQ(music.volume, 0.75f);
  // Exactly one pair of entries shows that the click was handled once, by the first manager.
  EXPECT_THAT(sound.calls, ElementsAre("clip click.wav", "once click.wav"));
}

}  // namespace
}  // namespace vg::testing
