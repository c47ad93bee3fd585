/*
 * Arranges children along one axis, with rows and columns sharing the same code through
 * axis-swapping helpers. Groups register with the scene's LayoutSystem while enabled, and its Step
 * applies them again from the deepest up. That order matters because Apply reads the children's
 * current sizes, which a nested group may just have changed.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/ui/canvas_walk.h"

namespace vg {
namespace {

float Fraction(HAlign a) {
  return a == HAlign::Left ? 0 : a == HAlign::Center ? 0.5f : 1;
}
float Fraction(VAlign a) {
  return a == VAlign::Top ? 0 : a == VAlign::Middle ? 0.5f : 1;
}

// Counts ancestors: a root object has depth 0, its child 1.
int Depth(const GameObject& o) {
  int d = 0;
  for (const GameObject* p = o.Parent(); p; p = p->Parent()) ++d;
  return d;
}

}  // namespace

void LayoutGroup::OnEnable() {
  LayoutSystem::Of(GetScene()).Add(this);
}
void LayoutGroup::OnDisable() {
  LayoutSystem::Of(GetScene()).Remove(this);
}

void LayoutGroup::Apply() {
  GameObject& self = Object();
  std::vector<GameObject*> kids;
  for (std::size_t i = 0; i < self.ChildCount(); ++i) {
    GameObject& c = self.Child(i);
    if (c.ActiveSelf() && !c.IsDestroyed()) kids.push_back(&c);
  }
  // Main axis a (x for a row, y for a column) and cross axis b.
  auto main = [this](Vec2 v) { return vertical_ ? v.y : v.x; };
  // These helpers and the values below swap x and y for a column, so the rest of the method is
  // written once in terms of main and cross.
  auto cross = [this](Vec2 v) { return vertical_ ? v.x : v.y; };
  auto make = [this](float m, float c) { return vertical_ ? Vec2{c, m} : Vec2{m, c}; };
  const float padMainStart = vertical_ ? padding.top : padding.left;
  const float padMainEnd = vertical_ ? padding.bottom : padding.right;
  const float padCrossStart = vertical_ ? padding.left : padding.top;
  const float padCrossEnd = vertical_ ? padding.right : padding.bottom;
  const bool controlMain = vertical_ ? controlChildHeight : controlChildWidth;
  const bool controlCross = vertical_ ? controlChildWidth : controlChildHeight;
  const float alignMain = vertical_ ? Fraction(alignY) : Fraction(alignX);
  const float alignCross = vertical_ ? Fraction(alignX) : Fraction(alignY);

  // Gaps lie between children: three children with spacing 10 need 20, and none need 0.
  const float gaps = kids.empty() ? 0 : spacing * float(kids.size() - 1);
  float childrenMain = gaps;
  for (GameObject* k : kids) childrenMain += main(k->Rect().Size());

  // Has to come before the box is read, so that the children are placed in the fitted size.
  if (fitContent) {
    const float want = childrenMain + padMainStart + padMainEnd;
    Vec2 size = self.Rect().Size();
    // A stretched axis adds size to the parent's extent; fit the fixed extent only.
    const bool stretched = vertical_ ? self.Rect().AnchorMin().y != self.Rect().AnchorMax().y
                                     : self.Rect().AnchorMin().x != self.Rect().AnchorMax().x;
    if (!stretched) self.Rect().SetSize(make(want, cross(size)));
  }
  const Rect box = ViewOf(self).local;
  const float innerMain = main(Vec2{box.w, box.h}) - padMainStart - padMainEnd;
  const float innerCross = cross(Vec2{box.w, box.h}) - padCrossStart - padCrossEnd;

  float each = 0;
  if (controlMain && !kids.empty()) {
    // Shares what the gaps leave: 320 inside the padding, with three children and spacing 10,
    // gives (320 - 20) / 3 = 100 each. It stops at 0 when the gaps alone exceed the space.
    each = std::max(0.f, (innerMain - gaps) / float(kids.size()));
    childrenMain = gaps + each * float(kids.size());
  }
  // Children that overflow start at the leading padding whatever the alignment, because the free
  // space is held at 0 or more.
  float at = padMainStart + std::max(0.f, innerMain - childrenMain) * alignMain;
  for (GameObject* k : kids) {
    RectTransform& rt = k->Rect();
    Vec2 size = rt.Size();
    float m = controlMain ? each : main(size);
    float c = controlCross ? innerCross : cross(size);
    // Joining both anchors at the top left makes the size absolute and the position an offset from
    // that corner; stretched anchors would add the parent's extent. This overwrites whatever
    // anchors the child had.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetSize(make(m, c));
    const float crossAt = padCrossStart + (innerCross - c) * alignCross;
    const Vec2 topLeft = make(at, crossAt);
    // The anchored position locates the pivot, not the corner: a child 100 wide at 20 with pivot
    // 0.5 is set to 70.
    rt.SetAnchoredPosition(topLeft + make(m, c) * rt.Pivot());
    at += m + spacing;
  }
}

void LayoutSystem::Add(LayoutGroup* group) {
  groups_.push_back(group);
  // Places the children as soon as the group is enabled, without waiting for the next Step.
  group->Apply();
}

void LayoutSystem::Remove(LayoutGroup* group) {
  std::erase(groups_, group);
}

void LayoutSystem::ApplyAll() {
  if (groups_.empty()) return;
  std::vector<std::pair<int, LayoutGroup*>> order;
  // Depth is negated so that an ascending sort puts the deepest first: depths 0, 2, 1 become -2,
  // -1, 0. The stable sort keeps groups of equal depth in the order they were added.
  for (LayoutGroup* g : groups_) order.emplace_back(-Depth(g->Object()), g);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [depth, g] : order) g->Apply();
}

}  // namespace vg
