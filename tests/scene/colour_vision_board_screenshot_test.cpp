// The winning line's boxes as those who cannot tell red from green see them: a winning box and
// another with the same symbol, simulated for protanopia and deuteranopia, in English and Hindi.
#include "tests/games/board/tikora_fixture.h"
#include "tests/scene/colour_vision_shots.h"

namespace vg::testing {
namespace {

struct TikoraVision : TikoraFixture, ::testing::WithParamInterface<bool> {
  Shooter shooter{.language = GetParam() ? "hindi" : "english"};
};

TEST_P(TikoraVision, AWinningBoxAndAnotherWithTheSameSymbolStayApart) {
  AgainstPartner(GetParam());
  Symbols(2, "X");
  for (auto [box, symbol] : {std::pair{0, "X"}, {2, "O"}, {4, "X"}, {6, "O"}, {1, "X"}, {8, "X"}})
    Place(box, symbol);
  Seconds(1.1f);
  Win({0, 4, 8}, OWN, 20);
  while (HighlightedBoxes().empty() && scene->Time() < 10) Frames(1);
  Seconds(Section().lineDrawingDuration + 0.1f);
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(Shown(board::Box(i) + "/winningFrameObject"), i == 0 || i == 4 || i == 8) << i;
  SDL_Surface* shot = shooter.Shot(*scene, "tikora_win");
  ExpectApart(shot, PixelsOf(Get(board::Box(0))), shot, PixelsOf(Get(board::Box(1))),
              "a winning box and another heart");
  SDL_FreeSurface(shot);
}

INSTANTIATE_TEST_SUITE_P(Languages, TikoraVision, ::testing::Bool(), LanguageName);

}  // namespace
}  // namespace vg::testing
