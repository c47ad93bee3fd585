// A whole recorded session played into the program's scene again, headless, drawn every frame
// into an offscreen surface of the window's size (540 x 960) or the canvas's (1080 x 1920): what
// each frame costs, and the frame of each panel switch above all, which must stay within a
// sixtieth of a second. The server's events are delivered at their recorded times between frames,
// as the loop's wait delivers them, and each frame is charged with the events delivered before
// it. Deterministic: the same file gives the same frames, so that a change can be measured
// frame by frame, and the program can be run under a profiler.
//
//   session_replay [events.jsonl=tests/scene/bot_session.jsonl] [width=540 height=960] [runs=3]
//                  [events=all]
//
// Under a profiler, `events` stops the run after that many events (and a second of frames), to
// look at the start of a session alone.
// The file is what bench/app/player_feel.js --record writes: one {"ms": t, "packet": "42[...]"}
// a line. Pictures named in the events are answered with pictures of 256 x 256.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/percentile.h"
#include "bench/ui/pairing_fixture.h"
#include "platform/render/renderer.h"
#include "platform/text/text_engine.h"
#include "tests/support/recorded_session.h"

namespace vg {
namespace {

using Recorded = testing::RecordedEvent;

double WallMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double CpuMs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

std::string ShownPanels(const SceneRefs& refs) {
  std::string shown;
  for (std::size_t i = 0; i < UI_PANEL_COUNT; ++i)
    if (refs.Panel(UIPanelEnum(i)).ActiveSelf())
      shown += (shown.empty() ? "" : "+") + std::string(UI_PANEL_NAMES[i]);
  return shown;
}

struct Switch {
  std::string panels, after;
  double ms, wallMs;
  double handlersMs, tickMs, drawMs;  // CPU: the events' handlers, the scene's step, the drawing
  std::uint64_t layouts, shapes;      // texts laid out, shapes and cut pictures made
};

struct Run {
  std::vector<double> frames;  // CPU ms of every frame, with the events delivered before it
  std::vector<double> wallFrames;  // the same on the clock: it counts what the frame waited for
  std::vector<Switch> switches;
  std::uint64_t shapesMade = 0;    // generated shapes and cut pictures over the session
  std::size_t framesMaking = 0;    // frames that generated at least one
};

Run PlaySession(const std::vector<Recorded>& events, int width, int height) {
  // Each run starts as the program does, with no text laid out yet.
  TextEngine::Instance().ClearCache();
  Pairing p;
  auto renderer = Renderer::Offscreen(width, height);
  // Every picture the events name answers, so that no screen shows a picture's stand-in.
  for (const std::string& path : testing::PicturesNamedIn(events))
    p.web->AddPicture(NetworkConstants::PROFILE_PIC_BASE_URL + path, 256, 256);
  p.scene->Load();
  p.Frames(1);
  p.server.Last().Connect();
  Run run;
  std::string shown = ShownPanels(p.refs);
  constexpr double FRAME_MS = 1000.0 / 60;
  double sceneMs = 0;
  std::size_t next = 0;
  // A second of frames after the last event lets what it started finish.
  const double end = events.back().ms + 1000;
  while (sceneMs < end) {
    const double start = CpuMs(), wallStart = WallMs();
    std::string delivered;
    const auto layouts = TextEngine::Instance().Stats().misses;
    const auto shapes = renderer->GeneratedCount();
    for (; next < events.size() && events[next].ms <= sceneMs; ++next) {
      p.server.Last().Deliver(events[next].name, events[next].payload);
      delivered = events[next].name;
    }
    const double handled = CpuMs();
    p.Frames(1);
    const double ticked = CpuMs();
    renderer->DrawIfChanged(*p.scene);
    const double drawn = CpuMs();
    const double cost = drawn - start, wall = WallMs() - wallStart;
    run.frames.push_back(cost);
    run.wallFrames.push_back(wall);
    const auto made = renderer->GeneratedCount() - shapes;
    run.shapesMade += made;
    run.framesMaking += made > 0;
    sceneMs += FRAME_MS;
    const std::string now = ShownPanels(p.refs);
    if (now != shown)
      run.switches.push_back({now, delivered, cost, wall, handled - start, ticked - handled,
                              drawn - ticked, TextEngine::Instance().Stats().misses - layouts,
                              renderer->GeneratedCount() - shapes});
    shown = now;
  }
  return run;
}

}  // namespace
}  // namespace vg

int main(int argc, char** argv) {
  const std::string file =
      argc > 1 ? argv[1] : std::string(VG_SOURCE_DIR) + "/tests/scene/bot_session.jsonl";
  auto events = vg::testing::ReadRecordedSession(file);
  if (argc > 5) events.resize(std::min(events.size(), std::size_t(std::atoi(argv[5]))));
  const int width = argc > 3 ? std::atoi(argv[2]) : 540, height = argc > 3 ? std::atoi(argv[3]) : 960;
  const int runs = argc > 4 ? std::atoi(argv[4]) : 3;
  if (events.empty()) {
    std::fprintf(stderr, "no events in %s\n", file.c_str());
    return 1;
  }
  std::printf("%zu events over %.0f s, drawn at %d x %d\n", events.size(), events.back().ms / 1000,
              width, height);
  std::vector<std::vector<double>> switchMs;  // by switch, over runs
  std::vector<vg::Switch> names;
  std::vector<double> worst, p99, worstWall;
  for (int r = 0; r < runs; ++r) {
    const vg::Run run = vg::PlaySession(events, width, height);
    if (r == 0) names = run.switches;
    for (std::size_t i = 0; i < run.switches.size() && i < names.size(); ++i) {
      if (switchMs.size() <= i) switchMs.emplace_back();
      switchMs[i].push_back(run.switches[i].ms);
    }
    worst.push_back(*std::max_element(run.frames.begin(), run.frames.end()));
    worstWall.push_back(*std::max_element(run.wallFrames.begin(), run.wallFrames.end()));
    p99.push_back(vg::bench::Percentile(run.frames, 0.99));
    std::printf("run %d: %zu frames, CPU p50 %.2f ms, p99 %.2f ms, longest %.2f ms (%.2f on the clock), "
                "%llu shapes made in %zu frames\n",
                r + 1, run.frames.size(), vg::bench::Percentile(run.frames, 0.5), p99.back(),
                worst.back(), worstWall.back(), (unsigned long long)run.shapesMade, run.framesMaking);
  }
  std::printf("\nthe frame of each panel switch in the first run (the program's first time), ms:\n"
              "  CPU, on the clock, of CPU the events' handlers, the scene's step and the drawing, "
              "texts laid out, shapes made; the CPU median of all runs\n");
  for (std::size_t i = 0; i < switchMs.size(); ++i) {
    const vg::Switch& s = names[i];
    std::printf("  %6.2f %6.2f | %5.2f %5.2f %5.2f | %3llu %3llu | %6.2f  %s (%s)\n", switchMs[i][0],
                s.wallMs, s.handlersMs, s.tickMs, s.drawMs, (unsigned long long)s.layouts,
                (unsigned long long)s.shapes, vg::bench::Percentile(switchMs[i], 0.5),
                s.panels.c_str(), s.after.c_str());
  }
  double longest = 0, longestWall = 0;
  for (const auto& s : switchMs) longest = std::max(longest, s[0]);
  for (const auto& s : names) longestWall = std::max(longestWall, s.wallMs);
  std::printf("summary first_run_longest_switch_ms %.2f (%.2f on the clock) longest_frame_ms %.2f "
              "p99_frame_ms %.2f\n",
              longest, longestWall, vg::bench::Percentile(worst, 0.5), vg::bench::Percentile(p99, 0.5));
  return 0;
}
