// A GET of a small JSON body from a loopback HTTP/1.1 server (in this process, on a thread of its
// own, keeping connections alive), timed three ways in the same run:
//   - bare: one curl easy handle performing the GETs, one every 1/60 s like the loops, so that
//     both find the machine equally idle between them (what curl itself costs; the connection is
//     reused as in the others);
//   - loop: HttpClient on the loop's io_context inside the frame loop as the game runs it (60
//     frames a second, its wait between frames, an offscreen renderer that draws only when
//     something changed), a GET sent from each frame once the previous one has been answered;
//   - polled loop: the same loop with the client on a context of its own that a frame hook polls
//     once a frame, as the program did before.
// The modes run in alternating rounds so that a noisy machine affects them alike. Each sample is
// the time from sending a GET to running its completion (bare: the whole curl_easy_perform).
//
//   loop_get [rounds=5] [trips per round=120]
#include <curl/curl.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/percentile.h"
#include "bench/support/running_loop.h"
#include "platform/http/http_client.h"
#include "platform/socketio/socket_io.h"

namespace vg {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;
using steady = std::chrono::steady_clock;
using bench::Percentile;

const std::string BODY = R"({"playerId":"u7","city":"पुणे","score":17,"round":3})";

// Answers every request on every connection with BODY, until the process ends.
class LoopbackServer {
 public:
  LoopbackServer() : acceptor_(io_, {net::ip::make_address("127.0.0.1"), 0}) {
    port_ = acceptor_.local_endpoint().port();
    std::thread([this] { Accept(); }).detach();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/profile"; }

 private:
  void Accept() {
    for (;;) {
      auto socket = std::make_shared<tcp::socket>(io_);
      acceptor_.accept(*socket);
      socket->set_option(tcp::no_delay(true));
      std::thread([socket] { Serve(*socket); }).detach();
    }
  }
  static void Serve(tcp::socket& socket) {
    const std::string answer =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
        "Content-Length: " +
        std::to_string(BODY.size()) + "\r\n\r\n" + BODY;
    net::streambuf in;
    boost::system::error_code ec;
    for (;;) {
      const std::size_t n = net::read_until(socket, in, "\r\n\r\n", ec);
      if (ec) return;
      in.consume(n);
      net::write(socket, net::buffer(answer), ec);
      if (ec) return;
    }
  }
  net::io_context io_;
  tcp::acceptor acceptor_;
  int port_ = 0;
};

std::size_t Discard(char*, std::size_t size, std::size_t count, void*) {
  return size * count;
}

std::vector<double> Bare(const std::string& url, int trips) {
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
  std::vector<double> samples;
  auto due = steady::now();
  for (int i = 0; i < trips; ++i) {
    std::this_thread::sleep_until(due += std::chrono::microseconds(16667));
    const auto start = steady::now();
    if (curl_easy_perform(easy) != CURLE_OK) throw std::runtime_error("bare GET failed");
    samples.push_back(std::chrono::duration<double, std::micro>(steady::now() - start).count());
  }
  curl_easy_cleanup(easy);
  return samples;
}

enum class Mode { Loop, PolledLoop };

std::vector<double> ThroughTheLoop(Mode mode, const std::string& url, int trips,
                                   std::uint64_t* drawn) {
  net::io_context io;
  auto http =
      mode == Mode::Loop ? std::make_unique<HttpClient>(io) : std::make_unique<HttpClient>();

  const auto screen = bench::OneLabel("Profile");
  bench::RunningLoop running(io, *screen, /*waits=*/true, [&] {
    if (mode == Mode::PolledLoop) http->Poll();
  });
  MainLoop& loop = running.Loop();

  // As the game does it: a request is sent from a frame, and its answer is taken when it comes.
  std::vector<double> samples;
  int left = trips;
  bool waiting = false;
  steady::time_point sent;
  loop.AddHook(LoopPhase::PlatformEvents, [&] {
    if (waiting) return;
    waiting = true;
    sent = steady::now();
    http->Send({"GET", url, {}, {}}, [&](const HttpResponse& r) {
      if (r.result != HttpResult::Success || r.text != BODY)
        throw std::runtime_error("GET failed: " + r.error);
      samples.push_back(std::chrono::duration<double, std::micro>(steady::now() - sent).count());
      waiting = false;
      if (--left == 0) loop.Quit();
    });
  });
  loop.Run(60);
  *drawn += running.FramesDrawnSinceStart();
  return samples;
}

}  // namespace
}  // namespace vg

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::stoi(argv[1]) : 5;
  const int trips = argc > 2 ? std::stoi(argv[2]) : 120;
  curl_global_init(CURL_GLOBAL_DEFAULT);
  vg::LoopbackServer server;
  std::vector<double> bare, loop, polled;
  std::uint64_t drawn = 0;
  for (int r = 0; r < rounds; ++r) {
    const auto b = vg::Bare(server.Url(), trips);
    const auto l = vg::ThroughTheLoop(vg::Mode::Loop, server.Url(), trips, &drawn);
    const auto p = vg::ThroughTheLoop(vg::Mode::PolledLoop, server.Url(), trips, &drawn);
    bare.insert(bare.end(), b.begin(), b.end());
    loop.insert(loop.end(), l.begin(), l.end());
    polled.insert(polled.end(), p.begin(), p.end());
    std::printf("round %d: median bare %.1f us, loop %.1f us, polled loop %.1f us\n", r + 1,
                vg::Percentile(b, 0.5), vg::Percentile(l, 0.5), vg::Percentile(p, 0.5));
  }
  const double b50 = vg::Percentile(bare, 0.5), l50 = vg::Percentile(loop, 0.5),
               p50 = vg::Percentile(polled, 0.5);
  std::printf("\n%-30s %12s %12s %12s\n", "GET, all rounds", "median", "p99", "ratio");
  std::printf("%-30s %9.1f us %9.1f us %12s\n", "bare curl easy transfer", b50,
              vg::Percentile(bare, 0.99), "1.00");
  std::printf("%-30s %9.1f us %9.1f us %12.2f\n", "running loop", l50, vg::Percentile(loop, 0.99),
              l50 / b50);
  std::printf("%-30s %9.1f us %9.1f us %12.2f\n", "polled once a frame (before)", p50,
              vg::Percentile(polled, 0.99), p50 / b50);
  std::printf("frames drawn during the GETs (nothing visible changed): %llu\n",
              static_cast<unsigned long long>(drawn));
  return 0;
}
