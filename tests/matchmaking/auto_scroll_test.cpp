// The picture strip on a bare scene: it moves up by the frame's time and loops back to its start.
#include "matchmaking/auto_scroll.h"

#include <gtest/gtest.h>

#include "core/action_manager.h"
#include "platform/anim/motion.h"
#include "platform/scene/scene.h"

namespace vg {
namespace {

struct AutoScrollTest : ::testing::Test {
  Scene scene;
  GameObject* strip = nullptr;
  AutoScroll* scroll = nullptr;

  AutoScrollTest() {
    GameObject& window = scene.Root().AddChild("Window");
    window.Rect().SetAnchor({0.5f, 0.5f}).SetSize({200, 200});
    strip = &window.AddChild("Strip");
    // Top-edge pivot under a centred anchor, as the layout has it: local y = -anchored y.
    strip->Rect()
        .SetAnchor({0.5f, 0.5f})
        .SetPivot({0.5f, 0})
        .SetSize({200, 1000})
        .SetAnchoredPosition({0, -20});
    scroll = &strip->AddComponent<AutoScroll>();
    scene.Load();
  }
  // One fixed step per tick.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(Scene::FIXED_DELTA_TIME);
  }
};

TEST_F(AutoScrollTest, MovesUpEachFixedStepAndJumpsBackAtTheTarget) {
  EXPECT_FLOAT_EQ(scroll->thisObjectInitialPosition.y, 20);
  EXPECT_EQ(scroll->thisObjectRectTransform, strip);
  Steps(3);
  EXPECT_FLOAT_EQ(scroll->LocalPosition().y, 20) << "still until told to start";

  // 100 units a second: 2 per step; from 20 it reaches 50 on the 15th step and jumps back to -10.
  ActionManager::Get().OnStartSearchingPartnerScrolling.Publish(100.f, 50.f, -10.f);
  Steps(1);
  EXPECT_FLOAT_EQ(scroll->LocalPosition().y, 22);
  EXPECT_FLOAT_EQ(strip->Rect().AnchoredPosition().y, -22) << "up the screen";
  Steps(13);
  EXPECT_FLOAT_EQ(scroll->LocalPosition().y, 48);
  Steps(1);
  EXPECT_FLOAT_EQ(scroll->LocalPosition().y, -10);
  EXPECT_FLOAT_EQ(scroll->LocalPosition().x, 0);

  ActionManager::Get().OnStopScrollSearchingPartner.Publish(true);
  Steps(5);
  EXPECT_FLOAT_EQ(scroll->LocalPosition().y, -10);
  ActionManager::Get().OnStopScrollSearchingPartner.Publish(false);
  Steps(1);
  EXPECT_FLOAT_EQ(scroll->LocalPosition().y, -8);
}

// A 60 Hz loop: a new position on every frame, at the speed asked for.
TEST_F(AutoScrollTest, MovesOnEveryFrameByTheFrameTime) {
  ActionManager::Get().OnStartSearchingPartnerScrolling.Publish(120.f, 1000.f, -10.f);
  float last = scroll->LocalPosition().y;
  int moves = 0;
  for (int i = 0; i < 60; ++i) {
    scene.Tick(1 / 60.f);
    const float y = scroll->LocalPosition().y;
    moves += y > last;
    last = y;
  }
  EXPECT_EQ(moves, 60);
  EXPECT_NEAR(last, 20 + 120, 1e-3);
}

TEST_F(AutoScrollTest, WithReducedMotionTheStripStandsStill) {
  Motion::Of(scene).SetReduced(true);
  ActionManager::Get().OnStartSearchingPartnerScrolling.Publish(100.f, 50.f, -10.f);
  Steps(10);
  EXPECT_FLOAT_EQ(scroll->LocalPosition().y, 20);
  Motion::Of(scene).SetReduced(false);
  Steps(1);
  EXPECT_FLOAT_EQ(scroll->LocalPosition().y, 22);
}

TEST_F(AutoScrollTest, HearsNothingWhileHidden) {
  strip->SetActive(false);
  ActionManager::Get().OnStartSearchingPartnerScrolling.Publish(100.f, 50.f, -10.f);
  strip->SetActive(true);
  Steps(3);
  EXPECT_FALSE(scroll->startScrolling);
  EXPECT_FLOAT_EQ(scroll->LocalPosition().y, 20);
}

}  // namespace
}  // namespace vg
