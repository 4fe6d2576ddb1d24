// One dispatch of an event with an integer payload to 20 member-function listeners, against the
// bare loop underneath it: 20 calls through std::function. Reports the median of 9 repetitions;
// the "per_listener" counter is nanoseconds per listener called.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "framework/event_dispatcher.hpp"

namespace {

constexpr int kListeners = 20;

struct ScoreListener {
  int last = 0;
  void onScore(const fw::Event& e) { last = e.data.integer(); }
};

void BM_Dispatch20Listeners(benchmark::State& state) {
  fw::EventDispatcher dispatcher;
  std::vector<ScoreListener> listeners(kListeners);
  for (auto& l : listeners) dispatcher.addListener("UPDATE_SCORE", &l, &ScoreListener::onScore);
  int height = 0;
  for (auto _ : state) {
    dispatcher.dispatch("UPDATE_SCORE", ++height);
    benchmark::DoNotOptimize(listeners.back().last);
  }
  state.counters["per_listener"] = benchmark::Counter(double(state.iterations()) * kListeners,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Bare20Calls(benchmark::State& state) {
  std::vector<ScoreListener> listeners(kListeners);
  std::vector<std::function<void(int)>> calls;
  for (auto& l : listeners) calls.emplace_back([&l](int h) { l.last = h; });
  int height = 0;
  for (auto _ : state) {
    ++height;
    for (auto& call : calls) call(height);
    benchmark::DoNotOptimize(listeners.back().last);
  }
  state.counters["per_listener"] = benchmark::Counter(double(state.iterations()) * kListeners,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_Dispatch20Listeners)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Bare20Calls)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
