#pragma once
// StaticPlayerPrefsData: typed access to the four stored sound and music settings, and beside them
// the text size and reduced motion. Writing a volume or the music toggle also tells the audio
// manager to apply it; the text size and reduced motion are applied by TextAndMotionSettings.
//
// A toggle is on only when its stored text is exactly "ON"; volumes are 0 (silent) to 1 (full).
// The text size is "Normal", "Large" or "Largest"; any other text, a missing key included, is
// "Normal".
#include <string>

namespace vg {

class Settings;

struct StaticPlayerPrefsData {
  static constexpr const char* strSoundTglBtnState = "SoundTglBtnState";
  static constexpr const char* strSoundVolumeSlider = "SoundVolumeSlider";
  static constexpr const char* strMusicTglBtnState = "MusicTglBtnState";
  static constexpr const char* strMusicVolumeSlider = "MusicVolumeSlider";
  static constexpr const char* strTextSize = "TextSize";
  static constexpr const char* strReducedMotionTglBtnState = "ReducedMotionTglBtnState";
  static constexpr const char* TEXT_SIZE_NORMAL = "Normal";
  static constexpr const char* TEXT_SIZE_LARGE = "Large";
  static constexpr const char* TEXT_SIZE_LARGEST = "Largest";
  static constexpr const char* STATE_ON = "ON";
  static constexpr const char* STATE_OFF = "OFF";

  // The store the keys live in: the device's settings unless a test gives its own, which must
  // outlive the scenes that run while it is in use (TextAndMotionSettings listens to it).
  static Settings& Store();
  static void UseStore(Settings* store);

  static std::string SoundTglBtnState();
  static void SetSoundTglBtnState(const std::string& value);
  static float SoundVolumeSliderValue();
  static void SetSoundVolumeSliderValue(float value);
  static std::string MusicTglBtnState();
  static void SetMusicTglBtnState(const std::string& value);
  static float MusicVolumeSliderValue();
  static void SetMusicVolumeSliderValue(float value);

  static std::string TextSizeSetting();
  static void SetTextSizeSetting(const std::string& value);
  static std::string ReducedMotionTglBtnState();
  static void SetReducedMotionTglBtnState(const std::string& value);

  static bool IsOn(const std::string& state) { return state == STATE_ON; }
};

}  // namespace vg
