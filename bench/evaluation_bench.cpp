// The cost of an evaluation and of a run, side by side: all models with built-in data by the
// plain loops against the form the program runs; one evaluation of a design (func); whole
// runs of the program, start to "done", against the same program built to evaluate by the
// plain loops and against the floor program (the same road with no evaluation), with the
// peak resident memory of a run; and where a run's time goes. Prints the ratios and the
// shares at the end. Run by hand:
//   cmake --preset bench && cmake --build --preset bench && build/bench/bench/evaluation_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/whole_run.h"
#include "driver/func.h"
#include "driver/problem_tables.h"
#include "models/model_table.h"

namespace quivane {
namespace {

// Two inputs for every model, alike for the models that take the same input vector (as
// func gives them one), so that the program's form forms the shared terms once per input.
// Alternating them keeps any model from reusing the terms of the call before.
struct model_inputs {
  std::vector<std::array<std::vector<double>, 2>> of;
  model_inputs() {
    std::map<int, std::array<std::vector<double>, 2>> by_length;
    for (const model_info& m : computed_models()) {
      auto [at, added] = by_length.try_emplace(m.inputs);
      if (added)
        for (int v = 0; v < 2; ++v) {
          at->second[v].resize(m.inputs);
          for (int k = 0; k < m.inputs; ++k)
            at->second[v][k] = m.data->s[static_cast<std::size_t>(k) * m.points] + 0.01 * (v + 1);
        }
      of.push_back(at->second);
    }
  }
};

const model_inputs& inputs() {
  static const model_inputs in;
  return in;
}

void models_plain(benchmark::State& state) {
  const auto models = computed_models();
  int v = 0;
  for (auto _ : state) {
    for (std::size_t a = 0; a < models.size(); ++a)
      benchmark::DoNotOptimize(models[a].plain(*models[a].data, inputs().of[a][v].data()));
    v ^= 1;
  }
}

void models_fast(benchmark::State& state) {
  const auto models = computed_models();
  int v = 0;
  for (auto _ : state) {
    for (std::size_t a = 0; a < models.size(); ++a) {
      double g = 0.0;
      models[a].routine(inputs().of[a][v].data(), g);
      benchmark::DoNotOptimize(g);
    }
    v ^= 1;
  }
}

void evaluation(benchmark::State& state) {
  std::array<std::array<double, n_design>, 2> x;
  for (int i = 0; i < n_design; ++i) {
    x[0][i] = 0.25 + 0.5 * (i % 7) / 6.0;
    x[1][i] = x[0][i] + 0.01;
  }
  double f = 0.0;
  std::array<double, n_constraints> g{};
  const int n = n_design, m = n_constraints;
  int v = 0;
  for (auto _ : state) {
    func(n, m, x[v].data(), f, g.data());
    benchmark::DoNotOptimize(f);
    benchmark::DoNotOptimize(g.data());
    v ^= 1;
  }
}

// As many exp calls as the models make per evaluation, at arguments like theirs.
void exp_calls(benchmark::State& state) {
  int calls = 0;
  for (const model_info& m : computed_models()) calls += m.data->nused + m.data->uselog;
  std::vector<double> args(static_cast<std::size_t>(calls));
  for (std::size_t i = 0; i < args.size(); ++i) args[i] = -0.8 * static_cast<double>(i % 997) / 997.0;
  for (auto _ : state)
    for (double a : args) benchmark::DoNotOptimize(std::exp(a));
  state.counters["calls"] = calls;
}

// As many pow calls as the program's form makes per evaluation: one per value that a table
// of distinct values forms itself (tables shared between sets counted once; a table in
// another's term space forms only the values that follow the other's).
void pow_calls(benchmark::State& state) {
  std::set<const std::uint16_t*> tables;
  int calls = 0;
  for (const model_info& m : computed_models()) {
    const sample_levels& levels = *m.data->levels;
    if (tables.insert(levels.level).second) calls += levels.start[m.inputs] - levels.start[0];
  }
  std::vector<double> args(static_cast<std::size_t>(calls));
  for (std::size_t i = 0; i < args.size(); ++i) args[i] = 1.5 * static_cast<double>(i % 991) / 991.0;
  for (auto _ : state)
    for (double a : args) benchmark::DoNotOptimize(std::pow(a, 1.9));
  state.counters["calls"] = calls;
}

// A scratch folder per binary, holding the example design: each binary's runs replace only
// their own "output.txt", as an optimiser's runs of one program in one folder do.
std::filesystem::path scratch_for(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("quivane_bench_" + std::to_string(::getpid()) + "_" + name);
  fs::create_directories(dir);
  fs::copy_file(QUIVANE_EXAMPLE_INPUT, dir / "input.txt", fs::copy_options::overwrite_existing);
  return dir;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? NAN : v[v.size() / 2];
}

// Whole runs of the plain build on the example design, one after another in its folder:
// their median time (microseconds).
void whole_run_plain(benchmark::State& state) {
  const std::filesystem::path dir = scratch_for("plain");
  std::vector<double> us;
  for (auto _ : state) {
    const bench::run_measure r = bench::run_in(QUIVANE_PLAIN_BINARY, dir.string());
    if (r.status != 0) state.SkipWithError("the run failed");
    us.push_back(1e6 * r.seconds);
  }
  state.counters["plain_us"] = median(us);
  std::filesystem::remove_all(dir);
}

// Whole runs of the program, the floor program and the bare program, in turn, each in its
// own folder, so that all three meet the same load: the median time of each (microseconds)
// and the mean of its page faults.
void whole_runs(benchmark::State& state) {
  struct binary {
    const char* name;
    const char* path;
    std::filesystem::path dir;
    std::vector<double> us;
    long faults = 0;
  };
  binary binaries[] = {{"program", QUIVANE_BINARY, {}, {}}, {"floor", QUIVANE_FLOOR_BINARY, {}, {}},
                       {"bare", QUIVANE_BARE_BINARY, {}, {}}};
  for (binary& b : binaries) b.dir = scratch_for(b.name);
  for (auto _ : state)
    for (binary& b : binaries) {
      const bench::run_measure r = bench::run_in(b.path, b.dir.string());
      if (r.status != 0) state.SkipWithError("a run failed");
      b.us.push_back(1e6 * r.seconds);
      b.faults += r.page_faults;
    }
  for (binary& b : binaries) {
    state.counters[std::string(b.name) + "_us"] = median(b.us);
    state.counters[std::string(b.name) + "_faults"] = static_cast<double>(b.faults) / static_cast<double>(state.iterations());
  }
  state.counters["peak_kB"] = static_cast<double>(bench::peak_kb_of(QUIVANE_PEAK_MEMORY, QUIVANE_BINARY,
                                                                    binaries[0].dir.string()));
  for (binary& b : binaries) std::filesystem::remove_all(b.dir);
}

BENCHMARK(models_plain)->Unit(benchmark::kMicrosecond);
BENCHMARK(models_fast)->Unit(benchmark::kMicrosecond);
BENCHMARK(evaluation)->Unit(benchmark::kMicrosecond);
BENCHMARK(exp_calls)->Unit(benchmark::kMicrosecond);
BENCHMARK(pow_calls)->Unit(benchmark::kMicrosecond);
BENCHMARK(whole_run_plain)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(12);
BENCHMARK(whole_runs)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(1000);

// Keeps each benchmark's time per iteration (microseconds) and counters for the summary.
class summary_reporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> time;
  std::map<std::string, double> counter;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      time[r.benchmark_name()] = r.GetAdjustedRealTime();
      for (const auto& [name, c] : r.counters) counter[r.benchmark_name() + "/" + name] = c.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

std::string load_average() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

void print_summary(const summary_reporter& r, const std::string& load_before) {
  const auto t = [&](const std::string& name) {
    const auto at = r.time.find(name);
    return at == r.time.end() ? NAN : at->second;
  };
  const auto c = [&](const std::string& name) {
    const auto at = r.counter.find(name);
    return at == r.counter.end() ? NAN : at->second;
  };
  const std::string runs = "whole_runs/iterations:1000/real_time/";
  const double run = c(runs + "program_us"), floor = c(runs + "floor_us");
  const double plain = c("whole_run_plain/iterations:12/real_time/plain_us");
  std::printf("\nmodels with built-in data: %zu of 68\n", computed_models().size());
  std::printf("load average before and after: %s / %s\n", load_before.c_str(), load_average().c_str());
  std::printf("in process, plain loops / program's form: %.1f (%.1f us / %.1f us)\n",
              t("models_plain") / t("models_fast"), t("models_plain"), t("models_fast"));
  std::printf("whole run, plain build / program: %.1f (%.0f us / %.0f us, medians)\n", plain / run, plain, run);
  std::printf("whole run, program / floor program: %.2f (%.0f us / %.0f us, medians)\n", run / floor, run, floor);
  std::printf("peak resident memory of a run: %.0f kB\n", c(runs + "peak_kB"));

  // The evaluation in a run is the program's run beyond the floor's; what it takes beyond the
  // same evaluation in process (tables, terms and code in the caches) is its first touch of
  // the built-in tables and the work storage, page faults and cache misses.
  const double bare = c(runs + "bare_us"), in_process = t("evaluation");
  const double exp_us = t("exp_calls"), pow_us = t("pow_calls");
  const auto share = [&](const std::string& part, double us) {
    std::printf("  %-64s %6.0f us %4.0f%%\n", part.c_str(), us, 100.0 * us / run);
  };
  std::printf("where a run of the program goes:\n");
  share("start and exit (a bare program)", bare);
  share("files: input.txt read, output.txt written, done (floor - bare)", floor - bare);
  share("first touch of built-in tables and work storage (" +
            std::to_string(std::lround(c(runs + "program_faults") - c(runs + "floor_faults"))) +
            " page faults more than the floor's)",
        run - floor - in_process);
  share("pow (as many calls as an evaluation makes)", pow_us);
  share("exp (as many calls as an evaluation makes)", exp_us);
  share("the sums, trends and the rest of an evaluation in process", in_process - pow_us - exp_us);
}

}  // namespace
}  // namespace quivane

int main(int argc, char** argv) {
  const std::string load_before = quivane::load_average();
  benchmark::Initialize(&argc, argv);
  quivane::summary_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  quivane::print_summary(reporter, load_before);
  benchmark::Shutdown();
  return 0;
}
