// What the output keeps of panels that are hidden: the pictures they showed, the most recently
// shown first, within a fixed number of bytes; nothing of a picture no one holds any more.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sdl_painter.h"
#include "platform/ui/image.h"

namespace vg {
namespace {

constexpr int SIDE = 256;  // the side of the pictures the program draws on demand
constexpr std::size_t PICTURE_BYTES = std::size_t(SIDE) * SIDE * 4;
constexpr float CUT = 128;  // the side its round cut is drawn at, in output pixels
constexpr std::size_t CUT_BYTES = std::size_t(CUT) * CUT * 4;

// A picture drawn on demand, as the program's generated ones are; `makes` counts its drawings.
TextureRef OnDemand(std::uint8_t shade, int& makes) {
  auto t = std::make_shared<Texture>();
  t->width = t->height = SIDE;
  t->make = [shade, &makes](std::uint8_t* rgba) {
    ++makes;
    for (std::size_t i = 0; i < PICTURE_BYTES; i += 4) {
      rgba[i] = shade;
      rgba[i + 3] = 255;
    }
  };
  return t;
}

GameObject& Box(GameObject& parent, Rect r) {
  GameObject& o = parent.AddChild("box");
  o.Rect().SetAnchor({0, 0}).SetPivot({0, 0}).SetAnchoredPosition({r.x, r.y}).SetSize({r.w, r.h});
  return o;
}

// Panels each showing their own picture whole and cut to a circle, shown one after another.
struct Panels {
  Scene scene;
  std::vector<GameObject*> panels;
  std::vector<RawImage*> images;
  std::vector<int> makes;
  std::unique_ptr<Renderer> renderer = Renderer::Offscreen(1080, 1920);

  explicit Panels(std::size_t count) : makes(count, 0) {
    for (std::size_t p = 0; p < count; ++p) {
      GameObject& panel = Box(scene.Root(), {0, 0, 1080, 1920});
      const TextureRef picture = OnDemand(std::uint8_t(p), makes[p]);
      for (const Rect r : {Rect{100, 100, SIDE, SIDE}, Rect{100, 600, CUT, CUT}}) {
        auto& image = Box(panel, r).AddComponent<RawImage>();
        image.SetTexture(picture);
        images.push_back(&image);
      }
      images.back()->SetShape(Shape::Circle);
      panel.SetActive(p == 0);
      panels.push_back(&panel);
    }
    scene.Load();
    renderer->DrawIfChanged(scene);
  }
  void Show(std::size_t shown) {
    for (std::size_t p = 0; p < panels.size(); ++p) panels[p]->SetActive(p == shown);
    scene.Tick(1 / 60.f);
    ASSERT_TRUE(renderer->DrawIfChanged(scene));
  }
};

TEST(TextureCache, HiddenPanelsKeepTheirPicturesWithinTheBudgetTheOldestReleasedFirst) {
  constexpr std::size_t PANEL_BYTES = PICTURE_BYTES + CUT_BYTES;
  constexpr std::size_t FIT = SdlPainter::OFFSCREEN_BUDGET / PANEL_BYTES;
  static_assert(FIT >= 2, "the budget holds a switch back to a panel or two");
  Panels s(FIT + 4);
  for (std::size_t p = 1; p < s.panels.size(); ++p) {
    s.Show(p);
    // All the panels hidden so far while they fit, then as many of the last ones as fit.
    if (p <= FIT)
      EXPECT_EQ(s.renderer->OffscreenBytes(), p * PANEL_BYTES) << p;
    else
      EXPECT_GT(s.renderer->OffscreenBytes(), SdlPainter::OFFSCREEN_BUDGET - PANEL_BYTES) << p;
    EXPECT_LE(s.renderer->OffscreenBytes(), SdlPainter::OFFSCREEN_BUDGET) << p;
  }
  const std::size_t last = s.panels.size() - 1;
  const auto cuts = s.renderer->GeneratedCount();
  const std::vector<int> makes = s.makes;

  // The panel hidden last comes back as it was: its picture is neither drawn nor cut again.
  s.Show(last - 1);
  EXPECT_EQ(s.makes[last - 1], makes[last - 1]);
  EXPECT_EQ(s.renderer->GeneratedCount(), cuts);
  // The first one hidden was released to make room: it is drawn and cut again.
  s.Show(0);
  EXPECT_GT(s.makes[0], makes[0]);
  EXPECT_EQ(s.renderer->GeneratedCount(), cuts + 1);
  EXPECT_LE(s.renderer->OffscreenBytes(), SdlPainter::OFFSCREEN_BUDGET);
}

TEST(TextureCache, AHiddenPictureNoOneHoldsIsReleased) {
  Panels s(2);
  s.Show(1);
  ASSERT_EQ(s.renderer->OffscreenBytes(), PICTURE_BYTES + CUT_BYTES);
  const std::size_t held = s.renderer->UploadCount();
  // The hidden panel lets its picture go; the next frame drawn releases what the output kept of it.
  s.images[0]->SetTexture(nullptr);
  s.images[1]->SetTexture(nullptr);
  s.renderer->Invalidate();
  ASSERT_TRUE(s.renderer->DrawIfChanged(s.scene));
  EXPECT_EQ(s.renderer->OffscreenBytes(), 0u);
  EXPECT_EQ(s.renderer->UploadCount(), held - 2);
}

}  // namespace
}  // namespace vg
