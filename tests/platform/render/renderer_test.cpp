/*
 * Checks how the canvas maps to the output, when a frame is drawn at all, how pictures blend, and
 * how window events reach the scene and the lifecycle. The drawing tests share a fixture with an
 * off-screen renderer of 540 by 960, half the canvas, so canvas positions are halved in the
 * output. They change the scene, tick it and then call DrawIfChanged. The window test hands
 * made-up SDL events straight to HandleEvent.
 */
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/tween.h"
#include "platform/device/app_lifecycle.h"
#include "platform/render/window.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace vg {
namespace {

TEST(CanvasView, LetterboxesAndMapsOutputPointsBackToTheCanvas) {
  // The smaller of the two ratios wins: 1000 / 1920 is below 1000 / 1080, so the height fills and
  // the picture is 562.5 wide with 218.75 free on each side. For 540 by 2000 the width decides,
  // leaving 520 above and below.
  const CanvasView wide = CanvasView::Fit(1000, 1000);
  EXPECT_FLOAT_EQ(wide.scale, 1000 / 1920.f);
  EXPECT_NEAR(wide.offset.y, 0, 1e-3);
  EXPECT_NEAR(wide.offset.x, (1000 - 1080 * wide.scale) / 2, 1e-3);
  const CanvasView tall = CanvasView::Fit(540, 2000);
  EXPECT_FLOAT_EQ(tall.scale, 0.5f);
  EXPECT_FLOAT_EQ(tall.offset.y, (2000 - 960) / 2.f);
  const Vec2 p{123, 1456};
  const Vec2 back = tall.ToCanvas(tall.ToOutput(p));
  EXPECT_NEAR(back.x, p.x, 1e-3);
  EXPECT_NEAR(back.y, p.y, 1e-3);
}

// A new scene and renderer are made for each test, so no frame drawn earlier can hide a missing
// redraw.
struct Drawing : ::testing::Test {
  Scene scene;
  std::unique_ptr<Renderer> renderer = Renderer::Offscreen(540, 960);
  GameObject& AddLabel(const std::string& text, float y) {
    GameObject& o = scene.Root().AddChild(text);
    o.Rect().SetAnchor({0, 0}).SetPivot({0, 0}).SetAnchoredPosition({40, y}).SetSize({1000, 40});
    o.AddComponent<Label>().SetText(text);
    return o;
  }
};

TEST_F(Drawing, DrawsOnlyWhenSomethingVisibleChanged) {
  ASSERT_TRUE(renderer);
  for (int i = 0; i < 40; ++i) AddLabel("Label " + std::to_string(i), 40.f * i);
  scene.Load();
  // The first draw and the tick after it settle the scene; only then does a false result show that
  // nothing is pending.
  EXPECT_TRUE(renderer->DrawIfChanged(scene));
  scene.Tick(0.016f);
  EXPECT_FALSE(renderer->DrawIfChanged(scene));  // a settled screen costs nothing
  scene.Root().Child(3).GetComponent<Label>()->SetText("changed");
  EXPECT_TRUE(renderer->DrawIfChanged(scene));
  Tweens::Of(scene).Alpha(scene.Root().Child(5), 0, 0.05f);
  int drawn = 0;
  // The fade lasts 0.05 s and a tick 0.016 s: three ticks reach 0.048, the fourth passes the end
  // and draws the final state, and the last two have nothing to draw.
  for (int i = 0; i < 6; ++i) {
    scene.Tick(0.016f);
    drawn += renderer->DrawIfChanged(scene);
  }
  EXPECT_EQ(drawn, 4);  // the fade's frames, then nothing
  EXPECT_FALSE(renderer->DrawIfChanged(scene));
}

// An opaque picture is drawn in its own colours whether drawn at its size or stretched over the
// screen, and one that fades still lets the ground through.
TEST_F(Drawing, AnOpaquePictureKeepsItsColoursAndStillFades) {
  auto picture = std::make_shared<Texture>();
  picture->width = picture->height = 100;
  for (int i = 0; i < 100 * 100; ++i) picture->rgba.insert(picture->rgba.end(), {200, 40, 90, 255});
  GameObject& o = scene.Root().AddChild("picture");
  auto& image = o.AddComponent<RawImage>();
  image.SetTexture(picture);
  scene.Load();
  const Color ground = Color::Hex(0x1B1030);
  struct Case {
    Vec2 size;  // on the canvas, half of it in the output
    float alpha;
  };
  // At half scale 200 canvas units are 100 pixels, the picture's own size, so those cases need no
  // resampling, while 1080 by 1920 stretches it. Each size is tried opaque and at half alpha.
  for (const Case c : {Case{{200, 200}, 1}, Case{{1080, 1920}, 1}, Case{{200, 200}, 0.5f},
                       Case{{1080, 1920}, 0.5f}}) {
    o.Rect().SetAnchor({0, 0}).SetPivot({0, 0}).SetAnchoredPosition({0, 0}).SetSize(c.size);
    image.SetColorAlpha(c.alpha);
    scene.Tick(1 / 60.f);
    // Asks for a redraw whatever the scene reports, so the pixel read below comes from this case.
    renderer->Invalidate();
    ASSERT_TRUE(renderer->DrawIfChanged(scene));
    Uint32 px = 0;
    const SDL_Rect at{50, 50, 1, 1};
    SDL_RenderReadPixels(renderer->Native(), &at, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    // Plain blending over the ground: at alpha 0.5 red is 200 * 0.5 + 27 * 0.5, about 113.5. The
    // tolerance of 2 allows for rounding in the renderer.
    const int expected[3] = {int(std::lround(200 * c.alpha + ground.r * 255 * (1 - c.alpha))),
                             int(std::lround(40 * c.alpha + ground.g * 255 * (1 - c.alpha))),
                             int(std::lround(90 * c.alpha + ground.b * 255 * (1 - c.alpha)))};
    const int got[3] = {int(px >> 16 & 0xFF), int(px >> 8 & 0xFF), int(px & 0xFF)};
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(got[k], expected[k], 2) << c.size.x << " x " << c.size.y << " at " << c.alpha;
  }
}

TEST(WindowEvents, PressesAreMappedToTheCanvasAndMinimiseIsAPause) {
  // SDL reads these hints when it starts video and makes the renderer, so they must be set before
  // the window exists.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  Scene scene;
  AppLifecycle lifecycle;
  Window window(scene, &lifecycle, WindowOptions{"test", 540, 960});
  if (!window.Ok()) GTEST_SKIP() << "no offscreen video driver: " << window.Error();
  GameObject& o = scene.Root().AddChild("button");
  o.Rect().SetAnchor({0, 0}).SetPivot({0, 0}).SetAnchoredPosition({500, 900}).SetSize({100, 100});
  o.AddComponent<Image>();
  int clicks = 0;
  o.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
  scene.Load();
  std::vector<bool> pauses;
  struct Sink {
    std::vector<bool>* out;
    void OnPause(bool p) { out->push_back(p); }
  } sink{&pauses};
  lifecycle.pause.Subscribe<&Sink::OnPause>(&sink);

  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 275;  // canvas (550, 950) at half size
  e.button.y = 475;
  window.HandleEvent(e);
  e.type = SDL_MOUSEBUTTONUP;
  window.HandleEvent(e);
  // Only x changes, so the second press misses the button sideways, and the count must stay at 1.
  e.button.x = 10;  // canvas (20, 950): outside
  e.type = SDL_MOUSEBUTTONDOWN;
  window.HandleEvent(e);
  e.type = SDL_MOUSEBUTTONUP;
  window.HandleEvent(e);
  EXPECT_EQ(clicks, 1);

  SDL_Event w{};
  w.type = SDL_WINDOWEVENT;
  w.window.event = SDL_WINDOWEVENT_MINIMIZED;
  window.HandleEvent(w);
  w.window.event = SDL_WINDOWEVENT_RESTORED;
  window.HandleEvent(w);
  window.HandleEvent(w);  // a restore without a minimise is no resume
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  lifecycle.Simulate(LifecycleEvent::Blur);  // once simulated, the window's own events are dropped
  w.window.event = SDL_WINDOWEVENT_MINIMIZED;
  window.HandleEvent(w);
  EXPECT_EQ(pauses.size(), 2u);
  // The sink is destroyed before the lifecycle, being declared after it, so it must be taken off
  // the list while it still exists.
  lifecycle.pause.Unsubscribe<&Sink::OnPause>(&sink);
}

}  // namespace
}  // namespace vg
