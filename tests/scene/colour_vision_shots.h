#pragma once
// Screenshots of two states of a widget, and the check that they stay apart for red-green
// blindness (tests/support/colour_vision.h).
#include <memory>
#include <string>

#include "platform/render/renderer.h"
#include "platform/ui/canvas_walk.h"
#include "tests/platform/render/render_fixture.h"
#include "tests/support/colour_vision.h"

namespace vg::testing {

struct Shooter {
  std::unique_ptr<Renderer> renderer = Renderer::Offscreen(1080, 1920);
  std::string language;

  SDL_Surface* Shot(Scene& scene, const std::string& name) {
    const std::string path =
        std::string(VG_BINARY_DIR) + "/screenshots/colour_vision_" + name + "_" + language + ".png";
    const ScreenshotResult shot = renderer ? renderer->Screenshot(scene, path) : ScreenshotResult{};
    EXPECT_TRUE(shot.ok) << shot.error;
    return shot.ok ? LoadRgba(path) : nullptr;
  }
};

inline SDL_Rect PixelsOf(const GameObject& o) {
  const Rect r = ViewOf(o).canvasRect;
  return SDL_Rect{int(r.x), int(r.y), int(r.w), int(r.h)};
}

// The two shots' regions stay apart for both kinds of red-green blindness.
inline void ExpectApart(SDL_Surface* a, const SDL_Rect& ra, SDL_Surface* b, const SDL_Rect& rb,
                        const char* what) {
  ASSERT_TRUE(a && b);
  for (Vision v : {Vision::Protanopia, Vision::Deuteranopia})
    EXPECT_TRUE(StayApart(a, ra, b, rb, v))
        << what << " with " << NameOf(v) << ": " << PixelsApart(a, ra, b, rb, v) << " pixels apart";
}

}  // namespace vg::testing
