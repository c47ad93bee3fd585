// Partial frames against whole ones: two renderers draw the same scene after every change, one
// repainting only what changed, one everything; their pixels must be equal.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/anim/tween.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_painter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/line_renderer.h"
#include "platform/ui/rect_mask.h"

namespace vg {
namespace {

// A failed read is reported but does not stop the test, since ASSERT macros need a function that
// returns void. Rows are tightly packed at four bytes per pixel, so two results can be compared
// element by element.
std::vector<Uint32> Pixels(Renderer& r) {
  const int w = r.OutputWidth(), h = r.OutputHeight();
  std::vector<Uint32> out(std::size_t(w) * h);
  EXPECT_EQ(SDL_RenderReadPixels(r.Native(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4),
            0);
  return out;
}

// Makes a picture in which position decides the colour, so a shifted or wrongly cut copy shows up
// as different pixels. Red and green wrap at 256: x = 37 gives 259, stored as 3. Alpha runs from
// 128 to 255, so most pixels blend with the ground, and painting twice without restoring it would
// show.
TextureRef Checker(int w, int h) {
  auto t = std::make_shared<Texture>();
  t->width = w;
  t->height = h;
  t->rgba.resize(std::size_t(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &t->rgba[(std::size_t(y) * w + x) * 4];
      p[0] = std::uint8_t(x * 7);
      p[1] = std::uint8_t(y * 5);
      p[2] = (x / 4 + y / 4) % 2 ? 230 : 20;
      p[3] = std::uint8_t(128 + (x + y) % 128);
    }
  return t;
}

// With anchor and pivot both at {0, 0}, r is measured from the parent's own corner, not from the
// canvas.
GameObject& Box(GameObject& parent, const char* name, Rect r) {
  GameObject& o = parent.AddChild(name);
  o.Rect().SetAnchor({0, 0}).SetPivot({0, 0}).SetAnchoredPosition({r.x, r.y}).SetSize({r.w, r.h});
  return o;
}

// The scene owns the objects and the pointers only borrow them, so none may be used after its
// object is destroyed.
struct Screen {
  Scene scene;
  GameObject* panel;
  GameObject *card, *round, *picture, *strip, *line;
  Label* title;
  Label* score;
  Screen() {
    panel = &Box(scene.Root(), "panel", {0, 0, 1080, 1920});
    panel->AddComponent<Image>().SetColor(Color::Hex(0x2A1848));
    card = &Box(*panel, "card", {90, 300, 900, 600});
    card->AddComponent<Image>().SetShape(Shape::RoundedRect, 48);
    card->GetComponent<Image>()->SetColor(Color{1, 1, 1, 0.85f});
    title = &Box(*card, "title", {40, 40, 820, 120}).AddComponent<Label>();
    title->SetText("प्रश्न 3: क्या आपको पहाड़ पसंद हैं?");
    title->SetFontSize(44);
    title->SetColor(Color::Hex(0x301040));
    score = &Box(*panel, "score", {100, 1000, 500, 90}).AddComponent<Label>();
    score->SetText("Score 0");
    score->SetFontSize(50);
    round = &Box(*panel, "round", {700, 980, 180, 180});
    round->AddComponent<RawImage>().SetTexture(Checker(61, 61));  // masked to a circle
    round->GetComponent<RawImage>()->SetShape(Shape::Circle);
    // The fractional box puts edges between pixels, where a repainted area rounded too tightly
    // would leave a stale border.
    picture = &Box(*panel, "picture", {123.3f, 1250.7f, 333.3f, 207.1f});
    picture->AddComponent<RawImage>().SetTexture(Checker(50, 31));  // resampled
    GameObject& window = Box(*panel, "window", {540, 1240, 400, 300});
    window.AddComponent<RectMask>();
    // The strip is 900 high behind a window of 300, with a cell every 150, so at first cells 0 and
    // 1 show. Moved to -137.5, the window covers 137.5 to 437.5 of the strip and shows cells 1 and
    // 2 instead.
    strip = &Box(window, "strip", {0, 0, 400, 900});
    for (int i = 0; i < 6; ++i) {
      GameObject& cell = Box(*strip, "cell", {20, 150.f * i, 360, 130});
      cell.AddComponent<Image>().SetColor(Color{0.2f * (i % 5), 0.6f, 1.f - 0.15f * i, 1});
    }
    line = &Box(*panel, "line", {0, 0, 1080, 1920});
    line->AddComponent<LineRenderer>().SetPoints({100, 1700}, {980, 1620});
    line->GetComponent<LineRenderer>()->SetWidth(9);
    line->GetComponent<LineRenderer>()->SetColor(Color{1, 0.8f, 0.2f, 0.7f});
    scene.Load();
  }
};

// The parameter is the output width and height. The instantiated suite is named with the prefix
// Sizes/, which keeps it apart from the plain tests of the same name below.
class PartialRedraw : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PartialRedraw, EveryFrameEqualsTheWholeRedrawAndRepaintsLess) {
  const auto [w, h] = GetParam();
  Screen s;
  auto partial = Renderer::Offscreen(w, h);
  auto whole = Renderer::Offscreen(w, h);
  ASSERT_TRUE(partial && whole);
  whole->SetPartialRedraw(false);
  const long long all = static_cast<long long>(w) * h;

  // The changes build on one another in this order: showing needs the hiding before it, and the
  // picture is destroyed last because the scaling step still needs its pointer. The lambdas hold s
  // by reference and must run while it lives.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"first frame", [] {}},
      {"text", [&] { s.score->SetText("Score 120"); }},
      {"move across the mask",
       [&] {
         s.strip->Rect().SetAnchoredPosition({0, -137.5f});
       }},
      {"fade", [&] { s.card->Rect().SetAlpha(0.4f); }},
      {"scale a resampled picture",
       [&] {
         s.picture->Rect().SetScale(1.13f).SetAnchoredPosition({131, 1255});
       }},
      {"hide", [&] { s.round->SetActive(false); }},
      {"show", [&] { s.round->SetActive(true); }},
      {"reorder", [&] { s.card->SetAsLastSibling(); }},
      {"line",
       [&] {
         s.line->GetComponent<LineRenderer>()->SetPoints({80, 1500}, {900, 1800});
       }},
      {"new texture, same size",
       [&] { s.round->GetComponent<RawImage>()->SetTexture(Checker(61, 61)); }},
      {"two far apart",
       [&] {
         s.title->SetColor(Color::Hex(0x803010));
         s.strip->Rect().SetAnchoredPosition({0, -300.25f});
       }},
      {"destroy", [&] { s.scene.Destroy(*s.picture); }},
  };
  for (const auto& [what, change] : changes) {
    // The change and the tick come once, before both draws, so both renderers see the same scene
    // state. The partial one carries its pixels over from frame to frame, so a spot it fails to
    // repaint stays wrong and can also be caught by later steps.
    change();
    s.scene.Tick(1 / 60.f);
    ASSERT_TRUE(partial->DrawIfChanged(s.scene)) << what;
    ASSERT_TRUE(whole->DrawIfChanged(s.scene)) << what;
    const auto a = Pixels(*partial), b = Pixels(*whole);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
    EXPECT_EQ(differ, 0u) << what;
    // The first frame has nothing to build on and must paint everything. Later ones have room: the
    // card, the largest thing changed, is 900 by 600, or 540000 of 2073600 pixels at full size,
    // about a quarter.
    if (std::strcmp(what, "first frame") != 0) {
      EXPECT_LT(partial->LastDamagePixels(), all / 2) << what;
    }
    EXPECT_EQ(whole->LastDamagePixels(), all) << what;
  }
}

// The first two sizes scale by exactly 1 and 0.5. The third is not 9:16, so its scale is a
// fraction, 1001 / 1920 or about 0.521, and edges that were whole on the canvas fall between
// pixels.
INSTANTIATE_TEST_SUITE_P(Sizes, PartialRedraw,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{540, 960},
                                           std::pair{613, 1001}));

TEST(PartialRedraw, AChangeThatDrawsTheSameRepaintsNothing) {
  Screen s;
  auto r = Renderer::Offscreen(540, 960);
  r->DrawIfChanged(s.scene);
  s.score->SetText("Score 1");
  s.score->SetText("Score 0");  // the revision moved, the pixels did not
  s.scene.Tick(1 / 60.f);
  // True here means the scene was looked at again, not that pixels were painted; the damage count
  // tells the two apart. With no change at all the call gives false and the frame counter stays
  // put.
  EXPECT_TRUE(r->DrawIfChanged(s.scene));
  EXPECT_EQ(r->LastDamagePixels(), 0);
  const auto drawn = r->FramesDrawn();
  s.scene.Tick(1 / 60.f);
  EXPECT_FALSE(r->DrawIfChanged(s.scene));  // a static screen draws nothing at all
  EXPECT_EQ(r->FramesDrawn(), drawn);
}

// Switching between panels many times makes nothing again once each was shown: the hidden ones
// keep their textures within the off-screen budget, so memory does not grow with switches.
TEST(PartialRedraw, HiddenPanelsKeepTheirUploadsWithinTheBudget) {
  Scene scene;
  std::vector<GameObject*> panels;
  for (int p = 0; p < 3; ++p) {
    GameObject& panel = Box(scene.Root(), "panel", {0, 0, 1080, 1920});
    for (int i = 0; i < 5; ++i) {
      GameObject& picture = Box(panel, "picture", {100.f + 150 * i, 200, 120, 120});
      // The width differs by panel and each picture has a texture of its own, so no panel can
      // reuse another's upload. Odd pictures are circles, two on each panel, and need a cut
      // version made.
      picture.AddComponent<RawImage>().SetTexture(Checker(40 + p, 40));
      picture.GetComponent<RawImage>()->SetShape(i % 2 ? Shape::Circle : Shape::Rect);
    }
    Box(panel, "title", {100, 600, 800, 100})
        .AddComponent<Label>()
        .SetText("Panel " + std::to_string(p));
    panel.SetActive(p == 0);
    panels.push_back(&panel);
  }
  scene.Load();
  auto r = Renderer::Offscreen(540, 960);
  r->DrawIfChanged(scene);
  EXPECT_GE(r->UploadCount(), 5u);  // five pictures; the text is blended from its own pixels
  auto show = [&](int shown) {
    for (int p = 0; p < 3; ++p) panels[std::size_t(p)]->SetActive(p == shown);
    scene.Tick(1 / 60.f);
    r->DrawIfChanged(scene);
  };
  show(1);
  show(2);
  // The baseline is taken only once all three panels have been shown, since until then each first
  // showing adds uploads of its own.
  const std::size_t all = r->UploadCount();
  const auto made = r->GeneratedCount();
  for (int k = 0; k < 60; ++k) {
    show(k % 3);
    EXPECT_EQ(r->UploadCount(), all) << k;
    EXPECT_LE(r->OffscreenBytes(), SdlPainter::OFFSCREEN_BUDGET) << k;
  }
  EXPECT_EQ(r->GeneratedCount(), made);  // no picture was cut to its circle again
}

// While something moves, every frame of a 60 Hz loop shows a new picture.
TEST(PartialRedraw, AMovingTweenDrawsADistinctFrameEveryFrame) {
  Screen s;
  auto r = Renderer::Offscreen(540, 960);
  r->DrawIfChanged(s.scene);
  // Going from x 700 to 100 in one second at 60 ticks is 10 canvas units a frame, or 5 pixels at
  // half size. The linear ease keeps that step even; a curve with a slow start or end could move
  // less than a pixel and give equal frames.
  Tweens::Of(s.scene).AnchorX(*s.round, 100, 1.f)->SetEase(Ease::Linear);
  auto before = Pixels(*r);
  int distinct = 0;
  for (int i = 0; i < 60; ++i) {
    s.scene.Tick(1 / 60.f);
    ASSERT_TRUE(r->DrawIfChanged(s.scene)) << i;
    auto now = Pixels(*r);
    distinct += now != before;
    before = std::move(now);
  }
  EXPECT_EQ(distinct, 60);
}

}  // namespace
}  // namespace vg
