// Switching one object off and on among many active components: the cost of leaving and joining
// the scene's update list must not grow with the number of components (a burst of panel switches
// would otherwise cost the square of its length).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/scene/scene.h"

namespace vg {
namespace {

struct Idle : Component {};

void BM_SwitchOneObjectAmongMany(benchmark::State& state) {
  Scene scene;
  for (int64_t i = 0; i < state.range(0); ++i) scene.Root().AddChild("o").AddComponent<Idle>();
  GameObject& panel = scene.Root().AddChild("panel");
  for (int i = 0; i < 20; ++i) panel.AddChild("w").AddComponent<Idle>();
  scene.Load();
  for (auto _ : state) {
    panel.SetActive(false);
    panel.SetActive(true);
  }
}
BENCHMARK(BM_SwitchOneObjectAmongMany)->Arg(100)->Arg(10000)->Arg(100000);

}  // namespace
}  // namespace vg
