// Resident memory of the program's scene at the canvas's full size (1080 x 1920, the offscreen
// renderer the automation interface takes screenshots with): after building it (the baseline),
// with every panel shown once, after 200 and 400 further panel switches, each drawn, and the peak
// while the finding-partner circles grow across the screen, drawn every frame. Between the first
// showing and the switches every panel is shot for review; that peak is the screenshots' (PNG
// encoding of the whole canvas), reported apart, and the peak is reset before and after it where
// the system allows. The last line sums it up for scripts, its peak the module's own.
// VG_DEFAULT_MALLOC=1 leaves the allocator as the C library sets it, for comparison.
// The time a switch takes is printed too: memory saved by making things again is paid there.
//
//   panels_memory [folder for the screenshots=/tmp/vg-panels]
//
// For a heap profiler: VG_EXIT_AFTER=build|shown|switches ends the run there without freeing
// anything, so what the profiler reports as left over is what that step holds; VG_PEAKS=1 names
// the panels whose showing raised the peak.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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

struct Resident {
  double rss = 0, peak = 0;  // VmRSS and VmHWM, MiB
};

Resident Now() {
  std::ifstream status("/proc/self/status");
  Resident r;
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) r.rss = std::stod(line.substr(6)) / 1024;
    if (line.rfind("VmHWM:", 0) == 0) r.peak = std::stod(line.substr(6)) / 1024;
  }
  return r;
}

// Starts the peak again from what is resident now.
bool ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.close();
  return bool(clear);
}

Resident Report(const char* when) {
  const Resident r = Now();
  const auto text = vg::TextEngine::Instance().Stats();
  const struct mallinfo2 heap = mallinfo2();
  std::printf("%-36s rss %6.1f MiB  peak %6.1f MiB  heap in use %6.1f MiB  text cache %5.1f MiB\n",
              when, r.rss, r.peak, double(heap.uordblks + heap.hblkhd) / (1 << 20),
              double(text.bytes) / (1 << 20));
  return r;
}

void ExitIf(const std::string& step) {
  const char* at = getenv("VG_EXIT_AFTER");
  if (!at || step != at) return;
  std::fflush(stdout);
  _exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  // As the program does; VG_DEFAULT_MALLOC=1 measures without it.
  if (!getenv("VG_DEFAULT_MALLOC")) vg::ReturnFreedPixelMemory();
  // VG_TEXT_CACHE_MB=n tries another bound for the cache of rendered texts.
  if (const char* mb = getenv("VG_TEXT_CACHE_MB"))
    vg::TextEngine::Instance().SetCacheLimit(std::size_t(std::atof(mb) * (1 << 20)));
  const std::string folder = argc > 1 ? argv[1] : "/tmp/vg-panels";
  vg::Pairing pairing;
  auto renderer = vg::Renderer::Offscreen(int(vg::CANVAS_WIDTH), int(vg::CANVAS_HEIGHT));
  pairing.StartAsEnglishPlayer();
  renderer->DrawIfChanged(*pairing.scene);
  const Resident built = Report("built, first panel drawn (baseline)");
  ExitIf("build");
  auto show = [&](std::size_t i) {
    vg::ActionManager::Get().OnEnableOneAndDisableRestUIPanel.Publish(vg::UIPanelEnum(i));
    pairing.Frames(2);
    renderer->DrawIfChanged(*pairing.scene);
  };
  for (std::size_t i = 0; i < vg::UI_PANEL_COUNT; ++i) {
    const double before = Now().peak;
    show(i);
    if (getenv("VG_PEAKS") && Now().peak > before + 1)
      std::printf("  peak rose to %.1f MiB showing %s\n", Now().peak,
                  std::string(vg::UI_PANEL_NAMES[i]).c_str());
  }
  const Resident shown = Report("every panel shown once");
  ExitIf("shown");
  // The screenshots for review: writing a PNG of the whole canvas is this program's own doing, and
  // its peak is told apart from the module's.
  const bool shootingPeakAlone = ResetPeak();
  for (std::size_t i = 0; i < vg::UI_PANEL_COUNT; ++i) {
    show(i);
    renderer->Screenshot(*pairing.scene,
                         folder + "/" + std::string(vg::UI_PANEL_NAMES[i]) + ".png");
  }
  const Resident shot = Report(shootingPeakAlone ? "every panel shot (peak of the shooting)"
                                                 : "every panel shot (peak of the run)");
  ResetPeak();
  auto switches = [&](int n) {
    for (int i = 0; i < n; ++i) {
      const std::size_t panel = std::size_t(i * 7) % vg::UI_PANEL_COUNT;
      const double before = Now().peak;
      show(panel);
      if (getenv("VG_PEAKS") && Now().peak > before + 1)
        std::printf("  peak rose to %.1f MiB showing %s\n", Now().peak,
                    std::string(vg::UI_PANEL_NAMES[panel]).c_str());
    }
  };
  auto start = std::chrono::steady_clock::now();
  switches(200);
  const double msPerSwitch =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
      200;
  const Resident after200 = Report("after 200 more switches");
  std::printf(
      "  %.2f ms a switch (shown, laid out, drawn), text cache hits %.0f %%\n", msPerSwitch,
      100.0 * double(vg::TextEngine::Instance().Stats().hits) /
          double(std::max<std::uint64_t>(1, vg::TextEngine::Instance().Stats().hits +
                                                vg::TextEngine::Instance().Stats().misses)));
  ExitIf("switches");
  switches(200);
  const Resident after400 = Report("after 400 more switches");

  // Two whole pulses of both circles, each frame drawn, from the panel already shown.
  vg::ActionManager::Get().OnEnableOneAndDisableRestUIPanel.Publish(
      vg::UIPanelEnum::FindingPartnerPanel);
  pairing.Frames(1);
  renderer->DrawIfChanged(*pairing.scene);
  const bool reset = ResetPeak();
  start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 7 * 60; ++frame) {
    const double before = Now().peak;
    pairing.Frames(1);
    renderer->DrawIfChanged(*pairing.scene);
    if (getenv("VG_PEAKS") && Now().peak > before + 0.3)
      std::printf("  peak rose to %.1f MiB at frame %d (rss %.1f)\n", Now().peak, frame, Now().rss);
  }
  const double msPerFrame =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
      (7 * 60);
  const Resident searching = Report(reset ? "searching circles, 7 s (peak of it)"
                                          : "searching circles, 7 s (peak of the run)");
  // The module's own peak: showing every panel, the switches and the search, not the shooting.
  const double peak = std::max({shown.peak, after400.peak, searching.peak});
  std::printf(
      "summary built %.1f shown %.1f after200 %.1f after400 %.1f peak %.1f "
      "searching %.1f searching_peak %.1f shooting_peak %.1f ms_per_switch %.2f "
      "ms_per_searching_frame %.2f\n",
      built.rss, shown.rss, after200.rss, after400.rss, peak, searching.rss, searching.peak,
      shot.peak, msPerSwitch, msPerFrame);
  return 0;
}
