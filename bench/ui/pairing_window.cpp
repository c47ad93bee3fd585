// CPU per frame of the pairing screen while the partner strip scrolls, drawn in a 540 x 960
// window through SDL's software renderer (run it under a display; xvfb-run will do): the scene as
// the program builds it, after a player has connected. Partial frames against whole ones, in
// alternating rounds on the same window, the whole redraw being the baseline.
//
//   SDL_RENDER_DRIVER=software xvfb-run -a pairing_window [rounds=5] [frames per round=240]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/ui/pairing_fixture.h"
#include "matchmaking/auto_scroll.h"
#include "platform/render/window.h"

namespace vg {
namespace {

double CpuMicros() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace
}  // namespace vg

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
  const int frames = argc > 2 ? std::atoi(argv[2]) : 240;
  vg::Pairing pairing;
  pairing.StartAsEnglishPlayer();
  vg::Window window(*pairing.scene, &pairing.lifecycle);
  if (!window.Ok()) {
    std::fprintf(stderr, "no window: %s\n", window.Error().c_str());
    return 1;
  }
  vg::Renderer& renderer = window.GetRenderer();
  // The cards slide in first; the strip starts once they are in.
  for (int i = 0; i < 180; ++i) {
    pairing.Frames(1);
    renderer.DrawIfChanged(*pairing.scene);
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer.Native(), &info);
  vg::AutoScroll* strip = pairing.scene->Root().GetComponentInChildren<vg::AutoScroll>();
  std::printf("renderer %s, %dx%d; strip scrolling: %s\n", info.name, renderer.OutputWidth(),
              renderer.OutputHeight(), strip && strip->startScrolling ? "yes" : "no");

  std::vector<double> partial, whole;
  long long partialPixels = 0, drawn = 0;
  for (int r = 0; r < rounds * 2; ++r) {
    const bool isPartial = r % 2 == 0;
    renderer.SetPartialRedraw(isPartial);
    pairing.Frames(1);
    window.PumpEvents();
    renderer.DrawIfChanged(*pairing.scene);
    const auto before = renderer.FramesDrawn();
    const double start = vg::CpuMicros();
    for (int f = 0; f < frames; ++f) {
      pairing.Frames(1);
      window.PumpEvents();
      if (renderer.DrawIfChanged(*pairing.scene) && isPartial)
        partialPixels += renderer.LastDamagePixels();
    }
    const double perFrame = (vg::CpuMicros() - start) / frames;
    (isPartial ? partial : whole).push_back(perFrame);
    if (isPartial) drawn += static_cast<long long>(renderer.FramesDrawn() - before);
    std::printf("round %d %s: %.0f us per frame\n", r / 2 + 1, isPartial ? "partial" : "whole",
                perFrame);
  }
  const double p = vg::Median(partial), w = vg::Median(whole);
  std::printf("\n%-40s %10.0f us\n%-40s %10.0f us\n%-40s %10.2f\n", "whole redraw (baseline)", w,
              "partial redraw", p, "ratio", p / w);
  std::printf("partial frames drawn %lld of %d, mean repainted %.1f%% of the window\n", drawn,
              rounds * frames,
              drawn ? 100.0 * double(partialPixels) / double(drawn) /
                          (double(renderer.OutputWidth()) * renderer.OutputHeight())
                    : 0.0);
  return 0;
}
