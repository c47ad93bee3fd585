// The sound-and-music overlay over the pairing screen, in English and Hindi, written as PNGs for
// review (screenshots/sound_settings_<language>.png in the build tree).
#include "platform/render/renderer.h"
#include "tests/support/scene_fixture.h"

namespace vg::testing {
namespace {

struct SoundSettingsShots : SceneFixture, ::testing::WithParamInterface<bool> {};

TEST_P(SoundSettingsShots, OverThePairingScreen) {
  if (GetParam())
    StartAsHindiPlayer();
  else
    StartAsEnglishPlayer();
  Seconds(1.5f);
  ASSERT_TRUE(Click("PairMatchingPanel/SoundSettingsObject/soundSettingsBtn"));
  Frames(2);
  auto renderer = Renderer::Offscreen(1080, 1920);
  ASSERT_TRUE(renderer);
  const ScreenshotResult shot =
      renderer->Screenshot(*scene, std::string(VG_BINARY_DIR) + "/screenshots/sound_settings_" +
                                       (GetParam() ? "hindi" : "english") + ".png");
  EXPECT_TRUE(shot.ok) << shot.error;
}

INSTANTIATE_TEST_SUITE_P(Languages, SoundSettingsShots, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hindi" : "English"; });

}  // namespace
}  // namespace vg::testing
