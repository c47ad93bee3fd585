// Our Socket.IO client next to npm socket.io-client, against the same npm server on loopback, a
// server that writes nothing per event (--quiet):
//   - round trip of an echo event (emit to handler of the answer), wall time, median and p99,
//     after a warm-up of both sides (the JIT of the baseline above all); beside them the floor
//     under both, a raw socket that sends a prepared frame and decodes nothing (raw_echo.h),
//     so that the share of the round trip a client can change is plain;
//   - client-side CPU per received event (frame read to a handler that parses the payload and
//     reads two fields), over a burst the server sends in one go: the client process's CPU time
//     (user + system) divided by the events, so the server's work is not counted;
//   - the same for events one every few milliseconds, as a game's events come: each one wakes the
//     client, which waits between them as the program waits between frames (NetworkWaiter);
//   - our heap allocations per received event over the burst (operator new counted).
// The two clients run in alternating rounds so that a noisy machine affects both alike.
// --syscalls also counts the system calls of each side per spaced event (strace -f -c on a run of
// the spaced events alone, the difference between a run of 2n events and one of n, so that
// connecting is not counted).
//
//   socketio_vs_node [rounds=5] [trips per round=3000] [burst=20000] [spaced=1000] [--syscalls]
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/socketio/raw_echo.h"
#include "bench/support/percentile.h"
#include "platform/json/json.h"
#include "platform/socketio/network_wait.h"
#include "platform/socketio/socket_io.h"
#include "tests/platform/socketio/count_allocations.h"
#include "tests/protocol/peer.h"

namespace vg {
namespace {

using namespace std::chrono_literals;

const std::string PAYLOAD =
    R"({"questionId":17,"question":"क्या आपको पहाड़ पसंद हैं?","questionNumber":3,)"
    R"("totalQuestions":10,"timer":15,"expected":"हाँ","players":["u7","p2"]})";
constexpr int WARM_UP_TRIPS = 1000;
constexpr int SPACING_MS = 2;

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

// Waits as the program waits between frames (for what is left until a deadline, here a second
// away, not a frame), until `done`.
bool Loop(boost::asio::io_context& io, NetworkWaiter& waiter, const std::function<bool()>& done) {
  using steady = std::chrono::steady_clock;
  const auto giveUp = steady::now() + 60s;
  auto due = steady::now() + 1s;
  while (!done()) {
    const auto now = steady::now();
    if (now > giveUp) return false;
    if (now >= due) due = now + 1s;
    waiter.Wait(std::chrono::duration<double>(due - now).count());
  }
  return true;
}

struct Round {
  std::vector<double> rttUs;
  double cpuPerEventUs = 0;
  double userPerEventUs = 0;
  double allocationsPerEvent = 0;
  double spacedCpuPerEventUs = 0;
};

struct Client {
  boost::asio::io_context io;
  NetworkWaiter waiter{io};
  SocketIoManager manager;
  SocketIoSocket& socket = manager.Socket();
  int ticks = 0;
  long checksum = 0;

  explicit Client(const std::string& url) : manager(io, url) {
    bool connected = false;
    socket.OnConnect([&] { connected = true; });
    manager.Open();
    if (!Loop(io, waiter, [&] { return connected; })) throw std::runtime_error("no connect");
    socket.On("tick", [this](const SocketArgs& args) {
      const JsonNode data = JsonNode::Parse(FirstArgText(args));
      checksum += data["questionId"].Int() + long(data["question"].Text().size());
      ++ticks;
    });
  }
  bool Run(const std::function<bool()>& done) { return Loop(io, waiter, done); }

  // CPU micros per event of `count` events sent by the server as `order` ("burst" or "spaced").
  double Cost(const char* order, int count) {
    ticks = 0;
    bool finished = false;
    socket.On("spacedDone", [&](const SocketArgs&) { finished = true; });
    const double before = CpuMicros();
    socket.Emit(order, DumpJson({{"event", "tick"},
                                 {"args", {PAYLOAD}},
                                 {"count", count},
                                 {"intervalMs", SPACING_MS}}));
    const bool spaced = std::string(order) == "spaced";
    if (!Run([&] { return spaced ? finished : ticks == count; }))
      throw std::runtime_error(std::string(order) + " incomplete");
    if (ticks != count) throw std::runtime_error(std::string(order) + ": events lost");
    return (CpuMicros() - before) / count;
  }
};

Round Ours(const std::string& url, int trips, int burst, int spaced) {
  Client c(url);
  Round round;
  int answers = 0;
  c.socket.On("echo", [&](const SocketArgs& args) {
    if (!args.empty() && args[0].is_string()) ++answers;
  });
  for (int i = 0; i < WARM_UP_TRIPS + trips; ++i) {
    const auto start = std::chrono::steady_clock::now();
    c.socket.Emit("echo", PAYLOAD);
    if (!c.Run([&] { return answers == i + 1; })) throw std::runtime_error("no echo");
    if (i >= WARM_UP_TRIPS)
      round.rttUs.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
              .count());
  }
  // A warm-up burst as the baseline has one (it needs it for its JIT), then the measured one.
  c.Cost("burst", std::min(2000, burst));
  const double userBefore = UserMicros();
  const long allocated = test::Allocations();
  round.cpuPerEventUs = c.Cost("burst", burst);
  round.userPerEventUs = (UserMicros() - userBefore) / burst;
  round.allocationsPerEvent = double(test::Allocations() - allocated) / burst;
  round.spacedCpuPerEventUs = c.Cost("spaced", spaced);
  if (c.checksum == 0) throw std::runtime_error("nothing read");
  return round;
}

std::vector<std::string> NodeArgs(const std::string& url, int trips, int burst, int spaced,
                                  bool spacedOnly) {
  std::vector<std::string> args = {"node",
                                   test::SourcePath("bench/socketio/node_baseline.js"),
                                   url,
                                   std::to_string(WARM_UP_TRIPS),
                                   std::to_string(trips),
                                   std::to_string(burst),
                                   std::to_string(spaced),
                                   std::to_string(SPACING_MS),
                                   PAYLOAD};
  if (spacedOnly) args.push_back("spaced");
  return args;
}

Round Node(const std::string& url, int trips, int burst, int spaced) {
  test::Peer node(NodeArgs(url, trips, burst, spaced, false));
  const std::optional<std::string> line = node.ReadLine(120s);
  if (!line) throw std::runtime_error("node baseline gave no result");
  const JsonNode result = JsonNode::Parse(*line);
  Round round;
  for (std::size_t i = 0; i < result["rttUs"].Count(); ++i)
    round.rttUs.push_back(result["rttUs"][i].Float());
  round.cpuPerEventUs = result["cpuPerEventUs"].Float();
  round.spacedCpuPerEventUs = result["spacedCpuPerEventUs"].Float();
  if (round.rttUs.empty()) throw std::runtime_error("node baseline: " + *line);
  return round;
}

// --- system calls per spaced event ---

// Calls by system call name, from strace -c's table.
std::map<std::string, long> ReadStraceSummary(const std::string& file) {
  std::map<std::string, long> calls;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    // "% time seconds usecs/call calls [errors] syscall"
    if (w.size() < 5 || w.back() == "total" || w.back() == "syscall") continue;
    if (w[0].find_first_not_of("0123456789.") != std::string::npos) continue;
    calls[w.back()] += std::atol(w[3].c_str());
  }
  return calls;
}

std::map<std::string, long> Strace(std::vector<std::string> argv) {
  const std::string out = test::BuildPath("bench/strace-" + std::to_string(getpid()) + ".txt");
  std::string command = "strace -f -c -o '" + out + "'";
  for (const std::string& a : argv) command += " '" + a + "'";
  command += " > /dev/null";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  auto calls = ReadStraceSummary(out);
  std::remove(out.c_str());
  return calls;
}

std::string SelfPath() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) throw std::runtime_error("no /proc/self/exe");
  return std::string(path, std::size_t(n));
}

// System calls per spaced event: the difference between 2n events and n.
std::map<std::string, double> PerSpacedEvent(
    const std::function<std::vector<std::string>(int)>& command, int n) {
  const auto once = Strace(command(n));
  const auto twice = Strace(command(2 * n));
  std::map<std::string, double> per;
  for (const auto& [name, count] : twice) {
    const auto it = once.find(name);
    per[name] = double(count - (it == once.end() ? 0 : it->second)) / n;
  }
  return per;
}

void PrintSyscalls(const std::string& url, int n) {
  const auto ours = PerSpacedEvent(
      [&](int count) {
        return std::vector<std::string>{SelfPath(), "--spaced-child", url, std::to_string(count)};
      },
      n);
  const auto node = PerSpacedEvent(
      [&](int count) { return NodeArgs(url, 0, 0, count, true); }, n);
  std::map<std::string, std::pair<double, double>> table;
  for (const auto& [name, v] : ours) table[name].first = v;
  for (const auto& [name, v] : node) table[name].second = v;
  std::printf("\n%-34s %12s %16s\n", "system calls per spaced event", "ours", "socket.io-client");
  double totalOurs = 0, totalNode = 0;
  for (const auto& [name, v] : table) {
    totalOurs += v.first;
    totalNode += v.second;
    if (std::abs(v.first) >= 0.05 || std::abs(v.second) >= 0.05)
      std::printf("  %-32s %12.2f %16.2f\n", name.c_str(), v.first, v.second);
  }
  std::printf("  %-32s %12.2f %16.2f\n", "all", totalOurs, totalNode);
}

}  // namespace
}  // namespace vg

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "--spaced-child") {
    vg::Client c(args[1]);
    c.Cost("spaced", std::stoi(args[2]));
    return 0;
  }
  const bool syscalls = std::erase(args, "--syscalls") > 0;
  const int rounds = args.size() > 0 ? std::stoi(args[0]) : 5;
  const int trips = args.size() > 1 ? std::stoi(args[1]) : 3000;
  const int burst = args.size() > 2 ? std::stoi(args[2]) : 20000;
  const int spaced = args.size() > 3 ? std::stoi(args[3]) : 1000;
  vg::test::NodeServer server({"--quiet"});
  std::vector<double> oursRtt, nodeRtt, floorRtt, oursCpu, nodeCpu, oursAllocations, oursUser, oursSpaced,
      nodeSpaced;
  using vg::bench::Percentile;
  for (int r = 0; r < rounds; ++r) {
    const vg::Round ours = vg::Ours(server.Url(), trips, burst, spaced);
    const vg::Round node = vg::Node(server.Url(), trips, burst, spaced);
    const std::vector<double> floor =
        vg::bench::RawEchoRoundTrips(server.port, vg::PAYLOAD, vg::WARM_UP_TRIPS, trips);
    floorRtt.insert(floorRtt.end(), floor.begin(), floor.end());
    oursRtt.insert(oursRtt.end(), ours.rttUs.begin(), ours.rttUs.end());
    nodeRtt.insert(nodeRtt.end(), node.rttUs.begin(), node.rttUs.end());
    oursCpu.push_back(ours.cpuPerEventUs);
    oursAllocations.push_back(ours.allocationsPerEvent);
    oursUser.push_back(ours.userPerEventUs);
    nodeCpu.push_back(node.cpuPerEventUs);
    oursSpaced.push_back(ours.spacedCpuPerEventUs);
    nodeSpaced.push_back(node.spacedCpuPerEventUs);
    std::printf(
        "round %d: rtt median ours %.1f us, node %.1f us, floor %.1f us; cpu/event ours %.2f us, node %.2f us; "
        "spaced %.2f us, %.2f us; allocations/event %.2f\n",
        r + 1, Percentile(ours.rttUs, 0.5), Percentile(node.rttUs, 0.5), Percentile(floor, 0.5),
        ours.cpuPerEventUs,
        node.cpuPerEventUs, ours.spacedCpuPerEventUs, node.spacedCpuPerEventUs,
        ours.allocationsPerEvent);
  }
  auto row = [](const char* label, double ours, double node, const char* unit) {
    std::printf("%-34s %10.2f %s %13.2f %s %8.2f\n", label, ours, unit, node, unit, ours / node);
  };
  auto spread = [](const char* label, const std::vector<double>& v) {
    std::printf("  %-32s %.2f-%.2f\n", label, *std::min_element(v.begin(), v.end()),
                *std::max_element(v.begin(), v.end()));
  };
  std::printf("\n%-34s %13s %16s %8s\n", "median over all rounds", "ours", "socket.io-client",
              "ratio");
  row("echo round trip", Percentile(oursRtt, 0.5), Percentile(nodeRtt, 0.5), "us");
  row("echo round trip, p99", Percentile(oursRtt, 0.99), Percentile(nodeRtt, 0.99), "us");
  row("  floor: a raw socket, no decoding", Percentile(floorRtt, 0.5), Percentile(nodeRtt, 0.5),
      "us");
  std::printf("%-34s %10.2f us %13.2f us\n", "  above the floor", Percentile(oursRtt, 0.5) -
              Percentile(floorRtt, 0.5), Percentile(nodeRtt, 0.5) - Percentile(floorRtt, 0.5));
  row("client CPU per received event", Percentile(oursCpu, 0.5), Percentile(nodeCpu, 0.5), "us");
  row("  spaced 2 ms apart", Percentile(oursSpaced, 0.5), Percentile(nodeSpaced, 0.5), "us");
  std::printf("%-34s %10.2f us\n", "  of which our user-space CPU", Percentile(oursUser, 0.5));
  std::printf("%-34s %13.2f\n", "our allocations per event", Percentile(oursAllocations, 0.5));
  std::printf("spread of the rounds' CPU per event (min-max):\n");
  spread("ours, burst", oursCpu);
  spread("socket.io-client, burst", nodeCpu);
  spread("ours, spaced", oursSpaced);
  spread("socket.io-client, spaced", nodeSpaced);
  if (syscalls) vg::PrintSyscalls(server.Url(), spaced);
  return 0;
}
