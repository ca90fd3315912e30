#include "datagen/sets/pool_builder.h"

#include <algorithm>

#include "datagen/facts/g10_set_structure.h"
#include "datagen/sets/pool_construct.h"
#include "datagen/sets/pool_repair.h"

namespace quivane::datagen {
namespace {

bool any_locked(const pool_cells& c, int i) {
  for (int k = 1; k <= c.d; ++k)
    if (c.is_locked(i, k)) return true;
  return false;
}

std::vector<int> clustered_by_role(const pool_cells& c) {
  std::vector<int> out;
  for (int i = 1; i <= c.n; ++i)
    if (c.of(i) != pool_role::spread && c.of(i) != pool_role::off_grid) out.push_back(i);
  return out;
}

// The on-grid clustered points that no star, no member of the closest pair and no given
// cell takes (OPEN: they hold the shared g1 points and free clustered ones), and those
// with given cells that copy no g1 point (STATED).
void clustered_slots(const pool_cells& c, const g10_structure& g, std::vector<int>& open, std::vector<int>& stated) {
  for (int i = 2; i <= c.n; ++i) {
    const bool clustered = i >= g.first_late || std::count(g.clustered_early.begin(), g.clustered_early.end(), i);
    if (!clustered || c.of(i) != pool_role::clustered) continue;
    const bool pinned = std::any_of(g.g1_pins.begin(), g.g1_pins.end(), [&](const auto& p) { return p.first == i; });
    if (pinned) continue;
    (any_locked(c, i) ? stated : open).push_back(i);
  }
}

std::vector<double> column_major(const pool_cells& c) {
  std::vector<double> s(static_cast<std::size_t>(c.n) * c.d);
  for (int k = 1; k <= c.d; ++k)
    for (int i = 1; i <= c.n; ++i) s[(i - 1) + static_cast<std::size_t>(k - 1) * c.n] = milli_value(c.at(i, k));
  return s;
}

// The rows REDRAW names on the table as it stands, into ROWS, drawn again with RANDOM.
pool_redraw_result run_redraw(pool_cells& c, const g10_structure& g, const cluster_place& place,
                              const pool_redraw& redraw, std::vector<int>& rows, prng& random) {
  rows = redraw.rows(column_major(c));
  return redraw_rows(c, g, place, rows, redraw.misses, redraw.draws, redraw.strict, random);
}

}  // namespace

pool_build build_g10_set(const point_table& g1, const pool_options& options) {
  const g10_structure& g = g10_set_structure();
  prng random(options.seed);
  pool_build out;
  pool_cells c(g.points, g.inputs);
  place_given_rows(c, g);
  place_selection_cells(c);
  // A scarce level keeps one holder for the spread points; given cells hold their own.
  std::vector<level_budget> budgets;
  std::vector<int> held(g.scarce.size(), 0);
  for (std::size_t e = 0; e < g.scarce.size(); ++e) {
    for (int i = 1; i <= c.n; ++i) held[e] += c.is_locked(i, g.scarce[e].input) && c.at(i, g.scarce[e].input) == g.scarce[e].milli;
    budgets.push_back({g.scarce[e].input, g.scarce[e].milli, g.scarce[e].count - std::max(held[e], 1)});
  }
  out.g1 = choose_g1_shares(g1, 162, 155, g.g1_pins, budgets);
  for (std::size_t e = 0; e < g.scarce.size(); ++e)
    for (const g1_design_part& p : out.g1.parts)
      for (std::size_t j = 0; j < out.g1.design_inputs.size(); ++j)
        held[e] += out.g1.design_inputs[j] == g.scarce[e].input && p.milli[j] == g.scarce[e].milli && p.slot == 0;
  place_off_grid(c, g, random);
  place_spread(c, g, held, random);
  cluster_place place = place_of_cluster(out.g1, random);
  place.avoid = g.scarce;
  place_stars(c, g, place, random);
  place_pair(c, g, place, random);
  std::vector<int> slots, stated;
  clustered_slots(c, g, slots, stated);
  out.g1_slots = place_g1_copies(c, out.g1, slots, place, random);
  for (int i : slots)
    if (std::find(out.g1_slots.begin(), out.g1_slots.end(), i) == out.g1_slots.end()) out.clustered_free.push_back(i);
  out.clustered_free = joined(out.clustered_free, stated);
  const std::vector<int> copies = joined(without(clustered_by_role(c), out.clustered_free), stated);
  place_free_clustered(c, out.clustered_free, copies, out.g1.design_inputs, place, random);
  const pool_repair_result r = repair_pool(c, g, place, options.moves, random);
  out.score_before = r.before;
  out.score_after = r.after;
  if (options.redraw.pins) {
    // A stream of its own, so that the draws after it are those they would be without it.
    prng pin_random(options.seed ^ 0x7e4d'0300'0095'0044ull);
    const pool_pin_result p = pin_cells(c, g, options.redraw.pins(column_major(c)), pin_random);
    out.pinned = p.pinned;
    out.pins_missed = p.missed;
  }
  if (options.redraw.rows) {
    const pool_redraw_result d = run_redraw(c, g, place, options.redraw, out.redraw_rows, random);
    out.misses_before = d.misses_before;
    out.misses_after = d.misses_after;
    out.draws = d.draws;
    out.redrawn = d.kept;
  }
  if (options.far.rows) {
    prng far_random(options.seed ^ 0x0fa4'0036'0002'0325ull);
    const pool_redraw_result d = run_redraw(c, g, place, options.far, out.far_rows, far_random);
    out.far_before = d.misses_before;
    out.far_after = d.misses_after;
    out.far_draws = d.draws;
    out.far_kept = d.kept;
  }
  check_given_rows(c, g);
  out.s = column_major(c);
  return out;
}

}  // namespace quivane::datagen
