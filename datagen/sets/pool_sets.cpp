/*
 * Runs the set builders in dependency order and gathers their tables, hash texts and timings into
 * one result, printing each search's scores to stdout. The g10 table comes first because the
 * selections are rows of it and the g2 build reads it along with g1. The g56 build takes nothing
 * but its own options, and the g7 build reads the finished g56 and g2 tables, so it has to come
 * last. Each text joins a set's facts to the settings or point order that shaped it.
 */
#include "datagen/sets/pool_sets.h"

#include <chrono>
#include <cstdio>

#include "datagen/facts/pool_set_facts.h"
#include "datagen/sets/g2_set.h"
#include "datagen/sets/g7_set.h"
#include "datagen/sets/g56_set.h"
#include "datagen/sets/pool_exports.h"
#include "datagen/sets/pool_selections.h"

namespace quivane::datagen {
namespace {

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A set built by a seeded search: its banner's hash covers its facts and the search's settings.
made_set searched(const std::string& name, int points, int inputs, const std::vector<double>& s,
                  const set_fact_list& facts, std::uint64_t seed, long moves, std::chrono::steady_clock::time_point t0) {
  // The seconds stay outside the text, so two runs that differ only in speed give the same text.
  // Seed 7 with 1000 moves would end it with "search 7 1000" and a newline.
  return {name, points, inputs, s,
          facts_text(facts) + "search " + std::to_string(seed) + " " + std::to_string(moves) + "\n", seconds_since(t0)};
}

const set_fact_list* facts_of_selection(const std::string& name) {
  if (name == "g19") return &g19_sample_set_facts();
  if (name == "g20") return &g20_sample_set_facts();
  if (name == "g21") return &g21_sample_set_facts();
  // Every other name lands here, so a selection added to make_selections needs its own branch
  // above or it would carry g22's facts.
  return &g22_sample_set_facts();
}

}  // namespace

pool_sets make_pool_sets(const point_table& g1, const pool_redraw& redraw, const pool_redraw& far) {
  pool_sets out;
  const auto t0 = std::chrono::steady_clock::now();
  pool_options options;
  // Both redraws run inside build_g10_set, so they must be in the options before that call; the
  // table it returns already includes them.
  options.redraw = redraw;
  options.far = far;
  out.table = build_g10_set(g1, options);
  std::printf("pool: violation score %.6g after construction, %.6g after the search\n", out.table.score_before,
              out.table.score_after);
  if (redraw.rows) {
    std::printf("pool: rows drawn again for the fixed tails:");
    for (int r : out.table.redraw_rows) std::printf(" %d", r);
    std::printf("\n");
    std::printf("pool: redraw of the rows of fixed tails: %d outputs out of reach before, %d after; %ld cells drawn, "
                "%ld kept\n",
                out.table.misses_before, out.table.misses_after, out.table.draws, out.table.redrawn);
  }
  if (redraw.pins)
    std::printf("pool: %d cells brought to the stated ends of the trends, %d not\n", out.table.pinned,
                out.table.pins_missed);
  if (far.rows) {
    std::printf("pool: rows drawn again for the given terms at far inputs:");
    for (int r : out.table.far_rows) std::printf(" %d", r);
    std::printf("\n");
    std::printf("pool: their redraw: %d halvings of those terms wanted before, %d after; %ld cells drawn, %ld kept\n",
                out.table.far_before, out.table.far_after, out.table.far_draws, out.table.far_kept);
  }
  // Optional steps add words only when they apply, so a plain run's text ends after the move
  // count. The far part depends on rows really having been drawn again, not just on far.rows as
  // the report above does.
  out.sets.push_back({"g10", 544, 124, out.table.s,
                      facts_text(g10_sample_set_facts()) + "pool " + std::to_string(options.seed) + " " +
                          std::to_string(options.moves) + (redraw.rows ? " redraw " + std::to_string(options.redraw.draws) : "") +
                          (redraw.pins ? " pins" : "") + (out.table.far_rows.empty() ? "" : " far " + std::to_string(far.draws)) + "\n",
                      seconds_since(t0)});
  // This is built on a raw pointer into out.table.s, so that vector must not be resized or
  // reassigned until the g2 build below has used it.
  const point_table table{544, 124, out.table.s.data()};
  for (const selection_order& o : make_selections(table, pool_selection_seed)) {
    // The clock starts after make_selections has returned, so a selection's time covers copying
    // its rows and writing its text, not choosing its points.
    const auto t1 = std::chrono::steady_clock::now();
    // Points 5 and 9 in that order give "order 5 9", so a change in the order alone changes the
    // text.
    std::string order_text = "order";
    for (int p : o.points) order_text += ' ' + std::to_string(p);
    out.sets.push_back({o.name, static_cast<int>(o.points.size()), 124, selection_table(table, o.points),
                        facts_text(*facts_of_selection(o.name)) + "selection " + std::to_string(pool_selection_seed) +
                            "\n" + order_text + "\n",
                        seconds_since(t1)});
  }
  // The set of g56 to g68, over the 44 inputs of rrrr2opt.
  const auto t2 = std::chrono::steady_clock::now();
  const g56_options g56;
  const g56_build built = build_g56_set(g56);
  std::printf("g56 set: violation score %.6g after construction, %.6g after the search\n", built.score_before,
              built.score_after);
  out.sets.push_back(searched("g56", 218, 44, built.s, g56_sample_set_facts(), g56.seed, g56.moves, t2));
  // The set of g2 to g6, over the 96 inputs of eeee2opt.
  const auto t3 = std::chrono::steady_clock::now();
  const g2_options g2;
  const g2_build eeee = build_g2_set(table, g1, pool_exports(table, g1).front().points, g2);
  std::printf("g2 set: violation score %.6g after construction, %.6g after the search\n", eeee.score_before,
              eeee.score_after);
  out.sets.push_back(searched("g2", 188, 96, eeee.s, g2_sample_set_facts(), g2.seed, g2.moves, t3));
  // The set of g7 to g9, over the 84 inputs of ssss2opt.
  const auto t4 = std::chrono::steady_clock::now();
  const g7_options g7;
  // The sizes given here must match the g56 and g2 tables pushed above. Both vectors are still
  // whole, since searched copies the values it is given.
  const g7_build ssss = build_g7_set({218, 44, built.s.data()}, {188, 96, eeee.s.data()}, g7);
  std::printf("g7 set: %d points copied from the g56 set, %d from the g2 set; violation score %.6g after "
              "construction, %.6g after the search\n",
              ssss.copied_g56, ssss.copied_g2, ssss.score_before, ssss.score_after);
  out.sets.push_back(searched("g7", 812, 84, ssss.s, g7_sample_set_facts(), g7.seed, g7.moves, t4));
  return out;
}

}  // namespace quivane::datagen
