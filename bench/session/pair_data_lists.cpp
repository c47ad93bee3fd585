// The time the client takes to read the pair data of a session ("gameStartPlayerDataAction")
// whose player list has 10,000, 40,000 and 80,000 entries, on the pairing screen of the program's
// scene: the event handed to the client as the socket hands it, through the frame after it.
// Each size in alternating rounds; the median and the spread of the rounds.
//
//   pair_data_lists [rounds=5]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/percentile.h"
#include "bench/ui/pairing_fixture.h"

namespace {

std::string PairData(int entries) {
  std::string text = R"({"status":true,"playerData":[)";
  for (int i = 0; i < entries; ++i)
    text += R"({"playerId":"p)" + std::to_string(i) + R"(","gamePoints":)" + std::to_string(i) + "},";
  text += R"({"playerId":"u1","gamePoints":42}]})";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
  vg::Pairing pairing;
  pairing.StartAsEnglishPlayer();
  const int sizes[] = {10000, 40000, 80000};
  std::vector<std::string> payloads;
  for (int n : sizes) payloads.push_back(PairData(n));
  std::vector<std::vector<double>> ms(std::size(sizes));
  for (int r = 0; r < rounds; ++r)
    for (std::size_t k = 0; k < std::size(sizes); ++k) {
      const auto start = std::chrono::steady_clock::now();
      pairing.server.Last().Deliver("gameStartPlayerDataAction", payloads[k]);
      pairing.Frames(1);
      ms[k].push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
  std::printf("%-8s %9s %10s %10s %10s\n", "entries", "bytes", "median ms", "min ms", "max ms");
  for (std::size_t k = 0; k < std::size(sizes); ++k)
    std::printf("%-8d %9zu %10.1f %10.1f %10.1f\n", sizes[k], payloads[k].size(),
                vg::bench::Percentile(ms[k], 0.5), vg::bench::Percentile(ms[k], 0),
                vg::bench::Percentile(ms[k], 1));
  return 0;
}
