#pragma once
// A scene with a loaded canvas and helpers to build widgets at known canvas rectangles.
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/painter.h"

namespace vg::testing {

struct UiScene {
  Scene scene;
  std::vector<std::string> clicks;  // the names of the buttons MakeButton made, as pressed
  UiScene() { scene.Load(); }
  // A child with fixed anchors at the parent's top left, so `r` is its rectangle in the parent.
  GameObject& Place(GameObject& parent, const std::string& name, Rect r) {
    GameObject& o = parent.AddChild(name);
    o.Rect().SetAnchor({0, 0}).SetPivot({0, 0}).SetAnchoredPosition({r.x, r.y}).SetSize({r.w, r.h});
    return o;
  }
  GameObject& Place(const std::string& name, Rect r) { return Place(scene.Root(), name, r); }
  // A button a tap lands on (it has an image), that records its presses in `clicks`.
  Button& MakeButton(GameObject& parent, const std::string& name, Rect r) {
    GameObject& o = Place(parent, name, r);
    o.AddComponent<Image>();
    auto& b = o.AddComponent<Button>();
    b.onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  void Frame(float dt = 1 / 60.f) { scene.Tick(dt); }
};

// Records what widgets draw.
struct RecordingPainter : Painter {
  struct Op {
    std::string kind;
    Rect rect{};
    Color color{};
    Vec2 a{}, b{};
  };
  std::vector<Op> ops;
  float scale = 1;
  float PixelScale() const override { return scale; }
  void SetClip(const Rect*) override {}
  void Fill(const Rect& r, Color c, ShapeStyle) override { ops.push_back({"fill", r, c}); }
  void DrawTexture(const TextureRef&, const Rect&, const Rect& r, Color c, ShapeStyle) override {
    ops.push_back({"texture", r, c});
  }
  void DrawLine(Vec2 a, Vec2 b, float w, Color c) override { ops.push_back({"line", {}, c, a, b}); }
};

}  // namespace vg::testing
