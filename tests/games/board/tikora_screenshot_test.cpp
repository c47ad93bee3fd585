// The board section in its states, English and Hindi, written as PNGs for review
// (screenshots/tikora_<state>_<language>.png in the build tree).
#include "platform/render/renderer.h"
#include "platform/ui/canvas_walk.h"
#include "scene/theme.h"
#include "tests/games/board/tikora_fixture.h"
#include "tests/platform/render/render_fixture.h"

namespace vg::testing {
namespace {

struct TikoraShots : TikoraFixture, ::testing::WithParamInterface<bool> {
  std::unique_ptr<Renderer> renderer = Renderer::Offscreen(1080, 1920);

  std::string Language() const { return GetParam() ? "hindi" : "english"; }

  // Writes the shot and hands back its pixels for a check of what must be in it.
  SDL_Surface* Shot(const std::string& name) {
    const std::string path =
        std::string(VG_BINARY_DIR) + "/screenshots/tikora_" + name + "_" + Language() + ".png";
    const ScreenshotResult shot =
        renderer ? renderer->Screenshot(*scene, path) : ScreenshotResult{};
    EXPECT_TRUE(shot.ok) << shot.error;
    return shot.ok ? LoadRgba(path) : nullptr;
  }
  Vec2 CentreOf(const std::string& path) const {
    const Rect r = ViewOf(Get(path)).canvasRect;
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // The second match against Rohan: own hearts on 0 and 4, his smileys on 2 and 6; own turn.
  void MidMatch() {
    AgainstPartner(GetParam());
    Symbols(2, "X");
    for (auto [box, symbol] : {std::pair{0, "X"}, {2, "O"}, {4, "X"}, {6, "O"}}) Place(box, symbol);
    Seconds(1.1f);
    Turn(OWN, "X");
  }
};

TEST_P(TikoraShots, MidMatch) {
  MidMatch();
  SDL_Surface* png = Shot("mid_match");
  ASSERT_NE(png, nullptr);
  // An empty box the player may press shows its ground, undimmed.
  const Vec2 c = CentreOf(board::Box(1));
  EXPECT_TRUE(Near(PixelAt(png, int(c.x), int(c.y)), theme::SURFACE_RAISED, 10));
  SDL_FreeSurface(png);
}

TEST_P(TikoraShots, TheServersMoveForThePlayerWithItsNotice) {
  MidMatch();
  Place(8, "X");  // the turn ran out
  Turn(PARTNER, "O");
  Seconds(1.1f);
  SDL_Surface* png = Shot("time_up");
  ASSERT_NE(png, nullptr);
  // The notice, gold, covers the turn label; its dark text is there and leaves both ends of the
  // pill clear.
  const Rect notice = ViewOf(Get(board::SECTION + "/tikoraTimeUpNoticeObject")).canvasRect;
  const int middle = int(notice.y + notice.h / 2);
  const float inner = notice.h / 2 + 6;  // past the rounded end
  EXPECT_TRUE(Near(PixelAt(png, int(notice.x + inner), middle), theme::GOLD, 12));
  EXPECT_TRUE(Near(PixelAt(png, int(notice.x + notice.w - inner), middle), theme::GOLD, 12));
  const Rect text{notice.x + inner, notice.y + 8, notice.w - 2 * inner, notice.h - 16};
  EXPECT_GT(PixelBox(png, text, 1, [](Pixel p) { return p.r < 90 && p.g < 60; }).Width(), 300);
  SDL_FreeSurface(png);
}

TEST_P(TikoraShots, WinWithItsLine) {
  MidMatch();
  Place(8, "X");
  Seconds(0.2f);
  Win({0, 4, 8}, OWN, 20);
  Seconds(2.f);
  SDL_Surface* png = Shot("win_line");
  ASSERT_NE(png, nullptr);
  // The line crosses the gap between boxes 0 and 4, where nothing else is gold.
  const Vec2 a = CentreOf(board::Box(0)), b = CentreOf(board::Box(4));
  EXPECT_TRUE(Near(PixelAt(png, int((a.x + b.x) / 2), int((a.y + b.y) / 2)), theme::GOLD, 12));
  SDL_FreeSurface(png);
}

TEST_P(TikoraShots, DrawAndPause) {
  MidMatch();
  for (auto [box, symbol] : {std::pair{1, "O"}, {3, "O"}, {5, "X"}, {7, "X"}, {8, "O"}})
    Place(box, symbol);
  Draw();
  Seconds(1.6f);
  Pause(5);
  Seconds(1.2f);
  SDL_Surface* png = Shot("draw");
  ASSERT_NE(png, nullptr);
  const Vec2 card = CentreOf(board::RESULT_OBJECT);
  EXPECT_TRUE(Near(PixelAt(png, int(card.x) - 400, int(card.y)), theme::SURFACE, 10));
  SDL_FreeSurface(png);
}

TEST_P(TikoraShots, PauseAfterAWin) {
  MidMatch();
  Place(8, "O");
  Seconds(0.2f);
  Win({2, 4, 6}, PARTNER, 10);
  Seconds(2.f);
  Pause(5);
  Pause(4);
  Seconds(1.2f);
  SDL_Surface* png = Shot("pause");
  ASSERT_NE(png, nullptr);
  const Vec2 next = CentreOf(board::NEXT_OBJECT);
  EXPECT_TRUE(Near(PixelAt(png, int(next.x) - 420, int(next.y)), theme::SURFACE_RAISED, 10));
  SDL_FreeSurface(png);
}

INSTANTIATE_TEST_SUITE_P(Languages, TikoraShots, ::testing::Bool(), LanguageName);

}  // namespace
}  // namespace vg::testing
