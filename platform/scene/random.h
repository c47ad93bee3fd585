#pragma once
// The one random source of the program; seed it in tests for repeatable runs.
#include <cstdint>

namespace vg {

class Random {
 public:
  // A uniform integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // A uniform float in [min, max].
  static float Range(float min, float max);
  static void Seed(std::uint64_t seed);
};

}  // namespace vg
