// The loading cover and the status panels in English and Hindi, written as PNGs for review
// (screenshots/status_<panel>_<language>.png in the build tree).
#include <SDL2/SDL_image.h>

#include "core/action_manager.h"
#include "platform/render/renderer.h"
#include "tests/platform/render/render_fixture.h"
#include "tests/support/scene_fixture.h"

namespace vg::testing {
namespace {

struct StatusPanelShots : SceneFixture, ::testing::WithParamInterface<bool> {};

TEST_P(StatusPanelShots, EachPanelOverThePairingScreen) {
  const bool hindi = GetParam();
  if (hindi)
    StartAsHindiPlayer();
  else
    StartAsEnglishPlayer();
  auto renderer = Renderer::Offscreen(1080, 1920);
  ASSERT_TRUE(renderer);
  const std::string language = hindi ? "hindi" : "english";
  for (UIPanelEnum panel :
       {UIPanelEnum::InternetConnectionPanel, UIPanelEnum::BadNetworkConnectionPanel,
        UIPanelEnum::ServerDisconnected, UIPanelEnum::DataLoadingPanel,
        UIPanelEnum::ConnectionRefusedPanel}) {
    auto& a = ActionManager::Get();
    a.OnEnableOneUIPanel.Publish(panel);
    Frames(2);
    const std::string path = std::string(VG_BINARY_DIR) + "/screenshots/status_" +
                             std::string(ToString(panel)) + "_" + language + ".png";
    const ScreenshotResult shot = renderer->Screenshot(*scene, path);
    ASSERT_TRUE(shot.ok) << shot.error;
    // The panel really is drawn: the middle of the screen is its card, not the screen below.
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels) + 1700 * rgba->pitch + 540 * 4;
    EXPECT_LT(px[0] + px[1] + px[2], 3 * 60) << "the backdrop dims the screen below: " << path;
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
    a.OnDisableOneUIPanel.Publish(panel);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, StatusPanelShots, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hindi" : "English"; });

TEST_F(SceneFixture, LoadingCoverScreenshot) {
  Start();
  auto renderer = Renderer::Offscreen(1080, 1920);
  ASSERT_TRUE(renderer);
  const std::string path = std::string(VG_BINARY_DIR) + "/screenshots/loading_cover.png";
  const ScreenshotResult shot = renderer->Screenshot(*scene, path);
  ASSERT_TRUE(shot.ok) << shot.error;
  // The cover's words read over everything else.
  SDL_Surface* png = LoadRgba(path);
  ASSERT_NE(png, nullptr);
  EXPECT_GE(ExpectShownTextsInked(png, Get("LoadingPanel"), 1, path), 1);
  SDL_FreeSurface(png);
}

}  // namespace
}  // namespace vg::testing
