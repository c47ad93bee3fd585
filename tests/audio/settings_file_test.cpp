// The stored-settings file: a write killed half-way never leaves a damaged file, and a damaged
// file reads as the defaults with a warning.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "audio/static_player_prefs_data.h"
#include "platform/device/settings.h"

namespace vg::testing {
namespace {

using Prefs = StaticPlayerPrefsData;

struct SettingsFileTest : ::testing::Test {
  std::filesystem::path dir;
  SettingsFileTest() {
    dir = std::filesystem::temp_directory_path() /
          ("vg-settings-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
  }
  ~SettingsFileTest() override {
    Prefs::UseStore(nullptr);
    std::filesystem::remove_all(dir);
  }
  std::string FileText() const {
    std::ifstream in(dir / "settings.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// A child process writes the settings as fast as it can and is killed at a random moment; the
// file is then always a whole document, the one before some write or after it.
TEST_F(SettingsFileTest, AWriteKilledHalfWayLeavesTheOldFileOrTheNewOne) {
  std::mt19937 random(12345);
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Settings s;
      s.Open(dir.string());
      for (int i = 0;; ++i) {
        s.SetFloat(Prefs::strSoundVolumeSlider, float(i % 100) / 100);
        // A long value makes each write take a while, so kills land inside writes.
        s.SetString(Prefs::strMusicTglBtnState, std::string(20000 + i % 7, i % 2 ? 'x' : 'y'));
      }
    }
    ::usleep(std::uniform_int_distribution<int>(2000, 30000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    if (!std::filesystem::exists(dir / "settings.json")) continue;  // killed before the first
    const auto doc = nlohmann::json::parse(FileText(), nullptr, false);
    ASSERT_TRUE(doc.is_object()) << "damaged after a kill";
    Settings reread;
    reread.Open(dir.string());
    EXPECT_TRUE(reread.HasKey(Prefs::strSoundVolumeSlider));
  }
}

TEST_F(SettingsFileTest, ADamagedFileReadsAsTheDefaultsWithAWarningAndIsKeptAsideByTheNextWrite) {
  std::filesystem::create_directories(dir);
  const std::string damaged = R"({"SoundTglBtnState": "ON", "SoundVolu)";
  std::ofstream(dir / "settings.json") << damaged;
  Settings s;
  ::testing::internal::CaptureStderr();
  s.Open(dir.string());
  const std::string warning = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(warning.find("not a JSON object"), std::string::npos) << warning;
  Prefs::UseStore(&s);
  EXPECT_EQ(Prefs::SoundTglBtnState(), "");
  EXPECT_EQ(Prefs::SoundVolumeSliderValue(), 0);
  Prefs::SetMusicVolumeSliderValue(0.5f);
  Settings reread;
  reread.Open(dir.string());
  EXPECT_FLOAT_EQ(reread.GetFloat(Prefs::strMusicVolumeSlider), 0.5f);
  EXPECT_FALSE(reread.HasKey(Prefs::strSoundTglBtnState));
  std::ifstream aside(dir / "settings.json.unreadable", std::ios::binary);
  std::stringstream kept;
  kept << aside.rdbuf();
  EXPECT_EQ(kept.str(), damaged) << "what could not be read is kept, as it was";
}

}  // namespace
}  // namespace vg::testing
