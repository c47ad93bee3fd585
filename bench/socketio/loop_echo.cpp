// An echo through the running program next to the bare transport's, against the npm server:
//   - bare: our client on a context that runs nothing else, the answer's handler sending the
//     next echo at once (what the transport itself costs);
//   - loop: the same echo inside the frame loop as the game runs it, over the program's own scene
//     on its pairing screen while it searches for a partner, which moves every frame (60 frames a
//     second, its wait between frames, each frame drawn into an offscreen surface of the window's
//     size): server event -> socket handler -> channel -> a handler that parses the payload and
//     emits -> server;
//   - sleeping loop: the same loop without its wait, polling once a frame and sleeping, as it did
//     before; fewer trips, since each costs a frame.
// The modes run in alternating rounds so that a noisy machine affects them alike. Each sample is
// the time from one arrival to the next, so the handler's own work is counted in both.
//
//   loop_echo [rounds=5] [trips per round=3000]
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/percentile.h"
#include "bench/support/running_loop.h"
#include "bench/ui/pairing_fixture.h"
#include "platform/json/json.h"
#include "platform/scene/channel.h"
#include "platform/scene/main_loop.h"
#include "platform/socketio/socket_io.h"
#include "tests/protocol/peer.h"

namespace vg {
namespace {

using namespace std::chrono_literals;
using steady = std::chrono::steady_clock;

const std::string PAYLOAD =
    R"({"questionId":17,"question":"क्या आपको पहाड़ पसंद हैं?","questionNumber":3,)"
    R"("totalQuestions":10,"timer":15,"expected":"हाँ","players":["u7","p2"]})";

// Counts arrivals and sends the next echo; calls `done` after the last one.
struct Echoer {
  SocketIoSocket* socket = nullptr;
  int left = 0;
  steady::time_point last;
  std::vector<double> samplesUs;
  std::function<void()> done;

  void OnEcho(const std::string& text) {
    const JsonNode data = JsonNode::Parse(text);
    if (data["questionId"].Int() != 17) throw std::runtime_error("echo garbled");
    const auto now = steady::now();
    samplesUs.push_back(std::chrono::duration<double, std::micro>(now - last).count());
    last = now;
    if (--left == 0) return done();
    socket->Emit("echo", text);
  }
};

enum class Mode { Bare, Loop, SleepingLoop };

std::vector<double> Run(Mode mode, const std::string& url, int trips, std::uint64_t* drawn,
                        std::uint64_t* frames) {
  boost::asio::io_context io;
  SocketIoManager manager(io, url);
  SocketIoSocket& socket = manager.Socket();
  bool connected = false;
  socket.OnConnect([&] { connected = true; });
  manager.Open();
  if (!test::RunUntil(
          io, [&] { return connected; }, 20s))
    throw std::runtime_error("no connect");

  Echoer echoer;
  echoer.socket = &socket;
  echoer.left = trips;
  Channel<void(const std::string&)> received;
  received.Subscribe<&Echoer::OnEcho>(&echoer);
  socket.On("echo", [&](const SocketArgs& args) { received.Publish(FirstArgText(args)); });

  if (mode == Mode::Bare) {
    bool finished = false;
    echoer.done = [&] { finished = true; };
    echoer.last = steady::now();
    socket.Emit("echo", PAYLOAD);
    if (!test::RunUntil(
            io, [&] { return finished; }, 60s))
      throw std::runtime_error("no echo");
    return echoer.samplesUs;
  }

  // The scene as the program builds it, searching on its pairing screen.
  Pairing pairing;
  pairing.StartAsEnglishPlayer();
  bench::RunningLoop running(io, *pairing.scene, /*waits=*/mode == Mode::Loop);
  MainLoop& loop = running.Loop();
  loop.AddHook(LoopPhase::PlatformEvents, [frames] { ++*frames; });
  echoer.done = [&] { loop.Quit(); };
  echoer.last = steady::now();
  socket.Emit("echo", PAYLOAD);
  loop.Run(60);
  *drawn += running.FramesDrawnSinceStart();
  return echoer.samplesUs;
}

}  // namespace
}  // namespace vg

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::stoi(argv[1]) : 5;
  const int trips = argc > 2 ? std::stoi(argv[2]) : 3000;
  vg::test::NodeServer server({"--quiet"});
  std::vector<double> bare, loop, sleeping;
  std::uint64_t drawn = 0, frames = 0;
  for (int r = 0; r < rounds; ++r) {
    const auto b = vg::Run(vg::Mode::Bare, server.Url(), trips, &drawn, &frames);
    const auto l = vg::Run(vg::Mode::Loop, server.Url(), trips, &drawn, &frames);
    const auto s = vg::Run(vg::Mode::SleepingLoop, server.Url(), std::max(10, trips / 10), &drawn,
                           &frames);
    bare.insert(bare.end(), b.begin(), b.end());
    loop.insert(loop.end(), l.begin(), l.end());
    sleeping.insert(sleeping.end(), s.begin(), s.end());
    std::printf("round %d: median bare %.1f us, loop %.1f us, sleeping loop %.1f us\n", r + 1,
                vg::bench::Percentile(b, 0.5), vg::bench::Percentile(l, 0.5),
                vg::bench::Percentile(s, 0.5));
  }
  const double b50 = vg::bench::Percentile(bare, 0.5), l50 = vg::bench::Percentile(loop, 0.5),
               s50 = vg::bench::Percentile(sleeping, 0.5);
  std::printf("\n%-26s %12s %12s %12s\n", "echo, all rounds", "median", "p99", "ratio");
  std::printf("%-26s %9.1f us %9.1f us %12s\n", "bare transport", b50,
              vg::bench::Percentile(bare, 0.99), "1.00");
  std::printf("%-26s %9.1f us %9.1f us %12.2f\n", "running loop", l50,
              vg::bench::Percentile(loop, 0.99), l50 / b50);
  std::printf("%-26s %9.1f us %9.1f us %12.2f\n", "sleeping loop (before)", s50,
              vg::bench::Percentile(sleeping, 0.99), s50 / b50);
  std::printf("frames drawn during the echoes: %llu of %llu (the search moves every frame)\n",
              static_cast<unsigned long long>(drawn), static_cast<unsigned long long>(frames));
  return 0;
}
