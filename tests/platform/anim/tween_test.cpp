/*
 * Checks the easing curves, then the tweens that a Scene steps as it ticks. A tween waits out its
 * delay, takes its start value from the target, writes one eased value a tick and then reports
 * completion. The fixture loads the scene before any tween is made, and Frames ticks it by 0.1 s
 * unless told otherwise, so frame counts below stand for times.
 */
#include "platform/anim/tween.h"

#include <gtest/gtest.h>

#include "platform/anim/easing.h"
#include "platform/anim/motion.h"

namespace vg {
namespace {

TEST(Easing, KnownValuesAndEndpoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Values worked out from the curves: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and OutBounce at
  // 0.2 is 7.5625 * 0.04 = 0.3025. OutElastic at 0.5 is already past 1, so callers must bear an
  // overshoot.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::OutBounce, 0.2f, 0.3025f},
      {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << int(c.ease);
  for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InQuad, Ease::InOutQuad, Ease::OutCubic,
                 Ease::OutBack, Ease::OutBounce, Ease::OutElastic}) {
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6) << int(e);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6) << int(e);
  }
  EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
}

struct TweenTest : ::testing::Test {
  Scene scene;
  GameObject& card = scene.Root().AddChild("Card");
  Tweens& tweens = Tweens::Of(scene);
  TweenTest() { scene.Load(); }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) scene.Tick(dt);
  }
};

TEST_F(TweenTest, DelayThenEasedValueThenCompletionWithActionsInOrder) {
  card.Rect().SetAnchoredPosition({-500, 0});
  std::vector<std::string> log;
  auto t = tweens.AnchorX(card, 0, 1.0f);
  t->SetDelay(0.5f).SetEase(Ease::Linear);
  t->OnStart([&] { log.push_back("start"); }).OnComplete([&] { log.push_back("complete"); });
  Frames(5);  // 0.5 s: delay just over, value taken from the target now
  EXPECT_EQ(log, std::vector<std::string>{"start"});
  Frames(5);
  // Half of the 1 s has passed after the delay, and the curve is linear: -500 + 500 * 0.5 = -250.
  EXPECT_NEAR(card.Rect().AnchoredPosition().x, -250, 1e-3);
  Frames(5);
  EXPECT_FLOAT_EQ(card.Rect().AnchoredPosition().x, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
  EXPECT_TRUE(t->IsComplete());
  EXPECT_EQ(tweens.PlayingCount(), 0u);
}

TEST_F(TweenTest, SnappingRoundsEveryStep) {
  auto t = tweens.Float(
      nullptr, [] { return 0.f; }, [&](float v) { EXPECT_EQ(v, std::round(v)); }, 10, 1.f);
  // OutElastic gives fractions and overshoots the end, so the setter would see unrounded values if
  // any step skipped the rounding. The 31 frames of 0.033 s make 1.023 s, just over the duration.
  t->SetSnapping(true).SetEase(Ease::OutElastic);
  Frames(31, 0.033f);
  EXPECT_TRUE(t->IsComplete());
}

TEST_F(TweenTest, RestartOfAFinishedTweenReplaysFromTheSameStart) {
  card.Rect().SetScale(0.f);
  int completions = 0;
  auto t = tweens.Scale(card, 1, 0.3f);
  t->OnComplete([&] { ++completions; });
  // Four frames are 0.4 s, enough for the 0.3 s tween to finish; the one and three frames after
  // the restart add up to the same.
  Frames(4);
  EXPECT_FLOAT_EQ(card.Rect().Scale().x, 1);
  t->Restart();
  Frames(1);
  EXPECT_LT(card.Rect().Scale().x, 1);  // started again from 0, not from 1
  Frames(3);
  EXPECT_EQ(completions, 2);
  t->Kill();
  t->Restart();  // a killed tween can be played again, and is stepped once a frame
  Frames(1);
  EXPECT_EQ(tweens.PlayingCount(), 1u);
}

TEST_F(TweenTest, TweensDieWithTheirTargetWithoutCallbacks) {
  GameObject& doomed = scene.Root().AddChild("Doomed");
  bool completed = false;
  tweens.Alpha(doomed, 0, 1.f)->OnComplete([&] { completed = true; });
  Frames(2);
  scene.Destroy(doomed);
  // Two seconds are well past the tween's 1 s, so a completion that outlived the object would have
  // fired by now.
  Frames(20);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens.PlayingCount(), 0u);
}

TEST_F(TweenTest, KillAllStopsOnlyThatTargetsTweens) {
  GameObject& other = scene.Root().AddChild("Other");
  auto a = tweens.AnchorX(card, 100, 1.f);
  auto b = tweens.AnchorX(other, 100, 1.f);
  // Called before the first frame, so the killed tween has not written anything and the card stays
  // at 0.
  tweens.KillAll(card);
  Frames(20);
  EXPECT_TRUE(a->IsKilled());
  EXPECT_TRUE(b->IsComplete());
  EXPECT_FLOAT_EQ(card.Rect().AnchoredPosition().x, 0);
}

// The grow jumps to its end when the delay is over, but completes only at 0.5 + 2 = 2.5 s. The
// checks at 2.4 s and 2.6 s lie on either side of that.
TEST_F(TweenTest, WithReducedMotionASpringyGrowShowsItsEndAndFadesInAndKeepsItsTiming) {
  Motion::Of(scene).SetReduced(true);
  card.Rect().SetScale(0);
  bool done = false;
  tweens.Scale(card, 1, 2)->SetEase(Ease::OutBounce).SetDelay(0.5f).OnComplete([&] { done = true; });
  auto slide = tweens.AnchorX(card, 100, 1);  // not springy: moves as ever
  Frames(4);                                   // 0.4 s: still in the delay
  EXPECT_FLOAT_EQ(card.Rect().Scale().x, 0);
  Frames(2);  // 0.6 s: started
  EXPECT_FLOAT_EQ(card.Rect().Scale().x, 1);
  EXPECT_LT(card.Rect().Alpha(), 1) << "fading in";
  EXPECT_GT(card.Rect().AnchoredPosition().x, 0);
  EXPECT_LT(card.Rect().AnchoredPosition().x, 100);
  Frames(3);  // the fade is short
  EXPECT_FLOAT_EQ(card.Rect().Alpha(), 1);
  Frames(15);  // 2.4 s
  EXPECT_FALSE(done) << "whatever waits for the grow waits as long";
  Frames(2);  // 2.6 s
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(card.Rect().Scale().x, 1);
}

}  // namespace
}  // namespace vg
