#pragma once
// Horizontal and vertical layout groups: place the active children of their object in a row or a
// column, in child order, with padding, spacing and an alignment, for rows of letters and lists.
//
// Children keep their own size unless the group controls it (stretched across the row or column,
// or shared out along it). With fit-content the group's own rectangle grows or shrinks along its
// axis to hold the children, which is what a scroll view's content needs. Placement happens once
// a frame after the routines (the LayoutSystem service), deepest groups first, and on Apply().
// It only writes values that changed, so a settled layout marks nothing.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/text/text_engine.h"

namespace vg {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 0;
  // Where the block of children sits in the free space: along the axis and across it.
  HAlign alignX = HAlign::Left;
  VAlign alignY = VAlign::Top;
  bool controlChildWidth =
      false;  // horizontal group: share the width out; vertical: stretch across
  bool controlChildHeight =
      false;  // vertical group: share the height out; horizontal: stretch across
  bool fitContent = false;

  // Places the children now.
  void Apply();

 protected:
  explicit LayoutGroup(bool vertical) : vertical_(vertical) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool vertical_;
};

class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(true) {}
};

class LayoutSystem final : public SceneService {
 public:
  explicit LayoutSystem(Scene&) {}
  static LayoutSystem& Of(Scene& scene) { return scene.Service<LayoutSystem>(); }
  void Add(LayoutGroup* group);
  void Remove(LayoutGroup* group);
  // Applies every active group, deepest first, so a group that fits its content has its size
  // before the group around it places it.
  void ApplyAll();
  void Step(float) override { ApplyAll(); }

 private:
  std::vector<LayoutGroup*> groups_;
};

}  // namespace vg
