// The Yes-or-No section in each of its states, the reminder over it and the round result with the
// alike line, English and Hindi, written as PNGs for review
// (screenshots/yes_or_no_<state>_<language>.png in the build tree).
#include "platform/render/renderer.h"
#include "platform/ui/canvas_walk.h"
#include "scene/theme.h"
#include "tests/games/yes_or_no/yes_or_no_fixture.h"
#include "tests/platform/render/render_fixture.h"

namespace vg::testing {
namespace {

// The button face a shot expects, told from one sampled pixel by comparing colour channels rather
// than by exact colour.
enum class Tint { Default, Green, Red };

// The parameter is true for Hindi. Shot asserts the renderer before it is used.
struct YesOrNoShots : YesOrNoFixture, ::testing::WithParamInterface<bool> {
  std::unique_ptr<Renderer> renderer = Renderer::Offscreen(1080, 1920);

  bool Hindi() const { return GetParam(); }
  std::string Language() const { return Hindi() ? "hindi" : "english"; }
  // These words also go out as a verdict's selected option, so they must be the section's own
  // answer words or no button gets marked.
  const char* Yes() const { return Hindi() ? "हाँ" : "Yes"; }
  const char* No() const { return Hindi() ? "नहीं" : "No"; }

  void RealQuestion(int n) {
    Event("newQuestionInYesNoGameAction", RealYesOrNoQuestion(n).dump());
    Frames(1);
  }

  // Writes the shot, and checks that each answer button shows the face it should: the middle of
  // its left edge, clear of the caption.
  void Shot(const std::string& state, Tint yes, Tint no) {
    Frames(1);
    ASSERT_TRUE(renderer);
    const std::string path =
        std::string(VG_BINARY_DIR) + "/screenshots/yes_or_no_" + state + "_" + Language() + ".png";
    const ScreenshotResult shot = renderer->Screenshot(*scene, path);
    ASSERT_TRUE(shot.ok) << shot.error;
    // With the answer buttons hidden there is nothing to sample, so the tints passed for those
    // shots have no effect.
    if (!Shown(yon::ANSWERS)) return;
    SDL_Surface* png = LoadRgba(path);
    ASSERT_NE(png, nullptr);
    for (auto [button, tint] : {std::pair{yon::YES, yes}, std::pair{yon::NO, no}}) {
      // Canvas coordinates are used directly as pixels: a button at x 100, y 900 and 120 high is
      // sampled at (130, 960).
      const Rect r = ViewOf(Get(button)).canvasRect;
      const Pixel p = PixelAt(png, int(r.x + 30), int(r.y + r.h / 2));
      switch (tint) {
        case Tint::Green:
          // Green must lead red by more than 80: 180 against 40 passes, 180 against 110 does not.
          EXPECT_GT(p.g, p.r + 80) << path << " " << button;
          break;
        case Tint::Red:
          EXPECT_GT(p.r, p.g + 80) << path << " " << button;
          break;
        case Tint::Default:
          EXPECT_GT(p.b, p.g + 30) << path << " " << button;  // the plum surface
          break;
      }
    }
    // The checks in the loop do not return early, so the surface is freed even when a tint is
    // wrong.
    SDL_FreeSurface(png);
  }
};

TEST_P(YesOrNoShots, QuestionVerdictsAndNextQuestion) {
  StartRound(Hindi());
  RealQuestion(2);
  Shot("question", Tint::Default, Tint::Default);
  ASSERT_TRUE(Click(yon::YES));
  Verdict(ownId, true, Yes(), 1, 10);
  Shot("own_correct", Tint::Green, Tint::Default);
  // The partner's answer marks no button, so the expected tints stay as they were.
  Verdict(partnerId, false, No());
  Shot("partner_wrong", Tint::Green, Tint::Default);
  {
    // The own verdict in green, and under it the partner's in red.
    SDL_Surface* png = LoadRgba(std::string(VG_BINARY_DIR) +
                                "/screenshots/yes_or_no_partner_wrong_" + Language() + ".png");
    ASSERT_NE(png, nullptr);
    const Rect own = ViewOf(Get(yon::VERDICT)).canvasRect;
    const Rect partner = ViewOf(Get(yon::OPPONENT_VERDICT)).canvasRect;
    const PixelBounds green =
        PixelBox(png, own, 1, [](Pixel p) { return p.g > 200 && p.r < 80 && p.b < 80; });
    const PixelBounds red =
        PixelBox(png, partner, 1, [](Pixel p) { return p.r > 200 && p.g < 80 && p.b < 80; });
    // Both boxes must hold pixels before their edges can be compared.
    ASSERT_FALSE(green.Empty());
    ASSERT_FALSE(red.Empty());
    // y grows downwards, so the foot of the green text must lie above the top of the red.
    EXPECT_LT(green.y1, red.y0) << "the own verdict comes first";
    SDL_FreeSurface(png);
  }
  Event("delayBetweenTwoQuestionAction", R"({"delayBetweenTwoQuestionTimer":3})");
  // From here the answer buttons are hidden, and the remaining shots are only written, not
  // sampled.
  NextButtonTimer(10);
  Shot("next_question", Tint::Default, Tint::Default);
  Waiting();
  Shot("waiting", Tint::Default, Tint::Default);
  NextButtonTimer(0);
  Event("timerForNextQuestionWaitingBTNAction", R"({"timerForNextQuestionWaitingBTNTimer":4})");
  Shot("reminder", Tint::Default, Tint::Default);
}

TEST_P(YesOrNoShots, BothWrong) {
  StartRound(Hindi());
  RealQuestion(3);
  TimerOver();
  BothWrong();
  // The question's answer is Yes, so the wrong option, marked red, is No.
  Shot("both_wrong", Tint::Default, Tint::Red);
}

TEST_P(YesOrNoShots, RoundResultWithTheAlikeLine) {
  GameObject& panel = refs.Panel(UIPanelEnum::ResultGameplayRoundOverPanel);
  // This must come before RoundResult(), which adds the handler that the condition looks for.
  if (!panel.GetComponent<ResultGameplayRoundOverPanelHandler>()) kit::ScreenBackground(panel);
  RoundResult();
  StartRound(Hindi());
  // Own answer first, then the partner's: questions 1, 2 and 4 are alike, question 3 is not.
  const char* answers[][2] = {{Yes(), Yes()}, {No(), No()}, {Yes(), No()}, {No(), No()}};
  for (int n = 1; n <= 4; ++n) {
    RealQuestion(n);
    Verdict(ownId, true, answers[n - 1][0]);
    Verdict(partnerId, false, answers[n - 1][1]);
  }
  ShowAlone(UIPanelEnum::ResultGameplayRoundOverPanel);
  ASSERT_NE(AlikeLine(), "");
  Shot("round_result", Tint::Default, Tint::Default);
}

// Each test runs once per language, and the language in the file name keeps the pictures apart.
INSTANTIATE_TEST_SUITE_P(Languages, YesOrNoShots, ::testing::Bool(), LanguageName);

}  // namespace
}  // namespace vg::testing
