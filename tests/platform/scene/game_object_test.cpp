/*
 * Drives a Scene through loading, ticking, activation, destruction and lookup, and compares what
 * happened with an expected list. The recorders of a test append to one shared log, so it shows
 * the order across objects as well as within one. A test about order builds its tree, calls Load,
 * then clears the log, so that only the step under test is left in it. The layout test at the end
 * stands apart: it checks rectangles against a table and logs nothing.
 */
#include "platform/scene/game_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace vg {
namespace {

using ::testing::ElementsAre;

// Records every lifecycle notification as "<name>.<step>".
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  std::function<void()> onEnable;

 protected:
  void Awake() override { log_.push_back(name_ + ".Awake"); }
  void OnEnable() override {
    log_.push_back(name_ + ".OnEnable");
    // Called after the entry is logged, so whatever the hook sets off is logged behind it.
    if (onEnable) onEnable();
  }
  void OnDisable() override { log_.push_back(name_ + ".OnDisable"); }
  void Start() override { log_.push_back(name_ + ".Start"); }
  void Update() override { log_.push_back(name_ + ".Update"); }
  void OnDestroy() override { log_.push_back(name_ + ".OnDestroy"); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

struct SceneTest : ::testing::Test {
  std::vector<std::string> log;  // outlives the scene, whose teardown still logs
  Scene scene;
  // The recorder is the object's first component, so one that a test adds later updates after it.
  GameObject& Add(GameObject& parent, const std::string& name) {
    GameObject& o = parent.AddChild(name);
    o.AddComponent<Recorder>(log, name);
    return o;
  }
};

TEST_F(SceneTest, ActivationRunsTopDownAndDeactivationBottomUpBeforeSetActiveReturns) {
  GameObject& a = Add(scene.Root(), "A");
  GameObject& b = Add(a, "B");
  Add(b, "C");
  Add(a, "D");
  scene.Load();
  // Depth first: B's whole subtree wakes before its sibling D, and each object is enabled before
  // its children wake.
  EXPECT_THAT(log, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake",
                               "C.OnEnable", "D.Awake", "D.OnEnable"));
  log.clear();
  a.SetActive(false);
  EXPECT_THAT(log, ElementsAre("D.OnDisable", "C.OnDisable", "B.OnDisable",
                               "A.OnDisable"));  // the mirror of activation
  log.clear();
  a.SetActive(true);  // Awake runs once only
  EXPECT_THAT(log, ElementsAre("A.OnEnable", "B.OnEnable", "C.OnEnable", "D.OnEnable"));
}

TEST_F(SceneTest, ActiveInHierarchyFollowsEveryAncestorAndChildFlagsSurvive) {
  GameObject& a = Add(scene.Root(), "A");
  GameObject& b = Add(a, "B");
  scene.Load();
  b.SetActive(false);
  a.SetActive(false);
  a.SetActive(true);
  EXPECT_TRUE(a.ActiveInHierarchy());
  EXPECT_FALSE(b.ActiveSelf());
  EXPECT_FALSE(b.ActiveInHierarchy());
  EXPECT_FALSE(b.GetComponent<Recorder>()->IsActiveAndEnabled());
  // The one OnEnable is from Load. A second would mean that switching A back on had overridden B's
  // own flag.
  EXPECT_EQ(std::count(log.begin(), log.end(), "B.OnEnable"), 1);
}

// Leaving and joining the frame's pass: whoever leaves is skipped from then on, whoever joins
// runs after everyone who was there before, however often objects come and go.
TEST_F(SceneTest, ComponentsThatLeaveAndRejoinKeepTheUpdateOrder) {
  struct Switcher : Component {
    GameObject* off = nullptr;
    GameObject* on = nullptr;
    void Update() override {
      if (off) off->SetActive(false);
      if (on) on->SetActive(true);
      // Cleared after one use, so that later ticks don't repeat the switch.
      off = on = nullptr;
    }
  };
  std::vector<GameObject*> objects;
  for (const char* name : {"A", "B", "C", "D"}) objects.push_back(&Add(scene.Root(), name));
  auto& switcher = objects[0]->AddComponent<Switcher>();  // runs right after A
  scene.Load();
  // Uses up the Start calls, so the lists below hold updates and switches only.
  scene.Tick(0.01f);
  // Many round trips, enough to make the list close its holes more than once.
  for (int i = 0; i < 500; ++i) {
    objects[1]->SetActive(false);
    objects[1]->SetActive(true);
  }
  objects[2]->SetActive(false);
  log.clear();
  scene.Tick(0.01f);
  // Each round trip puts B at the end, giving A, C, D, B; taking C out leaves A, D, B.
  EXPECT_THAT(log, ElementsAre("A.Update", "D.Update", "B.Update"));

  // Leaving during the pass, and joining during it (which takes effect from the next pass).
  switcher.off = objects[3];
  switcher.on = objects[2];
  log.clear();
  scene.Tick(0.01f);
  // The switcher runs between A and D, so D is off before its turn and logs no update. C is
  // enabled in the same pass but has to wait for the next one.
  EXPECT_THAT(log, ElementsAre("A.Update", "D.OnDisable", "C.OnEnable", "B.Update"));
  log.clear();
  scene.Tick(0.01f);
  EXPECT_THAT(log, ElementsAre("A.Update", "B.Update", "C.Update"));
}

TEST_F(SceneTest, StartRunsOnceBeforeTheFirstUpdate) {
  Add(scene.Root(), "A");
  scene.Load();
  log.clear();
  scene.Tick(0.016f);
  scene.Tick(0.016f);
  EXPECT_THAT(log, ElementsAre("A.Start", "A.Update", "A.Update"));
}

TEST_F(SceneTest, HandlerThatHidesItsOwnParentDuringActivationLeavesAConsistentTree) {
  GameObject& a = Add(scene.Root(), "A");
  GameObject& b = Add(a, "B");
  Add(a, "C");
  // Runs inside Load, while A's activation is still under way and C has not had its turn. C must
  // not end up enabled under a parent that is already off.
  b.GetComponent<Recorder>()->onEnable = [&] { a.SetActive(false); };
  scene.Load();
  for (GameObject* o : {&a, &b, a.Find("C")})
    for (auto& c : o->Components()) EXPECT_FALSE(c->IsActiveAndEnabled()) << o->Name();
}

TEST_F(SceneTest, DestroyDeactivatesAtOnceAndFreesAtTheEndOfTheFrame) {
  GameObject& a = Add(scene.Root(), "A");
  Add(a, "B");
  scene.Load();
  log.clear();
  // A weak handle doesn't keep the object alive, so its expiry shows when the object is freed.
  std::weak_ptr<void> lifetime = a.Lifetime();
  scene.Destroy(a);
  // A still finds its own child here, although the root no longer finds A.
  scene.Destroy(*a.Find("B"));  // a child of a destroyed object goes with it, freed once
  EXPECT_THAT(log, ElementsAre("B.OnDisable", "A.OnDisable"));
  EXPECT_FALSE(lifetime.expired());
  EXPECT_EQ(scene.Root().Find("A"), nullptr);  // no longer found, though not yet freed
  scene.Tick(0.016f);
  EXPECT_TRUE(lifetime.expired());
  // Disabling goes from child to parent, destruction from parent to child. Each step appears once
  // in spite of the two Destroy calls.
  EXPECT_THAT(log, ElementsAre("B.OnDisable", "A.OnDisable", "A.OnDestroy", "B.OnDestroy"));
  EXPECT_EQ(scene.Root().ChildCount(), 0u);
}

TEST_F(SceneTest, FindResolvesNamesWithSiblingIndexAndPathsRoundTrip) {
  GameObject& panel = scene.Root().AddChild("Panel");
  panel.AddChild("Row");
  GameObject& second = panel.AddChild("Row");
  GameObject& label = second.AddChild("Label");
  // The index counts from zero among siblings of the same name, so Row#1 is the second Row. A
  // plain Row means the first, which has no Label, and the search doesn't go on to the second.
  EXPECT_EQ(scene.Root().Find("Panel/Row#1/Label"), &label);
  EXPECT_EQ(scene.Root().Find("Panel/Row/Label"), nullptr);
  EXPECT_EQ(scene.Root().Find("Panel/Row#2"), nullptr);
  EXPECT_EQ(scene.Root().Find("Panel/Row#x"), nullptr);
  // The path leaves out the root's own name, which is why the root can resolve it again.
  EXPECT_EQ(label.Path(), "Panel/Row#1/Label");
  EXPECT_EQ(scene.Root().Find(label.Path()), &label);
}

TEST_F(SceneTest, FindWithTagSkipsInactiveObjects) {
  GameObject& a = scene.Root().AddChild("A");
  GameObject& b = scene.Root().AddChild("B");
  a.SetTag("Box");
  b.SetTag("Box");
  scene.Load();
  a.SetActive(false);
  EXPECT_EQ(scene.FindWithTag("Box"), &b);
  EXPECT_EQ(scene.FindAllWithTag("Box").size(), 1u);
}

TEST_F(SceneTest, TemplateAppendsAsLastChildAndWakesOnlyAfterItIsBuilt) {
  scene.Load();
  GameObject& list = scene.Root().AddChild("List");
  list.AddChild("Header");
  // Stays -1 if Awake never runs; 0 would mean that it ran before the template had set the value.
  int settingSeenByAwake = -1;
  struct Row : Component {
    int setting = 0;
    int* seen = nullptr;
    // Needs the pointer the template sets after AddComponent, so an Awake run inside AddComponent
    // would write through null.
    void Awake() override { *seen = setting; }
  };
  Template row{"Row", [&](GameObject& root) {
                 auto& r = root.AddComponent<Row>();
                 r.seen = &settingSeenByAwake;
                 r.setting = 7;
               }};
  GameObject& made = scene.Instantiate(row, list);
  EXPECT_EQ(list.ChildCount(), 2u);
  EXPECT_EQ(&list.Child(1), &made);
  EXPECT_EQ(settingSeenByAwake, 7);
}

TEST_F(SceneTest, SceneLoadedIsPublishedAfterEverythingIsActive) {
  GameObject& a = Add(scene.Root(), "A");
  struct Listener : Component {
    std::vector<std::string>* log;
    // Subscribing happens during Load itself, so the listener hears the event only if it is
    // published after this call.
    void OnEnable() override { Subscribe<&Listener::Loaded>(GetScene().sceneLoaded); }
    void Loaded() { log->push_back("loaded"); }
  };
  // The pointer has no initial value and must be set before Load can lead to Loaded.
  a.AddComponent<Listener>().log = &log;
  scene.Load();
  EXPECT_EQ(log.back(), "loaded");
}

TEST_F(SceneTest, VisualRevisionChangesOnlyWithVisibleChanges) {
  GameObject& a = scene.Root().AddChild("A");
  scene.Load();
  const auto before = scene.VisualRevision();
  scene.Tick(0.016f);
  EXPECT_EQ(scene.VisualRevision(), before);
  a.Rect().SetSize(a.Rect().Size());  // same value: nothing to draw
  EXPECT_EQ(scene.VisualRevision(), before);
  a.Rect().SetAlpha(0.5f);
  EXPECT_GT(scene.VisualRevision(), before);
}

TEST(RectTransform, LayoutTable) {
  const Rect parent{0, 0, 1000, 2000};
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
  };
  // Size is added to the span between the anchors, and the pivot is the point of the rectangle
  // that gets placed. First case: the anchor is at (500, 1000), less half of 100 by 50, giving
  // (450, 975). Stretched case: the width is 1000 - 40 = 960, centred on 500, so x is 20. Row
  // case: y is 1000 + 100 = 1100, with pivot 0 keeping that edge there.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 975, 100, 50}},
      {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
      {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {890, 1930, 100, 50}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 960, 1980}},  // stretched, inset
      {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 100}, {0, 80}, {0, 1100, 1000, 80}},  // row
  };
  for (const Case& c : cases) {
    Scene scene;
    RectTransform& r = scene.Root().AddChild("X").Rect();
    r.SetAnchors(c.anchorMin, c.anchorMax)
        .SetPivot(c.pivot)
        .SetAnchoredPosition(c.position)
        .SetSize(c.size);
    EXPECT_EQ(r.Layout(parent), c.expected);
  }
}

}  // namespace
}  // namespace vg
