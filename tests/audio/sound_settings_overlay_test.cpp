// The settings overlay of the pairing screen writes the stored sound, music, text size and motion
// settings.
#include "audio/static_player_prefs_data.h"
#include "platform/anim/motion.h"
#include "platform/device/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_size.h"
#include "tests/support/scene_fixture.h"

namespace vg::testing {
namespace {

using Prefs = StaticPlayerPrefsData;
// The header button lies under OVERLAY but outside CARD, so it can be clicked while the card is
// hidden.
const std::string OVERLAY = "PairMatchingPanel/SoundSettingsObject";
const std::string CARD = OVERLAY + "/soundSettingsCardObject/Card";

// The store is set in the constructor, before a test starts the player, so a test can fill in
// settings first and see them applied at the start.
struct SoundSettingsTest : SceneFixture {
  Settings settings;  // in memory
  SoundSettingsTest() { Prefs::UseStore(&settings); }
  // The scene goes first: its text and motion settings listen to this store.
  ~SoundSettingsTest() override {
    // settings belongs to this derived type and would be destroyed before the base's scene, so the
    // scene is ended by hand while the store still exists.
    scene.reset();
    Prefs::UseStore(nullptr);
  }
  // The path must name an object that has a Slider.
  Slider& SliderAt(const std::string& path) { return *Get(path).GetComponent<Slider>(); }
};

TEST_F(SoundSettingsTest, TheHeaderButtonOpensTheOverlayWhichWritesEachChangeAtOnce) {
  StartAsEnglishPlayer();
  EXPECT_FALSE(Shown(CARD));
  ASSERT_TRUE(Click(OVERLAY + "/soundSettingsBtn"));
  ASSERT_TRUE(Shown(CARD));
  EXPECT_EQ(TextAt(CARD + "/soundToggleBtn/soundToggleTxt"), "Sound: Off");
  EXPECT_FLOAT_EQ(SliderAt(CARD + "/soundVolumeSlider").Value(), 0);

  // With no stored volume the slider stands at 0, and switching on alone would stay silent. The
  // first click therefore stores "ON" and also raises the volume to 1.
  ASSERT_TRUE(Click(CARD + "/soundToggleBtn"));
  EXPECT_EQ(settings.GetString(Prefs::strSoundTglBtnState), "ON");
  EXPECT_FLOAT_EQ(settings.GetFloat(Prefs::strSoundVolumeSlider), 1) << "switched on audibly";
  EXPECT_EQ(TextAt(CARD + "/soundToggleBtn/soundToggleTxt"), "Sound: On");
  EXPECT_FLOAT_EQ(SliderAt(CARD + "/soundVolumeSlider").Value(), 1);

  SliderAt(CARD + "/soundVolumeSlider").SetValue(0.3f);
  EXPECT_FLOAT_EQ(settings.GetFloat(Prefs::strSoundVolumeSlider), 0.3f);
  // Off and on again: the volume is raised only from 0, so the chosen 0.3 survives both clicks.
  ASSERT_TRUE(Click(CARD + "/soundToggleBtn"));
  ASSERT_TRUE(Click(CARD + "/soundToggleBtn"));
  EXPECT_FLOAT_EQ(settings.GetFloat(Prefs::strSoundVolumeSlider), 0.3f)
      << "a volume once chosen is kept";

  ASSERT_TRUE(Click(CARD + "/musicToggleBtn"));
  EXPECT_EQ(settings.GetString(Prefs::strMusicTglBtnState), "ON");
  SliderAt(CARD + "/musicVolumeSlider").SetValue(0.6f);
  EXPECT_FLOAT_EQ(settings.GetFloat(Prefs::strMusicVolumeSlider), 0.6f);
  ASSERT_TRUE(Click(CARD + "/musicToggleBtn"));
  // Switching off stores the word "OFF"; it does not remove the key.
  EXPECT_EQ(settings.GetString(Prefs::strMusicTglBtnState), "OFF");

  ASSERT_TRUE(Click(CARD + "/closeBtn"));
  EXPECT_FALSE(Shown(CARD));
  EXPECT_TRUE(PanelShown(UIPanelEnum::PairMatchingPanel));
}

// The icon stands for sound or music together. Music on turns it on, then sound on and music off
// leave it on, and only when sound goes off as well does it turn off.
TEST_F(SoundSettingsTest, TheHeaderButtonShowsWhetherAnythingIsOn) {
  StartAsEnglishPlayer();
  // Looks the texture up afresh on each call, because the clicks in between change it.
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

// The size button steps from Large to Largest to Normal, with factors 1.15, 1.3 and 1. Each step
// must reach the store, the button's text and the drawn labels without a restart.
TEST_F(SoundSettingsTest, TextSizeAndReducedMotionAreStoredAndAppliedAtOnceAndAtStart) {
  settings.SetString(Prefs::strTextSize, "Large");  // from an earlier run
  StartAsEnglishPlayer();
  const Label& title = LabelAt(CARD + "/soundSettingsTitleTxt");
  // The stored "Large" is already in force before the overlay has been opened.
  EXPECT_FLOAT_EQ(TextSize::Of(*scene).Factor(), 1.15f);
  EXPECT_FLOAT_EQ(title.DrawnFontSize(), title.FontSize() * 1.15f) << "a heading grows fully";
  ASSERT_TRUE(Click(OVERLAY + "/soundSettingsBtn"));
  EXPECT_EQ(TextAt(CARD + "/textSizeBtn/textSizeTxt"), "Text size: Large");
  ASSERT_TRUE(Click(CARD + "/textSizeBtn"));
  EXPECT_EQ(settings.GetString(Prefs::strTextSize), "Largest");
  EXPECT_EQ(TextAt(CARD + "/textSizeBtn/textSizeTxt"), "Text size: Largest");
  // The factor applies to the unchanged FontSize, not to the size drawn before: the result is 1.3
  // times the base, not 1.15 times 1.3, which would be 1.495.
  EXPECT_FLOAT_EQ(title.DrawnFontSize(), title.FontSize() * 1.3f);
  const Label& icon = LabelAt(CARD + "/Icon");
  // This label keeps its base size even while the factor is 1.3.
  EXPECT_FLOAT_EQ(icon.DrawnFontSize(), icon.FontSize()) << "an emoji shown as a picture";
  ASSERT_TRUE(Click(CARD + "/textSizeBtn"));  // round to the normal size
  EXPECT_EQ(settings.GetString(Prefs::strTextSize), "Normal");
  EXPECT_FLOAT_EQ(title.DrawnFontSize(), title.FontSize());

  EXPECT_EQ(TextAt(CARD + "/reducedMotionBtn/reducedMotionTxt"), "Reduce motion: Off");
  EXPECT_FALSE(Motion::Of(*scene).Reduced());
  ASSERT_TRUE(Click(CARD + "/reducedMotionBtn"));
  EXPECT_EQ(settings.GetString(Prefs::strReducedMotionTglBtnState), "ON");
  EXPECT_EQ(TextAt(CARD + "/reducedMotionBtn/reducedMotionTxt"), "Reduce motion: On");
  EXPECT_TRUE(Motion::Of(*scene).Reduced());

  // Written from outside the overlay (the automation interface's settings request): applied too;
  // a value nobody knows is the normal size.
  settings.SetString(Prefs::strTextSize, "Largest");
  // No click is involved here, so the scene must be listening to the store itself.
  EXPECT_FLOAT_EQ(TextSize::Of(*scene).Factor(), 1.3f);
  // The factor was 1.3 just before, so 1 shows that an unknown word resets the size and does not
  // keep the last valid one.
  settings.SetString(Prefs::strTextSize, "huge");
  EXPECT_FLOAT_EQ(TextSize::Of(*scene).Factor(), 1);
  // Reduced motion was on through "ON", so this write has to switch it off, not merely leave it
  // off.
  settings.SetString(Prefs::strReducedMotionTglBtnState, "on");
  EXPECT_FALSE(Motion::Of(*scene).Reduced()) << "only ON is on";
}

TEST_F(SoundSettingsTest, HindiTexts) {
  // Only music is stored as on, so the Hindi texts below show both states: music reads as on,
  // while sound and reduced motion, never written, read as off.
  settings.SetString(Prefs::strMusicTglBtnState, "ON");
  StartAsHindiPlayer();
  ASSERT_TRUE(Click(OVERLAY + "/soundSettingsBtn"));
  EXPECT_EQ(TextAt(CARD + "/soundSettingsTitleTxt"), "सेटिंग्स");
  EXPECT_EQ(TextAt(CARD + "/soundToggleBtn/soundToggleTxt"), "ध्वनि: बंद");
  EXPECT_EQ(TextAt(CARD + "/musicToggleBtn/musicToggleTxt"), "संगीत: चालू");
  EXPECT_EQ(TextAt(CARD + "/textSizeBtn/textSizeTxt"), "अक्षर का आकार: सामान्य");
  EXPECT_EQ(TextAt(CARD + "/reducedMotionBtn/reducedMotionTxt"), "कम हलचल: बंद");
}

}  // namespace
}  // namespace vg::testing
