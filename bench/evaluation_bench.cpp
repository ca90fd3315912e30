// One whole evaluation of a design, as the program makes it once per run: scaling, input
// vectors, objective and the 68 constraint models (each loaded on its first call, which the
// warm-up absorbs). Run by hand: cmake --preset bench && cmake --build --preset bench &&
// build/bench/bench/evaluation_bench
#include <benchmark/benchmark.h>

#include <array>

#include "driver/func.h"
#include "driver/problem_tables.h"

namespace {

void evaluation(benchmark::State& state) {
  std::array<double, quivane::n_design> x;
  for (int i = 0; i < quivane::n_design; ++i) x[i] = 0.25 + 0.5 * (i % 7) / 6.0;
  double f = 0.0;
  std::array<double, quivane::n_constraints> g{};
  const int n = quivane::n_design, m = quivane::n_constraints;
  quivane::func(n, m, x.data(), f, g.data());
  for (auto _ : state) {
    quivane::func(n, m, x.data(), f, g.data());
    benchmark::DoNotOptimize(f);
    benchmark::DoNotOptimize(g.data());
  }
}
BENCHMARK(evaluation)->Unit(benchmark::kMillisecond);

}  // namespace
