// The pairing screen at the canvas size and at the window's size (540 x 960), English and Hindi,
// written as PNGs for review. Colour emoji come from a bitmap font: they must scale with the canvas
// like every other glyph, so the heart between the cards keeps its size against the names at both
// sizes.
#include "platform/render/renderer.h"
#include "scene/theme.h"
#include "tests/matchmaking/matchmaking_fixture.h"
#include "tests/platform/render/render_fixture.h"

namespace vg::testing {
namespace {

struct EmojiScaleShots : MatchmakingFixture, ::testing::WithParamInterface<bool> {
  bool Hindi() const { return GetParam(); }

  struct Measured {
    PixelBounds heart, name;
  };
  // The screen with a partner found, shot at width x height; the heart's and the partner name's
  // boxes in device pixels.
  Measured ShootAt(int width, int height) {
    const float scale = width / CANVAS_WIDTH;
    auto renderer = Renderer::Offscreen(width, height);
    EXPECT_TRUE(renderer);
    if (!renderer) return {};
    const std::string path = std::string(VG_BINARY_DIR) + "/screenshots/pair_partner_found_" +
                             std::to_string(width) + "x" + std::to_string(height) + "_" +
                             (Hindi() ? "hindi" : "english") + ".png";
    const ScreenshotResult shot = renderer->Screenshot(*scene, path);
    EXPECT_TRUE(shot.ok) << shot.error;
    EXPECT_EQ(shot.width, width);
    SDL_Surface* png = LoadRgba(path);
    EXPECT_NE(png, nullptr) << path;
    if (!png) return {};
    Measured m;
    // The heart is red on a white disc; look well beyond the disc, where an oversized emoji goes.
    Rect around = ViewOf(Get(pair::HEART)).canvasRect;
    around = Rect{around.x - around.w, around.y - around.h, 3 * around.w, 3 * around.h};
    m.heart =
        PixelBox(png, around, scale, [](Pixel p) { return p.r > 170 && p.g < 100 && p.b < 100; });
    // The name is white on the card.
    m.name = PixelBox(png, ViewOf(Get(pair::PARTNER_NAME)).canvasRect, scale,
                      [](Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; });
    SDL_FreeSurface(png);
    return m;
  }
};

TEST_P(EmojiScaleShots, TheHeartKeepsItsSizeAgainstTheNamesAtTheWindowsSize) {
  StartAs(Hindi());
  ShowAlone(UIPanelEnum::PairMatchingPanel);
  PartnerFound();
  Seconds(2.5f);
  const Measured canvas = ShootAt(1080, 1920);
  const Measured window = ShootAt(540, 960);
  ASSERT_GT(canvas.heart.Height(), 40);
  ASSERT_GT(canvas.name.Height(), 20);
  ASSERT_GT(window.name.Height(), 10);
  // Half the pixels for both: the emoji as much as the text.
  EXPECT_NEAR(window.name.Height(), canvas.name.Height() / 2.0, 3);
  EXPECT_NEAR(window.heart.Height(), canvas.heart.Height() / 2.0, 4)
      << "the emoji did not scale with the canvas";
  EXPECT_NEAR(window.heart.Width(), canvas.heart.Width() / 2.0, 4);
  const double canvasRatio = double(canvas.heart.Height()) / canvas.name.Height();
  const double windowRatio = double(window.heart.Height()) / window.name.Height();
  EXPECT_NEAR(windowRatio, canvasRatio, 0.15 * canvasRatio);
  // And the heart fits its disc (170 canvas units across) at both sizes.
  EXPECT_LT(canvas.heart.Height(), 170);
  EXPECT_LT(window.heart.Height(), 85);
}

INSTANTIATE_TEST_SUITE_P(Languages, EmojiScaleShots, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hindi" : "English"; });

}  // namespace
}  // namespace vg::testing
