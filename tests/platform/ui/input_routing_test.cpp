// Presses, drags and wheel turns reach the right widget through the EventSystem.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_mask.h"
#include "tests/platform/ui/ui_fixture.h"

namespace vg {
namespace {

struct Routing : ::testing::Test, testing::UiScene {
  EventSystem& events = EventSystem::Of(scene);
  void Tap(Vec2 p) {
    events.PointerDown(p);
    events.PointerUp(p);
  }
};

TEST_F(Routing, TheTopMostOverlappingButtonTakesThePress) {
  MakeButton(scene.Root(), "below", {100, 100, 400, 400});
  MakeButton(scene.Root(), "above", {300, 300, 400, 400});
  Tap({350, 350});  // inside both: the later sibling is drawn on top
  Tap({150, 150});  // inside the first only
  Tap({650, 650});  // inside the second only
  Tap({900, 50});   // nothing
  EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below", "above"}));
}

TEST_F(Routing, ChildrenAreOnTopOfTheirParentAndLabelsPassPressesUp) {
  Button& outer = MakeButton(scene.Root(), "outer", {0, 0, 600, 600});
  MakeButton(outer.Object(), "inner", {100, 100, 100, 100});
  GameObject& caption = Place(outer.Object(), "caption", {300, 300, 200, 100});
  caption.AddComponent<Label>().SetText("Play");
  Tap({150, 150});
  Tap({350, 350});  // on the label: the button under it acts
  EXPECT_EQ(clicks, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(Routing, ADisabledButtonTakesThePressWithoutActingOrPassingItOn) {
  MakeButton(scene.Root(), "below", {0, 0, 500, 500});
  Button& top = MakeButton(scene.Root(), "top", {0, 0, 500, 500});
  top.SetInteractable(false);
  Tap({100, 100});
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(top.Press());
  top.SetInteractable(true);
  Tap({100, 100});
  EXPECT_EQ(clicks, (std::vector<std::string>{"top"}));
}

TEST_F(Routing, InactiveAndMaskedObjectsAreNotHit) {
  Button& hidden = MakeButton(scene.Root(), "hidden", {0, 0, 500, 500});
  hidden.Object().SetActive(false);
  GameObject& viewport = Place("viewport", {600, 0, 200, 200});
  viewport.AddComponent<RectMask>();
  MakeButton(viewport, "clipped", {0, 0, 400, 400});  // sticks out of its mask
  Tap({100, 100});
  Tap({900, 300});  // on the part cut away by the mask
  Tap({700, 100});
  EXPECT_EQ(clicks, (std::vector<std::string>{"clipped"}));
  EXPECT_FALSE(hidden.Press());  // not active in the scene
}

TEST_F(Routing, APressReleasedElsewhereDoesNotClick) {
  MakeButton(scene.Root(), "b", {0, 0, 200, 200});
  events.PointerDown({100, 100});
  events.PointerUp({500, 500});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Routing, ButtonsFollowTheirObjectsScale) {
  Button& b = MakeButton(scene.Root(), "b", {100, 100, 200, 200});
  b.Object().Rect().SetPivot({0.5f, 0.5f}).SetAnchoredPosition({200, 200}).SetScale(0.5f);
  Tap({120, 120});  // inside the unscaled rectangle, outside the scaled one (150..250)
  Tap({160, 160});
  EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
}

TEST_F(Routing, ADestroyedButtonIsNotCalledWhenThePressEnds) {
  Button& b = MakeButton(scene.Root(), "b", {0, 0, 200, 200});
  events.PointerDown({100, 100});
  scene.Destroy(b.Object());
  Frame();  // freed
  events.PointerUp({100, 100});
  EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace vg
