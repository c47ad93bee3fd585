// Cost of a hub publication to 1, 10 and 100 handlers, and of a subscribe + unsubscribe pair.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/scene/channel.h"

namespace vg {
namespace {

struct Handler {
  long sum = 0;
  void On(int v) { sum += v; }
};

void BM_Publish(benchmark::State& state) {
  std::vector<Handler> handlers(static_cast<std::size_t>(state.range(0)));
  Channel<void(int)> channel;
  for (auto& h : handlers) channel.Subscribe<&Handler::On>(&h);
  for (auto _ : state) channel.Publish(1);
  benchmark::DoNotOptimize(handlers.front().sum);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Publish)->Arg(1)->Arg(10)->Arg(100);

// The same loop over a plain std::function list: what a publication would cost without the
// snapshot and identity rules.
void BM_PublishBaselineFunctionVector(benchmark::State& state) {
  std::vector<Handler> handlers(static_cast<std::size_t>(state.range(0)));
  std::vector<std::function<void(int)>> list;
  for (auto& h : handlers) list.push_back([&h](int v) { h.On(v); });
  for (auto _ : state)
    for (auto& f : list) f(1);
  benchmark::DoNotOptimize(handlers.front().sum);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PublishBaselineFunctionVector)->Arg(1)->Arg(10)->Arg(100);

void BM_SubscribeUnsubscribe(benchmark::State& state) {
  std::vector<Handler> others(static_cast<std::size_t>(state.range(0)));
  Channel<void(int)> channel;
  for (auto& h : others) channel.Subscribe<&Handler::On>(&h);
  Handler me;
  for (auto _ : state) {
    channel.Subscribe<&Handler::On>(&me);
    channel.Unsubscribe<&Handler::On>(&me);
  }
}
BENCHMARK(BM_SubscribeUnsubscribe)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
}  // namespace vg
