/*
 * Draws integers and floats from one engine shared by all callers.
 */
#include "platform/scene/random.h"

#include <random>

namespace vg {
namespace {
// Created on first use with a random seed; Seed replaces that state.
std::mt19937_64& Engine() {
  static std::mt19937_64 engine{std::random_device{}()};
  return engine;
}
}  // namespace

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Engine());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(Engine());
}

void Random::Seed(std::uint64_t seed) {
  Engine().seed(seed);
}

}  // namespace vg
