// Resident memory of the program's scene at the canvas's full size (1080 x 1920, the offscreen
// renderer the automation interface takes screenshots with): after building it (the baseline),
// with every panel shown once and shot, and after 200 further panel switches, each drawn.
// VG_DEFAULT_MALLOC=1 leaves the allocator as the C library sets it, for comparison.
//
//   panels_memory [folder for the screenshots=/tmp/vg-panels]
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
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
  // For a heap profiler: VG_EXIT_AFTER=build|shown|switches ends the run there without freeing
  // anything, so what the profiler reports as left over is what that step holds.
  const std::string exitAfter = getenv("VG_EXIT_AFTER") ? getenv("VG_EXIT_AFTER") : "";
  if (getenv("VG_SMAPS")) {
    std::ifstream maps("/proc/self/smaps");
    std::string line, name;
    std::map<std::string, long> byName;
    while (std::getline(maps, line)) {
      if (line.find('-') < 16 && line.find(' ') > 8) {
        const auto at = line.find_first_of('/', 0);
        const auto br = line.find('[');
        name = at != std::string::npos   ? line.substr(at)
               : br != std::string::npos ? line.substr(br)
                                         : "anon";
      } else if (line.rfind("Rss:", 0) == 0)
        byName[name] += std::stol(line.substr(4));
    }
    for (auto& [n, kb] : byName)
      if (kb > 300) std::printf("  %7ld kB %s\n", kb, n.c_str());
  }
  if (exitAfter == "build") {
    std::fflush(stdout);
    _exit(0);
  }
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
  if (getenv("VG_SMAPS")) malloc_stats();
  if (exitAfter == "shown") {
    std::fflush(stdout);
    _exit(0);
  }
  for (int i = 0; i < 200; ++i) {
    const double before = Resident().second;
    show(std::size_t(i * 7) % vg::UI_PANEL_COUNT);
    if (getenv("VG_PEAKS") && Resident().second > before + 1)
      std::printf("  peak rose to %.1f MiB showing %s\n", Resident().second,
                  std::string(vg::UI_PANEL_NAMES[std::size_t(i * 7) % vg::UI_PANEL_COUNT]).c_str());
  }
  Report("after 200 more switches");
  if (exitAfter == "switches") {
    std::fflush(stdout);
    _exit(0);
  }
  for (int i = 0; i < 200; ++i) show(std::size_t(i * 7) % vg::UI_PANEL_COUNT);
  Report("after 400 more switches");
  return 0;
}
