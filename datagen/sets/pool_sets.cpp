#include "datagen/sets/pool_sets.h"

#include <chrono>
#include <cstdio>

#include "datagen/facts/pool_set_facts.h"

namespace quivane::datagen {
namespace {

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

pool_sets make_pool_sets(const point_table& g1) {
  pool_sets out;
  const auto t0 = std::chrono::steady_clock::now();
  const pool_options options;
  out.table = build_g10_set(g1, options);
  std::printf("pool: violation score %.6g after construction, %.6g after the search\n", out.table.score_before,
              out.table.score_after);
  out.sets.push_back({"g10", 544, 124, out.table.s,
                      facts_text(g10_sample_set_facts()) + "pool " + std::to_string(options.seed) + " " +
                          std::to_string(options.moves) + "\n",
                      seconds_since(t0)});
  return out;
}

}  // namespace quivane::datagen
