#include "datagen/sets/pool_sets.h"

#include <chrono>
#include <cstdio>

#include "datagen/facts/pool_set_facts.h"
#include "datagen/sets/g56_set.h"
#include "datagen/sets/pool_selections.h"

namespace quivane::datagen {
namespace {

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

const set_fact_list* facts_of_selection(const std::string& name) {
  if (name == "g19") return &g19_sample_set_facts();
  if (name == "g20") return &g20_sample_set_facts();
  if (name == "g21") return &g21_sample_set_facts();
  return &g22_sample_set_facts();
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
  const std::uint64_t selection_seed = 0x5e1e'c710'0411'0001ull;
  const point_table table{544, 124, out.table.s.data()};
  for (const selection_order& o : make_selections(table, selection_seed)) {
    const auto t1 = std::chrono::steady_clock::now();
    std::string order_text = "order";
    for (int p : o.points) order_text += ' ' + std::to_string(p);
    out.sets.push_back({o.name, static_cast<int>(o.points.size()), 124, selection_table(table, o.points),
                        facts_text(*facts_of_selection(o.name)) + "selection " + std::to_string(selection_seed) + "\n" +
                            order_text + "\n",
                        seconds_since(t1)});
  }
  // The set of g56 to g68, over the 44 inputs of rrrr2opt.
  const auto t2 = std::chrono::steady_clock::now();
  const g56_options g56;
  const g56_build built = build_g56_set(g56);
  std::printf("g56 set: violation score %.6g after construction, %.6g after the search\n", built.score_before,
              built.score_after);
  out.sets.push_back({"g56", 218, 44, built.s,
                      facts_text(g56_sample_set_facts()) + "search " + std::to_string(g56.seed) + " " +
                          std::to_string(g56.moves) + "\n",
                      seconds_since(t2)});
  return out;
}

}  // namespace quivane::datagen
