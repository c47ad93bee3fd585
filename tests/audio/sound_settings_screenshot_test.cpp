// The sound-and-music overlay over the pairing screen, in English and Hindi, written as PNGs for
// review (screenshots/sound_settings_<language>.png in the build tree).
#include "platform/render/renderer.h"
#include "tests/platform/render/render_fixture.h"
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
  const std::string path = std::string(VG_BINARY_DIR) + "/screenshots/sound_settings_" +
                           (GetParam() ? "hindi" : "english") + ".png";
  const ScreenshotResult shot = renderer->Screenshot(*scene, path);
  ASSERT_TRUE(shot.ok) << shot.error;
  // The card's title and both switches read on screen, over the pairing screen.
  SDL_Surface* png = LoadRgba(path);
  ASSERT_NE(png, nullptr);
  GameObject& card = Get("PairMatchingPanel/SoundSettingsObject/soundSettingsCardObject");
  EXPECT_GE(ExpectShownTextsInked(png, card, 1, path), 3);
  SDL_FreeSurface(png);
}

INSTANTIATE_TEST_SUITE_P(Languages, SoundSettingsShots, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hindi" : "English"; });

}  // namespace
}  // namespace vg::testing
