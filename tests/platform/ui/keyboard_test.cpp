// The keyboard through the EventSystem: Tab over what a tap could reach in reading order, Enter
// and Space, key handlers topmost first, shortcuts that act only where a tap would, input fields
// taken and left by keys, and the focus ring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/key_shortcuts.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "tests/platform/ui/ui_fixture.h"

namespace vg {
namespace {

KeyInput Char(char32_t c) {
  KeyInput k;
  k.character = c;
  return k;
}
KeyInput ShiftTab() {
  KeyInput k{Key::Tab};
  k.shift = true;
  return k;
}

struct Keyboard : ::testing::Test, testing::UiScene {
  EventSystem& events = EventSystem::Of(scene);

  using UiScene::MakeButton;
  Button& MakeButton(const std::string& name, Rect r) { return MakeButton(scene.Root(), name, r); }
  InputField& MakeField(const std::string& name, Rect r) {
    GameObject& o = Place(name, r);
    o.AddComponent<Image>();
    auto& f = o.AddComponent<InputField>();
    f.SetTextComponent(&Place(o, "Text", {0, 0, r.w, r.h}).AddComponent<Label>());
    return f;
  }
  // An overlay as the screens make one: a backdrop over the whole canvas that catches presses.
  GameObject& Overlay(const std::string& name) {
    GameObject& o = Place(name, {0, 0, CANVAS_WIDTH, CANVAS_HEIGHT});
    o.AddComponent<Image>();
    return o;
  }
  std::string FocusName() {
    GameObject* f = events.KeyFocus();
    return f ? f->Name() : "";
  }
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (GameObject* o : events.FocusOrder()) names.push_back(o->Name());
    return names;
  }
};

TEST_F(Keyboard, TabGoesOverWhatATapCouldReachInReadingOrder) {
  // Built out of order: rows by their top, a row's members by their left edge, and a member
  // joins a row when its middle lies within the height of the row's first widget.
  MakeButton("bottom", {100, 1500, 300, 100});
  MakeButton("rowRight", {700, 210, 200, 100});
  MakeButton("rowLeft", {100, 200, 200, 150});
  MakeButton("rowMiddle", {400, 260, 200, 60});
  MakeButton("disabled", {100, 800, 200, 100}).SetInteractable(false);
  MakeButton("inactive", {100, 900, 200, 100}).Object().SetActive(false);
  MakeButton("faded", {100, 1000, 200, 100}).Object().Rect().SetAlpha(0);
  MakeButton("covered", {400, 1200, 200, 100});
  Place("cover", {300, 1100, 500, 300}).AddComponent<Image>();  // catches presses over "covered"
  Slider& slider = Place("slider", {100, 1700, 600, 40}).AddComponent<Slider>();
  slider.Object().AddComponent<Image>();
  EXPECT_EQ(Order(),
            (std::vector<std::string>{"rowLeft", "rowMiddle", "rowRight", "bottom", "slider"}));

  events.KeyDown(Key::Tab);
  EXPECT_EQ(FocusName(), "rowLeft");
  for (int i = 0; i < 4; ++i) events.KeyDown(Key::Tab);
  EXPECT_EQ(FocusName(), "slider");
  events.KeyDown(Key::Tab);  // round again
  EXPECT_EQ(FocusName(), "rowLeft");
  events.KeyDown(ShiftTab());
  EXPECT_EQ(FocusName(), "slider");
  events.KeyDown(ShiftTab());
  EXPECT_EQ(FocusName(), "bottom");
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Keyboard, AnOverlayKeepsTheKeysToItselfAndEscapeClosesTheTopmostOnly) {
  Button& screenClose = MakeButton("screenClose", {20, 20, 100, 100});
  MakeButton("play", {300, 900, 400, 120});
  scene.Root().AddComponent<KeyShortcuts>().Add(Key::Escape, screenClose);
  GameObject& overlay = Overlay("overlay");
  Button& no = MakeButton(overlay, "no", {200, 900, 300, 120});
  MakeButton(overlay, "yes", {600, 900, 300, 120});
  overlay.AddComponent<KeyShortcuts>().Add(Key::Escape, no);

  EXPECT_EQ(Order(), (std::vector<std::string>{"no", "yes"}));
  events.KeyDown(Key::Escape);
  EXPECT_EQ(clicks, (std::vector<std::string>{"no"}));
  overlay.SetActive(false);
  EXPECT_EQ(Order(), (std::vector<std::string>{"screenClose", "play"}));
  events.KeyDown(Key::Escape);
  EXPECT_EQ(clicks, (std::vector<std::string>{"no", "screenClose"}));
}

TEST_F(Keyboard, EnterAndSpacePressTheFocusOnceAndAPointerPressTakesTheFocusAway) {
  Button& a = MakeButton("a", {100, 100, 200, 100});
  MakeButton("b", {400, 100, 200, 100});
  events.KeyDown(Key::Enter);  // nothing focused yet
  EXPECT_TRUE(clicks.empty());
  events.KeyDown(Key::Tab);
  events.KeyDown(Key::Enter);
  events.KeyDown(Key::Space);
  KeyInput held{Key::Enter};
  held.repeat = true;
  events.KeyDown(held);  // a key held down does not press again
  EXPECT_EQ(clicks, (std::vector<std::string>{"a", "a"}));

  a.SetInteractable(false);  // a disabled button keeps the ring but is not pressed
  events.KeyDown(Key::Enter);
  EXPECT_EQ(clicks.size(), 2u);
  events.KeyDown(Key::Tab);  // from where it was
  EXPECT_EQ(FocusName(), "b");

  events.PointerDown({900, 900});
  events.PointerUp({900, 900});
  EXPECT_EQ(FocusName(), "");
  events.KeyDown(Key::Enter);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Keyboard, ShortcutsActOnlyWhereATapWouldAndOtherwiseLetTheKeyGoOn) {
  Button& yes = MakeButton("yes", {100, 600, 300, 200});
  Button& no = MakeButton("no", {600, 600, 300, 200});
  auto& keys = Place("section", {0, 0, 10, 10}).AddComponent<KeyShortcuts>();
  keys.Add(U"yह", yes);
  keys.Add(U"nन", no);
  events.KeyDown(Char(U'y'));
  events.KeyDown(Char(U'न'));
  KeyInput held = Char(U'y');
  held.repeat = true;
  events.KeyDown(held);
  EXPECT_EQ(clicks, (std::vector<std::string>{"yes", "no"}));
  EXPECT_EQ(FocusName(), "no");  // the focus follows the key's press

  // A key handler below sees what the shortcuts could not use.
  struct Catcher : Component, KeyHandler {
    std::vector<char32_t> seen;
    bool OnKey(const KeyInput& k) override {
      seen.push_back(k.character);
      return true;
    }
  };
  auto& below = scene.Root().AddComponent<Catcher>();
  yes.SetInteractable(false);
  events.KeyDown(Char(U'y'));  // disabled
  yes.SetInteractable(true);
  GameObject& overlay = Overlay("overlay");
  events.KeyDown(Char(U'n'));  // covered
  overlay.SetActive(false);
  events.KeyDown(Char(U'n'));
  EXPECT_EQ(below.seen, (std::vector<char32_t>{U'y', U'n'}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"yes", "no", "no"}));
}

TEST_F(Keyboard, TabAndShortcutsTakeAnInputFieldWhichKeepsItsKeysUntilLeft) {
  MakeButton("phrases", {20, 1700, 100, 100});
  InputField& field = MakeField("field", {150, 1700, 600, 100});
  Button& send = MakeButton("send", {800, 1700, 100, 100});
  Button& yes = MakeButton("yes", {100, 600, 300, 200});
  auto& keys = scene.Root().AddComponent<KeyShortcuts>();
  keys.Add(U"/", field);
  keys.Add(U"y", yes);
  keys.Add(Key::Escape, send);
  std::vector<std::string> submitted;
  field.onSubmit.AddListener([&](const std::string& t) { submitted.push_back(t); });

  events.KeyDown(Char(U'/'));
  EXPECT_TRUE(field.IsFocused());
  EXPECT_TRUE(events.WantsTextInput());
  events.KeyDown(Char(U'y'));  // the field's: what it types arrives as text
  events.TextInput("y");
  EXPECT_EQ(field.Text(), "y");
  EXPECT_TRUE(clicks.empty());
  events.KeyDown(Key::Escape);  // leaves the field, presses nothing
  EXPECT_FALSE(field.IsFocused());
  EXPECT_TRUE(clicks.empty());

  events.KeyDown(Key::Enter);  // the ring stayed on the field: Enter takes it again
  EXPECT_TRUE(field.IsFocused());
  events.KeyDown(Key::Enter);  // sends and leaves
  EXPECT_EQ(submitted, (std::vector<std::string>{"y"}));
  EXPECT_FALSE(field.IsFocused());

  events.KeyDown(ShiftTab());  // from the field: the one before it in the row
  EXPECT_EQ(FocusName(), "phrases");
  events.KeyDown(Key::Tab);  // onto the field: it takes the text focus
  EXPECT_TRUE(field.IsFocused());
  events.KeyDown(Key::Tab);  // and leaves it
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(FocusName(), "send");
  events.KeyDown(Char(U'y'));
  EXPECT_EQ(clicks, (std::vector<std::string>{"yes"}));
}

TEST_F(Keyboard, AListsWidgetsAreReachedAndScrolledIntoView) {
  GameObject& view = Place("view", {100, 100, 800, 300});
  view.AddComponent<Image>();
  view.AddComponent<RectMask>();
  auto& scroll = view.AddComponent<ScrollRect>();
  GameObject& content = Place(view, "content", {0, 0, 800, 0});
  auto& column = content.AddComponent<VerticalLayoutGroup>();
  column.fitContent = true;
  column.controlChildWidth = true;
  scroll.SetContent(&content);
  for (int i = 0; i < 6; ++i) MakeButton(content, "item" + std::to_string(i), {0, 0, 800, 100});
  Frame();
  // Three rows show; the other three are under the mask, yet in the order.
  EXPECT_EQ(Order().size(), 6u);
  for (int i = 0; i < 6; ++i) events.KeyDown(Key::Tab);
  EXPECT_EQ(FocusName(), "item5");
  Frame();
  EXPECT_TRUE(events.Reachable(*events.KeyFocus()));
  events.KeyDown(Key::Enter);
  EXPECT_EQ(clicks, (std::vector<std::string>{"item5"}));
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-3);
  events.KeyDown(Key::Up);  // scrolls the list the focus is in
  Frame();
  EXPECT_GT(scroll.VerticalNormalizedPosition(), 0.1f);
}

TEST_F(Keyboard, LeftAndRightMoveAFocusedSlider) {
  GameObject& o = Place("volume", {100, 100, 600, 40});
  o.AddComponent<Image>();
  auto& slider = o.AddComponent<Slider>();
  slider.SetValue(0.5f);
  events.KeyDown(Key::Right);  // nothing focused
  EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
  events.KeyDown(Key::Tab);
  events.KeyDown(Key::Right);
  EXPECT_NEAR(slider.Value(), 0.6f, 1e-5);
  for (int i = 0; i < 9; ++i) events.KeyDown(Key::Left);
  EXPECT_FLOAT_EQ(slider.Value(), 0);
}

TEST_F(Keyboard, TheRingIsDrawnAroundTheFocusOverEverythingAndGoesWithIt) {
  MakeButton("a", {100, 100, 200, 100});
  testing::RecordingPainter painter;
  const std::uint64_t before = scene.VisualRevision();
  events.PaintFocusRing(painter);
  EXPECT_TRUE(painter.ops.empty());
  events.KeyDown(Key::Tab);
  EXPECT_NE(scene.VisualRevision(), before);  // a new focus is drawn
  events.PaintFocusRing(painter);
  ASSERT_FALSE(painter.ops.empty());
  // Every stroke lies outside the button, within the ring's reach.
  const float reach = EventSystem::FOCUS_RING_GAP + EventSystem::FOCUS_RING_WIDTH;
  for (const auto& op : painter.ops) {
    const Rect& r = op.rect;
    const bool outside = r.x + r.w <= 100 || r.x >= 300 || r.y + r.h <= 100 || r.y >= 200;
    EXPECT_TRUE(outside);
    EXPECT_GE(r.x, 100 - reach - 0.01f);
    EXPECT_LE(r.x + r.w, 300 + reach + 0.01f);
  }
  GameObject& overlay = Overlay("overlay");  // covers the button: no ring over the overlay
  painter.ops.clear();
  events.PaintFocusRing(painter);
  EXPECT_TRUE(painter.ops.empty());
  overlay.SetActive(false);
  events.KeyFocus()->SetActive(false);
  events.PaintFocusRing(painter);
  EXPECT_TRUE(painter.ops.empty());
}

}  // namespace
}  // namespace vg
