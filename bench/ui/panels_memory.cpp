// Resident memory of the program's scene at the canvas's full size (1080 x 1920, the offscreen
// renderer the automation interface takes screenshots with): after building it (the baseline),
// with every panel shown once and shot, and after 200 further panel switches, each drawn.
// VG_DEFAULT_MALLOC=1 leaves the allocator as the C library sets it, for comparison.
//
//   panels_memory [folder for the screenshots=/tmp/vg-panels]
#include <malloc.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/ui/pairing_fixture.h"
#include "core/action_manager.h"
#include "core/enums.h"
#include "platform/render/pixel_memory.h"
#include "platform/render/renderer.h"
#include "platform/text/text_engine.h"

namespace {

// VmRSS and VmHWM of this process, in MiB.
std::pair<double, double> Resident() {
  std::ifstream status("/proc/self/status");
  double rss = 0, peak = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) rss = std::stod(line.substr(6)) / 1024;
    if (line.rfind("VmHWM:", 0) == 0) peak = std::stod(line.substr(6)) / 1024;
  }
  return {rss, peak};
}

void Report(const char* when) {
  const auto [rss, peak] = Resident();
  const auto text = vg::TextEngine::Instance().Stats();
  const struct mallinfo2 heap = mallinfo2();
  std::printf("%-36s rss %6.1f MiB  peak %6.1f MiB  heap in use %6.1f MiB  text cache %5.1f MiB\n",
              when, rss, peak, double(heap.uordblks + heap.hblkhd) / (1 << 20),
              double(text.bytes) / (1 << 20));
}

}  // namespace

int main(int argc, char** argv) {
  // As the program does; VG_DEFAULT_MALLOC=1 measures without it.
  if (!getenv("VG_DEFAULT_MALLOC")) vg::ReturnFreedPixelMemory();
  const std::string folder = argc > 1 ? argv[1] : "/tmp/vg-panels";
  vg::Pairing pairing;
  auto renderer = vg::Renderer::Offscreen(int(vg::CANVAS_WIDTH), int(vg::CANVAS_HEIGHT));
  pairing.StartAsEnglishPlayer();
  renderer->DrawIfChanged(*pairing.scene);
  Report("built, first panel drawn (baseline)");
  auto show = [&](std::size_t i) {
    vg::ActionManager::Get().OnEnableOneAndDisableRestUIPanel.Publish(vg::UIPanelEnum(i));
    pairing.Frames(2);
    renderer->DrawIfChanged(*pairing.scene);
  };
  for (std::size_t i = 0; i < vg::UI_PANEL_COUNT; ++i) {
    show(i);
    renderer->Screenshot(*pairing.scene,
                         folder + "/" + std::string(vg::UI_PANEL_NAMES[i]) + ".png");
  }
  Report("every panel shown and shot");
  for (int i = 0; i < 200; ++i) {
    const double before = Resident().second;
    show(std::size_t(i * 7) % vg::UI_PANEL_COUNT);
    if (getenv("VG_PEAKS") && Resident().second > before + 1)
      std::printf("  peak rose to %.1f MiB showing %s\n", Resident().second,
                  std::string(vg::UI_PANEL_NAMES[std::size_t(i * 7) % vg::UI_PANEL_COUNT]).c_str());
  }
  Report("after 200 more switches");
  for (int i = 0; i < 200; ++i) show(std::size_t(i * 7) % vg::UI_PANEL_COUNT);
  Report("after 400 more switches");
  return 0;
}
