#pragma once
// Screens at the largest text size, drawn at the window's size (540 x 960) and at the canvas's
// (1080 x 1920), and the texts of each checked (tests/support/text_audit.h): nothing cut, nothing
// out of its surface, no text over another or over a button; and at the canvas's size, the
// contrast of every text against what lies behind it (tests/support/text_contrast.h): at least
// 4.5:1, WCAG AA, but for the exceptions below. The canvas-size frames are written as PNGs for
// review (screenshots/largest_<state>_<language>.png in the build tree).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/ui/text_size.h"
#include "tests/platform/render/render_fixture.h"
#include "tests/support/text_audit.h"
#include "tests/support/text_contrast.h"

namespace vg::testing {

// Texts allowed under 4.5:1, each with the least it must keep and why.
struct ContrastException {
  const char* path;  // the label's path ends so
  double floor;
  const char* why;
};
inline constexpr ContrastException CONTRAST_EXCEPTIONS[] = {
    {"receivedAnswerResponseTxt", 4.2,
     "the design gives a wrong verdict pure red (1, 0, 0): 4.48:1 on the plum ground; its cross "
     "and its words tell it too"},
    {"opponentVerdictTxt", 4.2, "the opponent's wrong verdict, as the own one above"},
    {"emojiGameplayGuessTitleTxt", 4.0,
     "the design gives the wrong-entry prompt pure red (1, 0, 0), over the screen's glow: about "
     "4.3:1; the boxes' crosses and the words tell it too"},
};

inline constexpr double CONTRAST_AA = 4.5;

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
        CheckContrast(scene, state + " " + language, path, roots);
      } else {
        s.renderer->Draw(scene);
      }
      for (GameObject* root : roots)
        for (const std::string& fault : AuditTexts(*root))
          faults.push_back(state + " " + language + " " + s.name + ": " + fault);
    }
  }
  // What lies behind the texts, drawn without them, against the frame at `drawnPath`.
  void CheckContrast(Scene& scene, const std::string& state, const std::string& drawnPath,
                     const std::vector<GameObject*>& roots) {
    const std::string behindPath = drawnPath.substr(0, drawnPath.size() - 4) + "_behind.png";
    WithoutTexts(scene.Root(), [&] { canvas->Screenshot(scene, behindPath); });
    SDL_Surface* behind = LoadRgba(behindPath);
    SDL_Surface* drawn = LoadRgba(drawnPath);
    ASSERT_TRUE(behind && drawn);
    for (GameObject* root : roots)
      for (const TextContrast& c : MeasureContrast(*root, behind, drawn)) {
        double floor = CONTRAST_AA;
        for (const ContrastException& e : CONTRAST_EXCEPTIONS)
          if (c.path.ends_with(e.path)) floor = e.floor;
        if (std::getenv("VG_PRINT_CONTRAST"))
          std::printf("contrast %s %s %.2f\n", state.c_str(), c.path.c_str(), c.ratio);
        if (c.ratio < floor)
          faults.push_back(state + ": " + c.path + " \"" + c.label->Text().substr(0, 40) +
                           "\" has a contrast of " + std::to_string(c.ratio).substr(0, 4) +
                           ":1, under " + std::to_string(floor).substr(0, 3));
      }
    SDL_FreeSurface(behind);
    SDL_FreeSurface(drawn);
    std::remove(behindPath.c_str());
  }
  std::string Report() const {
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    return all;
  }
};

}  // namespace vg::testing
