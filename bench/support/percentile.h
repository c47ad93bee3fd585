#pragma once
// The p-th fraction (0.5 median, 0.99 p99) of a set of timed samples.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace vg::bench {

inline double Percentile(std::vector<double> samples, double p) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const std::size_t last = samples.size() - 1;
  return samples[std::min(last, std::size_t(p * double(last) + 0.5))];
}

}  // namespace vg::bench
