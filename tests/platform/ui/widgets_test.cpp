// Widget state: slider clamping, input-field notifications, scroll clamping and bars, layout
// groups, animators, and the disabled look.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/motion.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/line_renderer.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_size.h"
#include "tests/platform/ui/ui_fixture.h"

namespace vg {
namespace {

using ::testing::ElementsAre;

// Runs widgets in a small scene and checks their state, their notifications and what they draw.
// gtest builds a new fixture for each test, so each starts with its own loaded scene, and Place
// puts objects at known canvas rectangles. Input goes either through the scene's EventSystem, as
// points and keys, or straight to a widget's own methods, while time moves on only through Frame.
// Results are read from the widget, from a rectangle laid out against a given parent box, or from
// the operations a RecordingPainter collected. The input and scroll fixtures build their objects
// in SetUp and keep pointers to them for the tests.
struct Widgets : ::testing::Test, testing::UiScene {};

// [Slider]

struct SliderCase {
  float min, max;
  bool whole;
  float set;
  float expect;
};

// TestWithParam already brings the gtest base class that Widgets also derives from, so this suite
// stays separate and its test makes a UiScene of its own.
class SliderClamping : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderClamping, KeepsTheValueWithinItsRange) {
  testing::UiScene ui;
  auto& s = ui.Place("s", {0, 0, 500, 40}).AddComponent<Slider>();
  const SliderCase c = GetParam();
  // The value is set last, so it meets the finished range. With {2, 5, true, 0} the range is 2 to
  // 5 and 0 comes back as 2.
  s.SetMaxValue(c.max);
  s.SetMinValue(c.min);
  s.SetWholeNumbers(c.whole);
  s.SetValue(c.set);
  EXPECT_FLOAT_EQ(s.Value(), c.expect);
}

// The rows cover a value inside, below and above the range, a range of no width, rounding and a
// minimum other than 0. The rounding row tells rounding from cutting off: 4.6 must give 5, not 4.
INSTANTIATE_TEST_SUITE_P(Table, SliderClamping,
                         ::testing::Values(SliderCase{0, 10, false, 4.5f, 4.5f},
                                           SliderCase{0, 10, false, -3, 0},
                                           SliderCase{0, 10, false, 12, 10},
                                           SliderCase{0, 0, false, 5, 0},  // an empty progress bar
                                           SliderCase{0, 10, true, 4.6f, 5},
                                           SliderCase{2, 5, true, 0, 2}));

TEST_F(Widgets, SliderReclampsWhenItsRangeShrinksAndMovesItsFill) {
  GameObject& o = Place("s", {0, 0, 500, 40});
  o.AddComponent<Image>();  // the track catches the press
  auto& s = o.AddComponent<Slider>();
  GameObject& fill = o.AddChild("Fill");
  // The fill has no size of its own, so the anchors that the slider moves decide how much of the
  // track it covers.
  fill.Rect().SetSize({0, 0});
  s.SetFillRect(&fill);
  std::vector<float> seen;
  s.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // Widening the range leaves the value where it was, so this adds nothing to `seen`.
  s.SetMaxValue(10);
  s.SetValue(8);
  s.SetMaxValue(5);  // the value follows the maximum down
  EXPECT_FLOAT_EQ(s.Value(), 5);
  EXPECT_FLOAT_EQ(fill.Rect().AnchorMax().x, 1);
  s.SetValue(5);  // unchanged: no notification
  // The silent setter must still move the fill: 2.5 of 5 puts its right anchor at 0.5.
  s.SetValueWithoutNotify(2.5f);
  EXPECT_FLOAT_EQ(fill.Rect().AnchorMax().x, 0.5f);
  // Only the change to 8 and the forced drop to 5 are reported. The list is compared before the
  // press below, which changes the value once more.
  EXPECT_THAT(seen, ElementsAre(8, 5));
  // The track is 500 wide, so x = 400 is 0.8 of it, and 0.8 of the maximum 5 is 4.
  EventSystem::Of(scene).PointerDown({400, 20});  // 80 % along
  EXPECT_FLOAT_EQ(s.Value(), 4);
}

// [InputField]

struct InputFixture : Widgets {
  // All four events write to one list as "kind:text", so a test can check their order across
  // events and the text each one carried.
  std::vector<std::string> log;
  InputField* field = nullptr;
  Label* text = nullptr;
  void SetUp() override {
    GameObject& o = Place("input", {0, 0, 600, 100});
    o.AddComponent<Image>();
    field = &o.AddComponent<InputField>();
    text = &o.AddChild("Text").AddComponent<Label>();
    field->SetTextComponent(text);
    field->onSelect.AddListener([this](const std::string& t) { log.push_back("select:" + t); });
    field->onDeselect.AddListener([this](const std::string& t) { log.push_back("deselect:" + t); });
    field->onValueChanged.AddListener(
        [this](const std::string& t) { log.push_back("change:" + t); });
    field->onSubmit.AddListener([this](const std::string& t) { log.push_back("submit:" + t); });
    // A second target that is not the field: a press at {100, 900} lands here and so takes the
    // focus away from the field.
    Place("elsewhere", {0, 800, 300, 300}).AddComponent<Image>();
  }
};

// Text and keys go through the EventSystem here, which passes them to whatever has the focus. The
// log must therefore hold nothing for text sent before the first press or after the last one.
TEST_F(InputFixture, FocusTypingAndLeavingNotifyInOrder) {
  EventSystem& events = EventSystem::Of(scene);
  events.TextInput("ignored");  // nothing has the focus
  events.PointerDown({10, 10});
  events.PointerUp({10, 10});
  events.TextInput("<b>hi");
  events.KeyDown(Key::Backspace);
  // A repeated press must add neither a "deselect" nor a second "select" to the log.
  events.PointerDown({10, 10});  // pressing the focused field keeps its focus
  events.PointerDown({100, 900});
  events.TextInput("lost");
  EXPECT_THAT(log, ElementsAre("select:", "change:<b>hi", "change:<b>h", "deselect:<b>h"));
  EXPECT_EQ(text->Text(), "<b>h");
  EXPECT_FALSE(text->RichText());  // shown as typed
}

// Enter reports the submit first and the loss of focus after it, and the text stays: the second
// select still carries "ok".
TEST_F(InputFixture, EnterSubmitsAndDisablingTakesTheFocus) {
  field->Select();
  field->TypeText("ok");
  field->PressKey(Key::Enter);
  EXPECT_FALSE(field->IsFocused());
  field->Select();
  // Deactivating the object has to end the focus as leaving the field does, with a deselect, and
  // the EventSystem must not go on pointing at the inactive field.
  field->Object().SetActive(false);
  EXPECT_THAT(log, ElementsAre("select:", "change:ok", "submit:ok", "deselect:ok", "select:ok",
                               "deselect:ok"));
  EXPECT_EQ(EventSystem::Of(scene).Focused(), nullptr);
}

TEST_F(InputFixture, LimitAndBackspaceCountCharactersNotBytes) {
  // Three characters of this script take nine bytes in UTF-8. A limit counted in bytes would stop
  // after the first one.
  field->SetCharacterLimit(3);
  field->Select();
  field->TypeText("नमस्ते");  // six code points, three bytes each
  EXPECT_EQ(field->Text(), "नमस");
  // One press removes the whole last code point. Taking a single byte would leave broken UTF-8
  // behind.
  field->PressKey(Key::Backspace);
  EXPECT_EQ(field->Text(), "नम");
  field->SetText("");  // set by code: notifies too
  EXPECT_EQ(log.back(), "change:");
  // A field that no longer takes input must not keep the focus that Select gave it.
  field->SetInteractable(false);
  EXPECT_FALSE(field->IsFocused());
}

// [ScrollRect]

struct ScrollFixture : Widgets {
  ScrollRect* scroll = nullptr;
  GameObject* content = nullptr;
  Scrollbar* bar = nullptr;
  void SetUp() override {
    GameObject& view = Place("view", {0, 0, 600, 500});
    view.AddComponent<Image>();
    scroll = &view.AddComponent<ScrollRect>();
    content = &view.AddChild("Content");
    // The content is as wide as the view and hangs from its top edge. At 2000 high in a view of
    // 500 it can travel 1500, the number that the scroll positions below are worked out from.
    content->Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSize({0, 2000});
    scroll->SetContent(content);
    // The bar starts out unattached, so only a test that calls SetVerticalScrollbar ties it to the
    // content.
    GameObject& barObject = Place("bar", {600, 0, 20, 500});
    bar = &barObject.AddComponent<Scrollbar>();
    GameObject& handle = barObject.AddChild("Handle");
    handle.Rect().SetSize({0, 0});
    bar->SetHandleRect(&handle);
  }
  // The y of the content's upper edge within the 600 by 500 view: 0 when scrolled to the top, and
  // -1500 at the bottom while the content is 2000 high.
  float Top() const { return content->Rect().Layout(Rect{0, 0, 600, 500}).y; }
};

TEST_F(ScrollFixture, WheelAndDragStayWithinTheContent) {
  EventSystem& events = EventSystem::Of(scene);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  events.Wheel({100, 100}, {0, 3});  // up, already at the top
  EXPECT_FLOAT_EQ(Top(), 0);
  // Two wheel steps down move the content by 120, so one step is 60 units.
  events.Wheel({100, 100}, {0, -2});
  EXPECT_FLOAT_EQ(Top(), -120);
  events.PointerDown({100, 400});
  events.PointerMove({100, 300});
  // The drag asks for far more than the 1500 available, so the position stops at -1500, where the
  // normalized position is 0. The scale runs from 1 at the top to 0 at the bottom.
  events.PointerMove({100, -5000});  // far past the bottom
  events.PointerUp({100, -5000});
  EXPECT_FLOAT_EQ(Top(), -1500);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
  // Only 800 - 500 = 300 of travel is left, so the old offset of -1500 has to come back to -300.
  content->Rect().SetSize({0, 800});  // the content shrinks: clamped on the next frame
  Frame();
  EXPECT_FLOAT_EQ(Top(), -300);
}

TEST_F(ScrollFixture, AnAttachedBarFollowsAndMovesTheContentUntilDetached) {
  scroll->SetVerticalScrollbar(bar);
  EXPECT_FLOAT_EQ(bar->Value(), 1);
  // The handle shows the visible share of the content: 500 / 2000 = 0.25.
  EXPECT_FLOAT_EQ(bar->Size(), 0.25f);
  // Half of the 1500 travel gives -750. The ScrollBy after it covers the other 750, which takes
  // the bar to 0, so the link is checked in both directions.
  bar->SetValue(0.5f);
  EXPECT_FLOAT_EQ(Top(), -750);
  scroll->ScrollBy({0, 750});
  EXPECT_FLOAT_EQ(bar->Value(), 0);
  bar->SetValue(1);  // the top of the page
  EXPECT_FLOAT_EQ(Top(), 0);
  scroll->SetVerticalScrollbar(nullptr);
  // After detaching, the bar can move without the content: this would have meant -1500, yet the
  // top stays at 0.
  bar->SetValue(0);
  EXPECT_FLOAT_EQ(Top(), 0);
  EXPECT_EQ(bar->AttachedTo(), nullptr);
}

TEST_F(ScrollFixture, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
  // The row covers y 100 to 200 before scrolling, so the press at 150 lands on the button and not
  // on bare content.
  GameObject& row = Place(*content, "row", {0, 100, 600, 100});
  row.AddComponent<Image>();
  int clicks = 0;
  row.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
  EventSystem& events = EventSystem::Of(scene);
  events.PointerDown({100, 150});
  // Moving 50 up turns the press into a scroll by 50, and the release must then not count as a
  // click, although it still lies on the row.
  events.PointerMove({100, 100});
  events.PointerUp({100, 100});
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(Top(), -50);
  // The row now covers y 50 to 150, so 120 hits it.
  events.PointerDown({100, 120});  // a tap still clicks
  events.PointerUp({100, 120});
  EXPECT_EQ(clicks, 1);
}

// [Layout groups]

TEST_F(Widgets, VerticalGroupStacksActiveChildrenAndFitsItsContent) {
  GameObject& list = Place("list", {0, 0, 500, 10});
  auto& group = list.AddComponent<VerticalLayoutGroup>();
  group.padding = {10, 10, 20, 20};
  group.spacing = 5;
  group.controlChildWidth = true;
  group.fitContent = true;
  for (const char* n : {"a", "b", "c"}) list.AddChild(n).Rect().SetSize({100, 50});
  // An inactive child takes neither its height nor a gap. The third child therefore starts at 20 +
  // 50 + 5 = 75.
  list.Child(1).SetActive(false);
  Frame();
  auto rectOf = [&](std::size_t i) {
    // The list's height is read on each call, because fitContent has changed it from the 10 it was
    // placed with.
    return list.Child(i).Rect().Layout(Rect{0, 0, 500, list.Rect().Size().y});
  };
  // The width of 100 is overridden: 500 less 10 of padding on either side leaves 480.
  EXPECT_EQ(rectOf(0), (Rect{10, 20, 480, 50}));
  EXPECT_EQ(rectOf(2), (Rect{10, 75, 480, 50}));
  EXPECT_FLOAT_EQ(list.Rect().Size().y, 20 + 50 + 5 + 50 + 20);
}

TEST_F(Widgets, HorizontalGroupCentresARowOfLetters) {
  GameObject& row = Place("row", {0, 0, 1000, 100});
  auto& group = row.AddComponent<HorizontalLayoutGroup>();
  group.spacing = 10;
  group.alignX = HAlign::Center;
  group.alignY = VAlign::Middle;
  for (int i = 0; i < 4; ++i) row.AddChild("k").Rect().SetSize({90, 80});
  // Apply lays the row out at once, so no frame is needed. The four letters take 4 * 90 + 3 * 10 =
  // 390, which leaves (1000 - 390) / 2 = 305 before the first one. The last starts 3 * 100 further
  // on, at 605, and (100 - 80) / 2 = 10 centres them vertically.
  group.Apply();
  const Rect box{0, 0, 1000, 100};
  EXPECT_EQ(row.Child(0).Rect().Layout(box), (Rect{305, 10, 90, 80}));
  EXPECT_EQ(row.Child(3).Rect().Layout(box), (Rect{605, 10, 90, 80}));
}

// [Animator]

TEST_F(Widgets, AnimatorPlaysWhileEnabledAndItsParameterIsSetAndForgetsItWhenDisabled) {
  GameObject& box = Place("box", {0, 0, 100, 100});
  auto& a = box.AddComponent<Animator>();
  // The state is tied to the parameter of the same name, so adding it starts nothing until SetBool
  // turns that parameter on.
  a.AddState({"correctAnswer", AnimatorEffectKind::Pulse, Color::Hex(0x43A047)});
  EXPECT_FALSE(a.IsPlaying());
  a.SetBool("correctAnswer", true);
  for (int i = 0; i < 18; ++i) Frame();  // 0.3 s: the peak of a 0.6 s pulse
  EXPECT_GT(a.CurrentEffect().scale.x, 1.1f);
  EXPECT_EQ(a.CurrentEffect().tint, Color::Hex(0x43A047));
  // The view's rectangle includes the animated scale: a scale above 1.1 makes the 100 wide box
  // wider than 110.
  EXPECT_GT(ViewOf(box).canvasRect.w, 110);
  // Disabling also clears the parameter, so the box returns to its plain rectangle and enabling
  // the animator again does not resume the pulse.
  a.SetEnabled(false);
  EXPECT_FALSE(a.GetBool("correctAnswer"));
  EXPECT_EQ(ViewOf(box).canvasRect, (Rect{0, 0, 100, 100}));
  a.SetEnabled(true);
  EXPECT_FALSE(a.IsPlaying());
}

TEST_F(Widgets, AnimatorWithoutParameterPlaysWhenEnabledAndAOneShotComesToRest) {
  GameObject& symbol = Place("symbol", {0, 0, 100, 100});
  auto& a = symbol.AddComponent<Animator>();
  // No SetBool follows: this state plays as soon as it is added.
  a.AddState({"", AnimatorEffectKind::Shake, Color{}, 20, 0.5f, 0.5f});
  EXPECT_TRUE(a.IsPlaying());
  Frame(0.1f);
  EXPECT_NE(a.CurrentEffect().offset.x, 0);
  // This makes 0.6 s in all. The shake has ended by then and must leave no offset behind, or the
  // symbol would stay out of place.
  Frame(0.5f);
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_EQ(a.CurrentEffect().offset.x, 0);
}

TEST_F(Widgets, WithReducedMotionPulsesAndShakesKeepStillAndTheirTintsStay) {
  Motion::Of(scene).SetReduced(true);
  GameObject& box = Place("box", {0, 0, 100, 100});
  auto& a = box.AddComponent<Animator>();
  a.AddState({"", AnimatorEffectKind::Pulse, Color::Hex(0x43A047)});
  a.AddState({"", AnimatorEffectKind::Shake, Color{}, 20, 0.5f});
  // Seven frames of 0.1 s outlast the 0.6 s pulse and pass its peak at 0.3 s, so a scale that
  // moved at all would show up in one of them.
  for (int i = 0; i < 7; ++i) {
    Frame(0.1f);
    EXPECT_EQ(a.CurrentEffect().scale, (Vec2{1, 1}));
    EXPECT_EQ(a.CurrentEffect().offset, (Vec2{}));
  }
  EXPECT_EQ(a.CurrentEffect().tint, Color::Hex(0x43A047));
}

TEST_F(Widgets, TextGrowsWithTheTextSizeFullyUpToAHeadingAndBeyondItByAsMuch) {
  GameObject& o = Place("label", {0, 0, 600, 80});
  auto& label = o.AddComponent<Label>();
  TextSize& size = TextSize::Of(scene);
  struct Case {
    TextSize::Choice choice;
    float size, drawn;
  };
  // Large multiplies by 1.15 and Largest by 1.3, and nothing is drawn below 24: 16 * 1.3 = 20.8
  // still gives 24. Growth stops increasing at 56, where it is 56 * 0.3 = 16.8, so 136 becomes
  // 152.8 and not 176.8.
  const Case cases[] = {
      {TextSize::Choice::Normal, 44, 44},
      {TextSize::Choice::Large, 44, 50.6f},
      {TextSize::Choice::Normal, 16, 24},
      {TextSize::Choice::Largest, 16, 24},  // the floor
      {TextSize::Choice::Largest, 20, 26},
      {TextSize::Choice::Largest, 44, 57.2f},
      {TextSize::Choice::Largest, 56, 72.8f},
      {TextSize::Choice::Largest, 136, 152.8f},  // display text grows by what a heading does
  };
  for (const Case& c : cases) {
    size.Choose(c.choice);
    label.SetFontSize(c.size);
    EXPECT_NEAR(label.DrawnFontSize(), c.drawn, 1e-3) << c.size;
    // The style handed to text layout must lead to the same size as DrawnFontSize. If the two
    // differed, text would be measured at one size and drawn at another.
    const TextStyle style = label.Style();
    EXPECT_NEAR(DrawnTextSize(style.size, style.growth), c.drawn, 1e-3)
        << "what the text is laid out at";
  }
  // The loop ends with Largest and 136, so an unscaled 136 here shows that the choice is no longer
  // applied.
  label.SetFollowsTextSize(false);  // a picture: an emoji icon, the logo
  EXPECT_FLOAT_EQ(label.DrawnFontSize(), 136);
  const std::uint64_t before = scene.VisualRevision();
  size.Choose(TextSize::Choice::Normal);
  EXPECT_NE(scene.VisualRevision(), before) << "a new size is drawn";
}

// [Drawing]

TEST_F(Widgets, ADisabledButtonLooksDisabledAndSubtreeAlphaReachesTheGraphic) {
  GameObject& panel = Place("panel", {0, 0, 400, 400});
  panel.Rect().SetAlpha(0.5f);
  GameObject& o = Place(panel, "button", {10, 10, 100, 50});
  auto& image = o.AddComponent<Image>();
  image.SetColor(Color{1, 0, 0, 1});
  auto& b = o.AddComponent<Button>();
  testing::RecordingPainter painter;
  image.Paint(painter, ViewOf(o));
  b.SetInteractable(false);
  image.Paint(painter, ViewOf(o));
  // An assertion that stops the test, because the lines below index both operations.
  ASSERT_EQ(painter.ops.size(), 2u);
  EXPECT_EQ(painter.ops[0].color, (Color{1, 0, 0, 0.5f}));
  // The disabled look multiplies the colour by 0.78 and halves the alpha, on top of the panel's
  // 0.5: 0.5 * 0.5 = 0.25.
  EXPECT_EQ(painter.ops[1].color, (Color{0.78f, 0, 0, 0.25f}));
  EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1}));  // the screen's own colour is untouched
}

TEST_F(Widgets, FadingALabelsColourNeverLaysItsTextOutAgain) {
  GameObject& o = Place("label", {0, 0, 600, 80});
  auto& label = o.AddComponent<Label>();
  label.SetText("Leaving so soon?");
  testing::RecordingPainter painter;
  label.Paint(painter, ViewOf(o));
  // Read after the first paint, which may have to lay the text out. The engine is shared by the
  // whole process, so only the difference from this count means anything.
  const auto layouts = TextEngine::Instance().Stats().misses;
  TweenColorAlpha(label, 0.25f, 0.1f).get()->SetEase(Ease::Linear);
  o.Rect().SetScale(1.5f);  // and a scale animation's frame
  // Ten frames of 0.02 s make 0.2 s, twice the length of the fade, so the last paint shows its
  // final alpha.
  for (int i = 0; i < 10; ++i) {
    Frame(0.02f);
    label.Paint(painter, ViewOf(o));
  }
  EXPECT_FLOAT_EQ(label.ColorAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(painter.ops.back().color.a, 0.25f);
  EXPECT_GT(painter.ops.back().rect.h, painter.ops.front().rect.h * 1.4f);
  EXPECT_EQ(TextEngine::Instance().Stats().misses, layouts);
}

TEST_F(Widgets, LinePointsAreOffsetsFromThePivotAndScaleWithTheObject) {
  GameObject& o = Place("line", {100, 100, 200, 200});
  // With the pivot in the middle, position {200, 200} keeps the object centred where Place put it.
  // Offsets are doubled by the scale: -50 becomes 200 - 100 = 100, and {50, 25} becomes {300,
  // 250}.
  o.Rect().SetPivot({0.5f, 0.5f}).SetAnchoredPosition({200, 200}).SetScale(2);
  auto& line = o.AddComponent<LineRenderer>();
  line.SetPoints({-50, 0}, {50, 25});
  testing::RecordingPainter painter;
  line.Paint(painter, ViewOf(o));
  ASSERT_EQ(painter.ops.size(), 1u);
  EXPECT_EQ(painter.ops[0].a, (Vec2{100, 200}));
  EXPECT_EQ(painter.ops[0].b, (Vec2{300, 250}));
}

TEST_F(Widgets, ASettledScreenMarksNoVisualChange) {
  for (int i = 0; i < 5; ++i) {
    GameObject& o = Place("row", {0, float(i) * 100, 500, 80});
    o.AddComponent<Image>();
    o.AddComponent<Label>().SetText("Label " + std::to_string(i));
    o.AddComponent<Button>();
  }
  GameObject& list = Place("list", {0, 600, 500, 10});
  list.AddComponent<VerticalLayoutGroup>().fitContent = true;
  list.AddChild("a").Rect().SetSize({100, 40});
  GameObject& view = Place("view", {0, 800, 500, 300});
  view.AddComponent<ScrollRect>().SetContent(&list);
  Place("anim", {0, 0, 10, 10}).AddComponent<Animator>().AddState({"p"});
  // Layout and scroll clamping take effect during frames, so the revision is read only after they
  // have had time to settle.
  Frame();
  Frame();
  const auto settled = scene.VisualRevision();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(scene.VisualRevision(), settled);
  // Proves that the counter does move when something changes. Without this, the equality above
  // would also hold for a counter that stood still.
  static_cast<Label*>(scene.Root().Find("row#2")->GetComponent<Label>())->SetText("changed");
  EXPECT_NE(scene.VisualRevision(), settled);
}

}  // namespace
}  // namespace vg
