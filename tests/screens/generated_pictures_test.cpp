// The pictures the client draws itself hold no pixels of their own: they are made when a shown
// frame draws them, live in the output (while shown, and within its budget once hidden), and
// panels asking for the same one share it.
#include "scene/generated_pictures.h"

#include <gtest/gtest.h>

#include "platform/render/renderer.h"
#include "platform/render/sdl_painter.h"
#include "platform/ui/image.h"

namespace vg {
namespace {

GameObject& Panel(Scene& scene, const TextureRef& picture) {
  GameObject& panel = scene.Root().AddChild("panel");
  panel.Rect().SetAnchor({0, 0}).SetPivot({0, 0}).SetSize({1080, 1920});
  GameObject& o = panel.AddChild("picture");
  o.Rect().SetAnchor({0, 0}).SetPivot({0, 0}).SetAnchoredPosition({100, 100}).SetSize({160, 160});
  o.AddComponent<RawImage>().SetTexture(picture);
  return panel;
}

TEST(GeneratedPictures, AreSharedMadeWhenShownAndHeldOnlyByTheOutput) {
  const TextureRef rain = MakeEmojiPicture("🌧️", Color{0, 0, 0, 0}, 160, 0.8f, "rain");
  EXPECT_EQ(rain, MakeEmojiPicture("🌧️", Color{0, 0, 0, 0}, 160, 0.8f, "rain"));
  EXPECT_NE(rain, MakeEmojiPicture("🌧️", Color{0, 0, 0, 0}, 128, 0.8f, "rain"));
  EXPECT_NE(rain, MakeEmojiPicture("☔", Color{0, 0, 0, 0}, 160, 0.8f, "rain"));

  Scene scene;
  GameObject& shown = Panel(scene, rain);
  GameObject& other = Panel(scene, MakeEmojiPicture("☔", Color{0, 0, 0, 0}, 160, 0.8f, "rain"));
  other.SetActive(false);
  scene.Load();
  auto renderer = Renderer::Offscreen(1080, 1920);
  renderer->DrawIfChanged(scene);
  // The emoji was drawn: the middle of the cloud is not the background.
  Uint32 middle = 0;
  const SDL_Rect at{180, 180, 1, 1};
  SDL_RenderReadPixels(renderer->Native(), &at, SDL_PIXELFORMAT_ARGB8888, &middle, 4);
  EXPECT_NE(middle, 0xFF1B1030u);
  EXPECT_EQ(renderer->UploadCount(), 1u);
  EXPECT_TRUE(rain->rgba.empty());  // the output holds it, not the picture

  for (int i = 0; i < 6; ++i) {
    shown.SetActive(i % 2 == 1);
    other.SetActive(i % 2 == 0);
    scene.Tick(1 / 60.f);
    ASSERT_TRUE(renderer->DrawIfChanged(scene));
    // The hidden panel's picture stays in the output, within its budget, to be shown again.
    EXPECT_EQ(renderer->UploadCount(), 2u) << i;
    EXPECT_EQ(renderer->OffscreenBytes(), std::size_t(160) * 160 * 4) << i;
  }
  EXPECT_LE(renderer->OffscreenBytes(), SdlPainter::OFFSCREEN_BUDGET);
  EXPECT_TRUE(rain->rgba.empty());
}

}  // namespace
}  // namespace vg
