// What shapes cost in textures: a rounded rectangle of any size is pieced from one small texture
// per radius and still looks like the shape drawn whole; a circle that grows across the screen
// goes through a few sizes of texture, not one per frame.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/ui/image.h"

namespace vg {
namespace {

GameObject& Shape(Scene& scene, Rect r, vg::Shape shape, float radius, Color color) {
  GameObject& o = scene.Root().AddChild("shape");
  o.Rect().SetAnchor({0, 0}).SetPivot({0, 0}).SetAnchoredPosition({r.x, r.y}).SetSize({r.w, r.h});
  o.AddComponent<Image>().SetShape(shape, radius);
  o.GetComponent<Image>()->SetColor(color);
  return o;
}

std::vector<Uint32> Pixels(Renderer& r) {
  std::vector<Uint32> out(std::size_t(r.OutputWidth()) * r.OutputHeight());
  SDL_RenderReadPixels(r.Native(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(),
                       r.OutputWidth() * 4);
  return out;
}

// The rounded rectangle drawn whole by Cairo over the background: what the pieces must add up to.
std::vector<Uint32> Reference(int ow, int oh, Rect px, float radius, Color color, Color ground) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ow, oh);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, ground.r, ground.g, ground.b);
  cairo_paint(cr);
  const double x = px.x, y = px.y, w = px.w, h = px.h, r = radius, pi = M_PI;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  std::vector<Uint32> out(std::size_t(ow) * oh);
  for (int row = 0; row < oh; ++row)
    std::memcpy(
        &out[std::size_t(row) * ow],
        cairo_image_surface_get_data(s) + std::size_t(row) * cairo_image_surface_get_stride(s),
        std::size_t(ow) * 4);
  cairo_surface_destroy(s);
  return out;
}

int LargestChannelDifference(Uint32 a, Uint32 b) {
  int most = 0;
  for (int shift = 0; shift < 24; shift += 8)
    most = std::max(most, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
  return most;
}

// Cards of several sizes and one radius, opaque and see-through, one at a time on a 1:1 output:
// every pixel matches the shape drawn whole (a see-through edge pixel, blended from straight alpha,
// may round three steps apart; a seam or a misplaced corner is off by far more), and all of them
// come from one texture.
TEST(ShapeTextures, RoundedRectanglesOfAnySizeArePiecedFromOneTextureWithoutSeams) {
  const Color ground = Color::Hex(0x1B1030);
  struct Card {
    Rect rect;
    Color color;
  };
  const Card cards[] = {{{90, 300, 900, 600}, Color{1, 1, 1, 1}},
                        {{40, 1200, 1000, 640}, Color{0.9f, 0.3f, 0.5f, 0.6f}},
                        {{300, 100, 140, 141}, Color{0.2f, 0.8f, 1, 1}},
                        {{13, 17, 1054, 1890}, Color{1, 0.8f, 0.2f, 0.85f}}};
  auto renderer = Renderer::Offscreen(1080, 1920);
  renderer->SetBackground(ground, ground);
  for (const Card& card : cards) {
    Scene scene;
    Shape(scene, card.rect, vg::Shape::RoundedRect, 48, card.color);
    scene.Load();
    renderer->Invalidate();
    renderer->DrawIfChanged(scene);
    const auto drawn = Pixels(*renderer);
    const auto expected = Reference(1080, 1920, card.rect, 48, card.color, ground);
    std::size_t off = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
      off += LargestChannelDifference(drawn[i], expected[i]) > 3;
    EXPECT_EQ(off, 0u) << card.rect.w << " x " << card.rect.h;
  }
  EXPECT_EQ(renderer->GeneratedCount(), 1u);
}

// The finding-partner circles grow from 320 to 2230 pixels across; over a whole grow, drawn
// every frame, the renderer makes no texture for any of the sizes and holds none.
TEST(ShapeTextures, AGrowingCircleMakesNoTextureForAnyOfItsSizes) {
  Scene scene;
  GameObject& circle = Shape(scene, {540 - 160, 960 - 160, 320, 320}, vg::Shape::Circle, 0,
                             Color{1, 0.3f, 0.6f, 0.4f});
  scene.Load();
  auto renderer = Renderer::Offscreen(1080, 1920);
  renderer->DrawIfChanged(scene);
  const auto atStart = renderer->GeneratedCount();
  int frames = 0;
  for (float size = 332; size <= 2230; size += 12, ++frames) {
    circle.Rect().SetAnchoredPosition({540 - size / 2, 960 - size / 2}).SetSize({size, size});
    scene.Tick(1 / 60.f);
    ASSERT_TRUE(renderer->DrawIfChanged(scene));
    EXPECT_EQ(renderer->UploadCount(), 0u) << size;
  }
  EXPECT_GT(frames, 150);
  EXPECT_EQ(renderer->GeneratedCount(), atStart);
  // Grown past the screen, it is still drawn over all of it, up to the edges.
  const auto px = Pixels(*renderer);
  const Uint32 background = 0xFF1B1030;
  for (std::size_t at : {std::size_t(960) * 1080 + 540, std::size_t(960) * 1080 + 0,
                         std::size_t(0) * 1080 + 540, std::size_t(1919) * 1080 + 1079})
    EXPECT_NE(px[at], background) << at;
}

// A large circle under a label that changes is repainted only where the label is; the repainted
// part must join the rest as if the whole frame had been drawn.
TEST(ShapeTextures, ALargeCirclePartlyRepaintedEqualsItDrawnWhole) {
  Scene scene;
  Shape(scene, {-210, -230, 1500, 1500}, vg::Shape::Circle, 0, Color{0.5f, 0.2f, 0.6f, 0.35f});
  GameObject& o = scene.Root().AddChild("label");
  o.Rect().SetAnchor({0, 0}).SetPivot({0, 0}).SetAnchoredPosition({700, 1150}).SetSize({300, 200});
  Image& box = o.AddComponent<Image>();
  box.SetColor(Color{1, 1, 1, 0.3f});
  scene.Load();
  auto partial = Renderer::Offscreen(1080, 1920);
  auto whole = Renderer::Offscreen(1080, 1920);
  whole->SetPartialRedraw(false);
  partial->DrawIfChanged(scene);
  for (float x : {690.f, 655.f, 601.3f}) {
    o.Rect().SetAnchoredPosition({x, 1150});
    scene.Tick(1 / 60.f);
    ASSERT_TRUE(partial->DrawIfChanged(scene));
    whole->DrawIfChanged(scene);
    const auto a = Pixels(*partial), b = Pixels(*whole);
    std::size_t differ = 0;
    int most = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      differ += a[i] != b[i];
      most = std::max(most, LargestChannelDifference(a[i], b[i]));
    }
    EXPECT_EQ(differ, 0u) << x << " most " << most;
  }
}

}  // namespace
}  // namespace vg
