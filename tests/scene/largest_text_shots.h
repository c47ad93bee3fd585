#pragma once
// Screens at the largest text size, drawn at the window's size (540 x 960) and at the canvas's
// (1080 x 1920), and the texts of each checked (tests/support/text_audit.h): nothing cut, nothing
// out of its surface, no text over another or over a button. The canvas-size frames are written
// as PNGs for review (screenshots/largest_<state>_<language>.png in the build tree).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/ui/text_size.h"
#include "tests/support/text_audit.h"

namespace vg::testing {

struct LargestTextShots {
  std::unique_ptr<Renderer> window = Renderer::Offscreen(540, 960);
  std::unique_ptr<Renderer> canvas = Renderer::Offscreen(1080, 1920);
  std::vector<std::string> faults;

  static void UseLargest(Scene& scene) { TextSize::Of(scene).Choose(TextSize::Choice::Largest); }
  // Draws the scene at both sizes and checks the texts under each root as each size drew them.
  void Check(Scene& scene, const std::string& state, const std::string& language,
             const std::vector<GameObject*>& roots) {
    ASSERT_TRUE(window && canvas);
    struct Size {
      Renderer* renderer;
      const char* name;
    };
    for (const Size& s : {Size{window.get(), "540x960"}, Size{canvas.get(), "1080x1920"}}) {
      if (s.renderer == canvas.get()) {
        const std::string path =
            std::string(VG_BINARY_DIR) + "/screenshots/largest_" + state + "_" + language + ".png";
        const ScreenshotResult shot = s.renderer->Screenshot(scene, path);
        ASSERT_TRUE(shot.ok) << shot.error;
      } else {
        s.renderer->Draw(scene);
      }
      for (GameObject* root : roots)
        for (const std::string& fault : AuditTexts(*root))
          faults.push_back(state + " " + language + " " + s.name + ": " + fault);
    }
  }
  std::string Report() const {
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    return all;
  }
};

}  // namespace vg::testing
