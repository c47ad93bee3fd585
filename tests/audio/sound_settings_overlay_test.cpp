// The sound-and-music overlay of the pairing screen writes the four stored settings.
#include "audio/static_player_prefs_data.h"
#include "platform/device/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "tests/support/scene_fixture.h"

namespace vg::testing {
namespace {

using Prefs = StaticPlayerPrefsData;
const std::string OVERLAY = "PairMatchingPanel/SoundSettingsObject";
const std::string CARD = OVERLAY + "/soundSettingsCardObject/Card";

struct SoundSettingsTest : SceneFixture {
  Settings settings;  // in memory
  SoundSettingsTest() { Prefs::UseStore(&settings); }
  ~SoundSettingsTest() override { Prefs::UseStore(nullptr); }
  Slider& SliderAt(const std::string& path) { return *Get(path).GetComponent<Slider>(); }
};

TEST_F(SoundSettingsTest, TheHeaderButtonOpensTheOverlayWhichWritesEachChangeAtOnce) {
  StartAsEnglishPlayer();
  EXPECT_FALSE(Shown(CARD));
  ASSERT_TRUE(Click(OVERLAY + "/soundSettingsBtn"));
  ASSERT_TRUE(Shown(CARD));
  EXPECT_EQ(TextAt(CARD + "/soundToggleBtn/soundToggleTxt"), "Sound: Off");
  EXPECT_FLOAT_EQ(SliderAt(CARD + "/soundVolumeSlider").Value(), 0);

  ASSERT_TRUE(Click(CARD + "/soundToggleBtn"));
  EXPECT_EQ(settings.GetString(Prefs::strSoundTglBtnState), "ON");
  EXPECT_FLOAT_EQ(settings.GetFloat(Prefs::strSoundVolumeSlider), 1) << "switched on audibly";
  EXPECT_EQ(TextAt(CARD + "/soundToggleBtn/soundToggleTxt"), "Sound: On");
  EXPECT_FLOAT_EQ(SliderAt(CARD + "/soundVolumeSlider").Value(), 1);

  SliderAt(CARD + "/soundVolumeSlider").SetValue(0.3f);
  EXPECT_FLOAT_EQ(settings.GetFloat(Prefs::strSoundVolumeSlider), 0.3f);
  ASSERT_TRUE(Click(CARD + "/soundToggleBtn"));
  ASSERT_TRUE(Click(CARD + "/soundToggleBtn"));
  EXPECT_FLOAT_EQ(settings.GetFloat(Prefs::strSoundVolumeSlider), 0.3f)
      << "a volume once chosen is kept";

  ASSERT_TRUE(Click(CARD + "/musicToggleBtn"));
  EXPECT_EQ(settings.GetString(Prefs::strMusicTglBtnState), "ON");
  SliderAt(CARD + "/musicVolumeSlider").SetValue(0.6f);
  EXPECT_FLOAT_EQ(settings.GetFloat(Prefs::strMusicVolumeSlider), 0.6f);
  ASSERT_TRUE(Click(CARD + "/musicToggleBtn"));
  EXPECT_EQ(settings.GetString(Prefs::strMusicTglBtnState), "OFF");

  ASSERT_TRUE(Click(CARD + "/closeBtn"));
  EXPECT_FALSE(Shown(CARD));
  EXPECT_TRUE(PanelShown(UIPanelEnum::PairMatchingPanel));
}

TEST_F(SoundSettingsTest, TheHeaderButtonShowsWhetherAnythingIsOn) {
  StartAsEnglishPlayer();
  auto icon = [this] {
    return Get(OVERLAY + "/soundSettingsBtn/Icon").GetComponent<RawImage>()->GetTexture()->name;
  };
  EXPECT_EQ(icon(), "sound-settings-off") << "sound and music are off by default";
  ASSERT_TRUE(Click(OVERLAY + "/soundSettingsBtn"));
  ASSERT_TRUE(Click(CARD + "/musicToggleBtn"));
  EXPECT_EQ(icon(), "sound-settings-on");
  ASSERT_TRUE(Click(CARD + "/soundToggleBtn"));
  ASSERT_TRUE(Click(CARD + "/musicToggleBtn"));
  EXPECT_EQ(icon(), "sound-settings-on") << "sound is still on";
  ASSERT_TRUE(Click(CARD + "/soundToggleBtn"));
  EXPECT_EQ(icon(), "sound-settings-off");
}

TEST_F(SoundSettingsTest, HindiTexts) {
  settings.SetString(Prefs::strMusicTglBtnState, "ON");
  StartAsHindiPlayer();
  ASSERT_TRUE(Click(OVERLAY + "/soundSettingsBtn"));
  EXPECT_EQ(TextAt(CARD + "/soundSettingsTitleTxt"), "ध्वनि और संगीत");
  EXPECT_EQ(TextAt(CARD + "/soundToggleBtn/soundToggleTxt"), "ध्वनि: बंद");
  EXPECT_EQ(TextAt(CARD + "/musicToggleBtn/musicToggleTxt"), "संगीत: चालू");
}

}  // namespace
}  // namespace vg::testing
