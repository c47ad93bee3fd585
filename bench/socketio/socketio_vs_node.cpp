// Our Socket.IO client next to npm socket.io-client, against the same npm server on loopback:
//   - round trip of an echo event (emit to handler of the answer), wall time, median;
//   - client-side CPU per received event (frame read to a handler that parses the payload and
//     reads two fields), over a burst the server sends in one go: the client process's CPU time
//     (user + system) divided by the events, so the server's work is not counted;
//   - our heap allocations per received event over the same burst (operator new counted).
// The two clients run in alternating rounds so that a noisy machine affects both alike.
//
//   socketio_vs_node [rounds=5] [round trips per round=300] [burst=20000]
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/percentile.h"
#include "platform/json/json.h"
#include "platform/socketio/socket_io.h"
#include "tests/platform/socketio/count_allocations.h"
#include "tests/protocol/peer.h"

namespace vg {
namespace {

using namespace std::chrono_literals;

const std::string PAYLOAD =
    R"({"questionId":17,"question":"क्या आपको पहाड़ पसंद हैं?","questionNumber":3,)"
    R"("totalQuestions":10,"timer":15,"expected":"हाँ","players":["u7","p2"]})";

// The user-space part alone: the rest is the kernel's (receiving, waking up), which bounds both.
double UserMicros() {
  rusage u;
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec) * 1e6 + double(u.ru_utime.tv_usec);
}

double CpuMicros() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The loop as the game runs it: poll what is ready, else wait a little for the next thing.
bool Loop(boost::asio::io_context& io, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    io.restart();
    if (io.poll() == 0) {
      io.restart();
      io.run_one_for(1ms);
    }
  }
  return true;
}

struct Round {
  std::vector<double> rttUs;
  double cpuPerEventUs = 0;
  double userPerEventUs = 0;
  double allocationsPerEvent = 0;
};

Round Ours(const std::string& url, int trips, int burst) {
  boost::asio::io_context io;
  SocketIoManager manager(io, url);
  SocketIoSocket& socket = manager.Socket();
  bool connected = false;
  socket.OnConnect([&] { connected = true; });
  manager.Open();
  if (!Loop(io, [&] { return connected; })) throw std::runtime_error("no connect");

  Round round;
  int answers = 0;
  socket.On("echo", [&](const SocketArgs& args) {
    if (!args.empty() && args[0].is_string()) ++answers;
  });
  for (int i = 0; i < trips; ++i) {
    const auto start = std::chrono::steady_clock::now();
    socket.Emit("echo", PAYLOAD);
    if (!Loop(io, [&] { return answers == i + 1; })) throw std::runtime_error("no echo");
    round.rttUs.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
  }

  int ticks = 0;
  long checksum = 0;
  socket.On("tick", [&](const SocketArgs& args) {
    const JsonNode data = JsonNode::Parse(FirstArgText(args));
    checksum += data["questionId"].Int() + long(data["question"].Text().size());
    ++ticks;
  });
  // A warm-up burst as the baseline has one (it needs it for its JIT), then the measured one.
  for (const int count : {std::min(2000, burst), burst}) {
    ticks = 0;
    const double before = CpuMicros(), userBefore = UserMicros();
    const long allocated = test::Allocations();
    socket.Emit("burst", DumpJson({{"event", "tick"}, {"args", {PAYLOAD}}, {"count", count}}));
    if (!Loop(io, [&] { return ticks == count; })) throw std::runtime_error("burst incomplete");
    round.cpuPerEventUs = (CpuMicros() - before) / count;
    round.userPerEventUs = (UserMicros() - userBefore) / count;
    round.allocationsPerEvent = double(test::Allocations() - allocated) / count;
  }
  if (checksum == 0) throw std::runtime_error("nothing read");
  return round;
}

Round Node(const std::string& url, int trips, int burst) {
  test::Peer node({"node", test::SourcePath("bench/socketio/node_baseline.js"), url,
                   std::to_string(trips), std::to_string(burst), PAYLOAD});
  const std::optional<std::string> line = node.ReadLine(60s);
  if (!line) throw std::runtime_error("node baseline gave no result");
  const JsonNode result = JsonNode::Parse(*line);
  Round round;
  for (std::size_t i = 0; i < result["rttUs"].Count(); ++i)
    round.rttUs.push_back(result["rttUs"][i].Float());
  round.cpuPerEventUs = result["cpuPerEventUs"].Float();
  if (round.rttUs.empty()) throw std::runtime_error("node baseline: " + *line);
  return round;
}

}  // namespace
}  // namespace vg

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::stoi(argv[1]) : 5;
  const int trips = argc > 2 ? std::stoi(argv[2]) : 300;
  const int burst = argc > 3 ? std::stoi(argv[3]) : 20000;
  vg::test::NodeServer server;
  std::vector<double> oursRtt, nodeRtt, oursCpu, nodeCpu, oursAllocations, oursUser;
  for (int r = 0; r < rounds; ++r) {
    const vg::Round ours = vg::Ours(server.Url(), trips, burst);
    const vg::Round node = vg::Node(server.Url(), trips, burst);
    oursRtt.insert(oursRtt.end(), ours.rttUs.begin(), ours.rttUs.end());
    nodeRtt.insert(nodeRtt.end(), node.rttUs.begin(), node.rttUs.end());
    oursCpu.push_back(ours.cpuPerEventUs);
    oursAllocations.push_back(ours.allocationsPerEvent);
    oursUser.push_back(ours.userPerEventUs);
    nodeCpu.push_back(node.cpuPerEventUs);
    std::printf(
        "round %d: rtt median ours %.1f us, node %.1f us; cpu/event ours %.2f us, node %.2f us; "
        "allocations/event %.2f\n",
        r + 1, vg::Median(ours.rttUs), vg::Median(node.rttUs), ours.cpuPerEventUs,
        node.cpuPerEventUs, ours.allocationsPerEvent);
  }
  const double rttOurs = vg::Median(oursRtt), rttNode = vg::Median(nodeRtt);
  const double cpuOurs = vg::Median(oursCpu), cpuNode = vg::Median(nodeCpu);
  std::printf("\n%-34s %12s %12s %8s\n", "median over all rounds", "ours", "socket.io-client",
              "ratio");
  std::printf("%-34s %10.1f us %13.1f us %8.2f\n", "echo round trip", rttOurs, rttNode,
              rttOurs / rttNode);
  const double p99Ours = vg::bench::Percentile(oursRtt, 0.99),
               p99Node = vg::bench::Percentile(nodeRtt, 0.99);
  std::printf("%-34s %10.1f us %13.1f us %8.2f\n", "echo round trip, p99", p99Ours, p99Node,
              p99Ours / p99Node);
  std::printf("%-34s %10.2f us %13.2f us %8.2f\n", "client CPU per received event", cpuOurs,
              cpuNode, cpuOurs / cpuNode);
  std::printf("%-34s %10.2f us\n", "  of which our user-space CPU", vg::Median(oursUser));
  std::printf("%-34s %13.2f\n", "our allocations per event", vg::Median(oursAllocations));
  return 0;
}
