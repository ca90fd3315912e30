// The steps of the weight solver, in order: shape, grid, lattice, continuous correction,
// extended-precision weights, rounding to doubles with the given weights exact, the exact
// sum by the last bits of free weights, and the check through the program's evaluation.
// With log output the grid is on the output and the lattice sees each value's tangent, so
// its steps are polished on the exact predictors, the correction bounds each value's share,
// and lattice and correction repeat from the exact predictors until the correction fits.
#include "datagen/weights/pcoef_solver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>

#include "datagen/weights/convex_values.h"
#include "datagen/weights/correlation.h"
#include "datagen/weights/exact_output_reach.h"
#include "datagen/weights/exact_weight_sum.h"
#include "datagen/weights/free_slopes.h"
#include "datagen/weights/calm_tail.h"
#include "datagen/weights/joint_exact_walk.h"
#include "datagen/emit.h"
#include "datagen/weights/lattice_step.h"
#include "datagen/weights/off_grid_choice.h"
#include "datagen/weights/output_levers.h"
#include "datagen/weights/pcoef_minimax.h"
#include "datagen/weights/pcoef_output.h"
#include "datagen/weights/pcoef_repair.h"
#include "datagen/weights/pcoef_system.h"
#include "datagen/weights/response_variance_condition.h"
#include "datagen/weights/reverse_order_fit.h"
#include "datagen/weights/range_band_program.h"
#include "datagen/weights/range_band_windows.h"
#include "datagen/weights/range_shape_windows.h"
#include "datagen/weights/range_shape.h"
#include "datagen/weights/range_variance_move.h"
#include "datagen/weights/ridge_shape.h"
#include "datagen/weights/sample_shape.h"
#include "datagen/weights/signed_sum_conditions.h"
#include "datagen/weights/sum_rounding.h"
#include "datagen/weights/weight_form.h"
#include "datagen/weights/weight_projection.h"
#include "datagen/weights/weights_variance_condition.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/response_variance.h"
#include "datagen/properties/reverse_order_difference.h"
#include "datagen/properties/spread_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr double lever_threshold = 1e-3;
constexpr int lattice_rounds = 6;
constexpr int variance_rounds = 12;
constexpr int variance_shape_rounds = 4;
constexpr int variance_newton_steps = 3;
constexpr int variance_newton_limit = 60;         // with values off the grid, until it settles
constexpr double variance_settled = 1e-26;        // of N sigmasqr
constexpr int measured_attempts = 3;
constexpr int projection_rounds = 8;
constexpr int ridge_rounds = 3;
constexpr int measured_redraws = 40;
constexpr double unreachable_cost = 1e6;  // effect, in tangent steps, of a step below the offset
constexpr double off_grid_allowance = 1.0;  // of a value off the grid, in the predictor
constexpr double range_shape_tolerance = 1e-9;  // of a range shape, outside its windows
constexpr int band_program_rounds = 12;  // rankings of the bands tried
constexpr double variance_headroom = 0.01;  // of N sigmasqr, below it, where the rounded shape may fall
constexpr int variance_aims = 8;            // of the segment's point, each from the rounding of the last
constexpr double pattern_margin = 1e-3;     // of a weight from an edge a stated count depends on
constexpr double pattern_share = 0.1;       // of each window's width its weight keeps inside
constexpr double pattern_share_least = 0.01;  // the least share tried
constexpr double band_program_margin = 0.01;     // share of a window held while they are ranked
constexpr double band_program_margin_cap = 0.05;  // and reached for inside the bands found

std::vector<double> to_doubles(const std::vector<quad>& v) { return {v.begin(), v.end()}; }

// The values held at their decimals: the stated pins, and those a range shape's recipe adds.
std::vector<pinned_value> held_values(const model_facts& f) {
  std::vector<pinned_value> held = f.sample_values->pinned;
  held.insert(held.end(), f.recipe.range_pins.begin(), f.recipe.range_pins.end());
  return held;
}

// The pinned sample values as rows of R: R_i' pcoef = the pin's predictor - trend_i; the stated
// pins, or those of HELD.
std::vector<extra_condition> pinned_conditions(const pcoef_system& sys, const output_map& map,
                                               const std::vector<pinned_value>* held = nullptr) {
  std::vector<extra_condition> pins;
  if (sys.facts.sample_values)
    for (const pinned_value& pin : held ? *held : sys.facts.sample_values->pinned) {
      const std::size_t i = static_cast<std::size_t>(pin.point - 1), n = static_cast<std::size_t>(sys.n);
      const std::vector<double>& r = sys.solver.matrix();
      pins.push_back({std::vector<double>(r.begin() + static_cast<long>(i * n), r.begin() + static_cast<long>((i + 1) * n)),
                      map.predictor(std::llround(pin.value / map.step())) - sys.shape_trend[i]});
    }
  return pins;
}

// Step 1 in the weights: the ridge weights of the shape, meeting every condition and the
// pinned values, then moved towards the targets and brought back, a few rounds.
std::vector<quad> ridge_shape_weights(const pcoef_system& sys, const ridge_shape& ridge, const std::vector<double>& s,
                                      unsigned long long seed) {
  std::vector<quad> r0 = shaped_response(sys, s, seed);
  for (int i = 0; i < sys.n; ++i) r0[static_cast<std::size_t>(i)] -= sys.shape_trend[static_cast<std::size_t>(i)];
  std::vector<quad> p = ridge.weights(r0, std::vector<quad>(static_cast<std::size_t>(sys.n), 0));
  for (int round = 0; round < ridge_rounds; ++round) {
    adjust_to_targets(sys.facts, p, seed + static_cast<unsigned long long>(round));
    ridge.cap(p);
    make_room_for_exact_sum(sys.facts, p);
    p = round + 1 < ridge_rounds ? ridge.weights(r0, p) : ridge.settle(p);
  }
  return p;
}

// A stated variance, of the responses or of the weights: both are met on the same path.
bool states_variance(const model_facts& f) { return f.recipe.response_variance || f.recipe.weights_variance; }

// The windows of a range shape from the recipe, the held values at their predictors.
range_box recipe_box_of(const pcoef_system& sys, const output_map& map) {
  std::vector<std::pair<int, double>> pinned;
  for (const pinned_value& pin : held_values(sys.facts))
    pinned.emplace_back(pin.point - 1, static_cast<double>(map.predictor(std::llround(pin.value / map.step()))));
  return recipe_range_box(sys, pinned);
}

// Step 1 inside stated ranges: a point of the ranges from the smooth response of the seed,
// then again with every free weight held to the sign that point gives it. EXCESS: how far
// the weights found stay outside their windows.
std::vector<quad> range_shape_weights(const pcoef_system& sys, const output_map& map, const std::vector<double>& s,
                                      unsigned long long seed, double& excess) {
  const range_box box = recipe_box_of(sys, map);
  const int steps = sys.facts.recipe.range_iterations;
  const range_shape_result unsigned_shape = range_shape(sys, box, shaped_response(sys, s, seed),
                                                       std::vector<quad>(static_cast<std::size_t>(sys.n), 0), steps,
                                                       range_shape_tolerance);
  std::vector<quad> y = range_values(sys, unsigned_shape.pcoef);
  range_box signed_box = signed_range_box(sys, box, unsigned_shape.pcoef);
  if (sys.facts.recipe.range_magnitude_count) signed_box = magnitude_count_box(sys, signed_box, unsigned_shape.pcoef);
  const range_shape_result signed_shape =
      range_shape(sys, signed_box, y, unsigned_shape.pcoef, steps, range_shape_tolerance);
  excess = signed_shape.excess;
  if (!sys.facts.recipe.range_grid_binding || !sys.facts.sample_values) return signed_shape.pcoef;
  // Once more from there, with the values where the grid binds held at their nearest decimals.
  std::vector<int> binding;
  for (int i : sys.facts.sample_values->binding_points) binding.push_back(i - 1);
  y = range_values(sys, signed_shape.pcoef);
  const range_box on_grid =
      grid_binding_box(signed_box, binding, y, [&](quad v) { return map.predictor(map.nearest_units(v)); });
  const range_shape_result grid_shape = range_shape(sys, on_grid, y, signed_shape.pcoef, steps, range_shape_tolerance);
  excess = grid_shape.excess;
  return grid_shape.pcoef;
}

// After the moves towards the targets: a range shape from their weights P, each free weight
// held to the magnitude band and sign it has there, so that the values come back into their
// ranges with the counts kept. With groups, the bands are those linear programs find from
// the ranking in P, or that ranking where they find none. EXCESS: how far the weights found
// stay outside their windows.
std::vector<quad> band_window_weights(const pcoef_system& sys, const output_map& map, const std::vector<quad>& p,
                                      double& excess) {
  const generator_recipe& r = sys.facts.recipe;
  const range_box recipe_box = recipe_box_of(sys, map);
  const std::vector<extra_condition> means = mean_magnitude_rows(r.range_mean_magnitudes, p);
  std::optional<band_program_result> found;
  if (!r.range_band_groups.empty())
    found = grouped_band_program(sys, recipe_box, r.band_edges, r.range_least_magnitude, r.range_band_groups, means, p,
                                 band_program_rounds, band_program_margin, band_program_margin_cap);
  const range_box box =
      found ? found->box
      : r.range_band_groups.empty()
          ? band_window_box(recipe_box, r.band_edges, r.range_least_magnitude, p)
          : grouped_band_window_box(recipe_box, r.band_edges, r.range_least_magnitude, r.range_band_groups, p);
  const std::vector<quad>& start = found ? found->pcoef : p;
  const range_shape_result shape =
      range_shape(sys, box, range_values(sys, start), start, r.range_iterations, range_shape_tolerance, means);
  excess = shape.excess;
  return shape.pcoef;
}

// A range shape's weights P moved onto the stated p' R p inside the recipe's windows, every
// held value and free column kept, the free weights signed as at the least p' R p. EXCESS:
// how far they stay outside those windows.
std::vector<quad> range_variance_move(const pcoef_system& sys, const output_map& map, const std::vector<quad>& p,
                                      double& excess) {
  const generator_recipe& r = sys.facts.recipe;
  const std::vector<pinned_value> held = held_values(sys.facts);
  std::vector<extra_condition> kept = pinned_conditions(sys, map, &held);
  if (sys.free_slopes && r.range_free_columns)
    for (const std::vector<double>& column : sys.free_slopes->free_columns()) kept.push_back({column, 0});
  const range_box box = recipe_box_of(sys, map);
  range_variance_result moved =
      range_variance_weights(sys, box, kept, p, r.range_variance_rounds, r.range_iterations, range_shape_tolerance);
  excess = moved.excess;
  return moved.pcoef;
}

// Step 1: the sample values of one seed: a shaped set of values, its weights moved onto
// the targets, and the values of those weights. Returns the targets missed, counting
// values too near zero for their relative tolerance as misses.
// Step 2: every sample value to its nearest grid point.
std::vector<long long> to_grid(const output_map& map, const std::vector<quad>& y) {
  std::vector<long long> units(y.size());
  for (std::size_t i = 0; i < y.size(); ++i) units[i] = map.nearest_units(y[i]);
  return units;
}

// The rounded values of the shape Y, on their nearest decimals.
std::vector<quad> rounded_values(const output_map& map, const std::vector<quad>& y) {
  return map.predictors(to_grid(map, y));
}

// What the convex step shares over the seeds: the box of the binding statements, and with a
// stated variance the values of least p' R p in it and, where a sum of magnitudes is stated,
// those of the least sum.
struct convex_ends {
  convex_bounds bounds;
  value_box box;
  std::optional<std::vector<quad>> smooth, sparse;
};


convex_ends convex_ends_of(const pcoef_system& sys, const output_map& map) {
  convex_ends e{binding_bounds(sys.facts), stated_value_box(sys, map, sys.facts.recipe.convex_margin), {}, {}};
  e.smooth = nearest_in_box(sys, e.box, std::vector<quad>(sys.trend.begin(), sys.trend.end()));
  if (!e.smooth) throw std::runtime_error("no values inside the stated bounds meet the exact conditions");
  if (e.bounds.magnitude_sum > 0) e.sparse = least_magnitude_in_box(sys, e.box);
  return e;
}

// WINDOWS with every free weight below the stated largest ones in magnitude, where those are
// all given, by PATTERN_MARGIN; nothing where none are stated or a window is left empty.
std::optional<weight_windows> below_stated_largest(const model_facts& f, weight_windows w) {
  const std::vector<int> largest = stated_largest_points(f);
  if (largest.empty()) return std::nullopt;
  std::set<int> given;
  double least = HUGE_VAL;
  for (const given_weight& g : f.given_pcoef) given.insert(g.index - 1);
  for (int point : largest) {
    if (!given.count(point - 1)) return std::nullopt;
    for (const given_weight& g : f.given_pcoef)
      if (g.index == point) least = std::min(least, std::fabs(g.value));
  }
  const double cap = least - pattern_margin;
  for (std::size_t i = 0; i < w.low.size(); ++i) {
    if (given.count(static_cast<int>(i))) continue;
    w.low[i] = std::max(w.low[i], -cap);
    w.high[i] = std::min(w.high[i], cap);
    if (!(w.low[i] < w.high[i])) return std::nullopt;
  }
  return w;
}

// Step 1 by the convex step: the shape of the seed brought onto every exact condition inside
// the box of the binding statements. With a stated variance, the point of the segment from
// the values of least p' R p in the box to that shape whose rounded values fall just below
// it, so that the value left off the grid for it has only to raise it. Returns the targets
// missed; a shape the step cannot bring inside misses them all.
std::size_t convex_shape_for(const pcoef_system& sys, const output_map& map, const std::vector<double>& s,
                             unsigned long long seed, const convex_ends& ends, std::vector<quad>& y) {
  const std::optional<std::vector<quad>> inside =
      nearest_in_box(sys, ends.box, spread_over_box(sys, ends.box, shaped_response(sys, s, seed)));
  if (!inside) return ~std::size_t{0} / 2;
  y = *inside;
  if (states_variance(sys.facts)) {
    const quad total = weights_variance_total(sys), below = total * static_cast<quad>(variance_headroom);
    const quad magnitude = ends.bounds.magnitude_sum;
    quad aim = total - below / 2;
    const std::vector<quad> rough = y;
    for (int round = 0; round < variance_aims; ++round) {
      y = blended_values(sys, *ends.smooth, ends.sparse, rough, aim, magnitude);
      const quad rounded = weights_variance(sys, sys.weights(rounded_values(map, y)));
      if (rounded <= total && rounded >= total - below) break;
      aim -= rounded - (total - below / 2);
    }
  } else {
    // Stated bounds of the weights: as far towards the shape as they allow.
    y = within_weight_bounds(sys, ends.bounds, *ends.smooth, y);
  }
  if (ends.bounds.patterned()) {
    // Stated counts of the weights: their pattern from the shape's weights, and the values
    // whose weights lie inside it nearest them.
    const std::vector<quad> p = sys.weights(y);
    // The share of each window its weight keeps inside, halved where the program finds no point;
    // with the signs the windows hold, a block's stated mean magnitude is a row of it, and the
    // free weights stay below the stated largest: each left out, in turn, where no share finds a
    // point with it.
    const std::optional<weight_windows> windows = weight_pattern(sys.facts, ends.bounds, p, pattern_margin);
    std::optional<std::vector<quad>> patterned;
    if (windows) {
      std::vector<quad> middles(p.size());
      for (std::size_t i = 0; i < p.size(); ++i) middles[i] = (windows->low[i] + windows->high[i]) / 2;
      const std::vector<extra_condition> means = mean_magnitude_rows(stated_mean_magnitudes(sys.facts), middles);
      const std::optional<weight_windows> capped = below_stated_largest(sys.facts, *windows);
      for (const weight_windows* w : {capped ? &*capped : &*windows, &*windows})
        for (const std::vector<extra_condition>& rows : {means, std::vector<extra_condition>{}})
          for (double share = pattern_share; !patterned && share >= pattern_share_least; share /= 2)
            patterned = values_in_windows(sys, ends.box, *w, p, share, rows);
    }
    if (!patterned) return ~std::size_t{0} / 2;
    y = *patterned;
  }
  return weight_target_misses(sys.facts, to_doubles(sys.weights(y))).size();
}

std::size_t shape_for(const pcoef_system& sys, const output_map& map, const std::vector<double>& s,
                      unsigned long long seed, const ridge_shape* ridge, std::vector<quad>& y) {
  std::vector<quad> p;
  double range_excess = 0.0;
  if (ridge) {
    p = ridge_shape_weights(sys, *ridge, s, seed);
  } else if (sys.facts.recipe.range_iterations > 0) {
    p = range_shape_weights(sys, map, s, seed, range_excess);
  } else {
    p = sys.weights(shaped_values(sys, s, seed));
    adjust_to_targets(sys.facts, p, seed);
  }
  // The moves towards the targets leave a linear trend's orthogonality: project the weights
  // back onto every exact condition, the pinned sample values among them, and move them
  // towards the targets again, a few times. A constant trend's shape does the same where the
  // recipe asks, so that a pinned value far from the shape costs the lattice no large steps.
  // The band-window pass after them keeps the range pins: so do the moves.
  const bool band_windows = !ridge && sys.facts.recipe.range_iterations > 0 && sys.facts.recipe.range_band_windows;
  const std::vector<pinned_value> held = band_windows && sys.facts.sample_values ? held_values(sys.facts)
                                                                                : std::vector<pinned_value>{};
  std::vector<extra_condition> pins = pinned_conditions(sys, map, band_windows ? &held : nullptr);
  // The fit's own slopes: the weights orthogonal to their columns too, so that the values keep
  // the shape's slopes as their fitted ones.
  if (sys.free_slopes)
    for (const std::vector<double>& column : sys.free_slopes->free_columns()) pins.push_back({column, 0});
  const int rounds = sys.facts.recipe.projection_rounds > 0 ? sys.facts.recipe.projection_rounds : projection_rounds;
  if (!ridge && (sys.facts.trend == trend_kind::linear || sys.facts.recipe.pins_in_shape))
    for (int round = 1; round <= rounds; ++round) {
      p = project_onto_conditions(sys, p, pins);
      if (round < rounds) adjust_to_targets(sys.facts, p, seed + static_cast<unsigned long long>(round));
    }
  if (band_windows) p = band_window_weights(sys, map, p, range_excess);
  const bool range_variance = !ridge && sys.facts.recipe.range_iterations > 0 && sys.facts.recipe.range_variance_rounds > 0;
  if (range_variance) p = range_variance_move(sys, map, p, range_excess);
  // A stated variance of the responses is met by the shape, so that the lattice has only its rounding left.
  // The moves towards the targets after it change it again: a few rounds of both.
  bool variance_missed = false;
  if (states_variance(sys.facts) && !range_variance)
    for (int round = 0; round < variance_shape_rounds && !variance_missed; ++round) {
      if (round > 0) adjust_to_targets(sys.facts, p, seed + static_cast<unsigned long long>(round));
      // The move keeps the exact conditions where they hold: with no grid after it, they must.
      if (sys.facts.recipe.weights_variance) p = project_onto_conditions(sys, p, pins);
      variance_missed = !move_onto_response_variance(sys, p);
    }
  std::size_t misses = weight_target_misses(sys.facts, to_doubles(p)).size() + (variance_missed ? 1 : 0);
  if (ridge) misses += static_cast<std::size_t>(ridge->beyond_cap(to_doubles(p)));
  // A shape left outside its windows misses them all the same.
  misses += range_excess > range_shape_tolerance;
  y = sys.solver.multiply(p);
  // A stated value is on the grid whatever its size.
  std::set<int> pinned;
  if (sys.facts.sample_values)
    for (const pinned_value& pin : held_values(sys.facts)) pinned.insert(pin.point - 1);
  for (int i = 0; i < sys.n; ++i) {
    y[i] += sys.shape_trend[i];
    if (sys.facts.sample_values && !pinned.count(i))
      misses += quad_abs(map.output(y[i])) < 1 || !map.reachable(map.nearest_units(y[i]));
  }
  return misses;
}


// What each value may move by: its share of the tolerance on the grid, and a unit of the
// predictor off it, so that the values off the grid absorb the exact conditions.
std::vector<quad> allowances(const output_map& map, const std::vector<long long>& units,
                             const std::vector<int>& off_grid, double share) {
  std::vector<quad> w(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) w[i] = map.allowance(units[i], share);
  for (int i : off_grid) w[static_cast<std::size_t>(i)] = off_grid_allowance;
  return w;
}

// The values that take grid steps: for every condition in turn, its strongest remaining
// lever, until the lattice is full.
std::vector<int> lattice_values(const pcoef_system& sys, int count, const std::vector<int>& off_grid) {
  // Values off the grid need no steps, and pinned values take none.
  std::set<int> off(off_grid.begin(), off_grid.end());
  for (const pinned_value& p : held_values(sys.facts)) off.insert(p.point - 1);
  std::vector<std::vector<int>> order(sys.a.size());
  for (std::size_t r = 0; r < sys.a.size(); ++r) {
    order[r].resize(sys.n);
    for (int i = 0; i < sys.n; ++i) order[r][i] = i;
    std::stable_sort(order[r].begin(), order[r].end(), [&](int x, int y) {
      return quad_abs(sys.a[r][x]) > quad_abs(sys.a[r][y]);
    });
  }
  std::set<int> chosen;
  count = std::min(count, sys.n - static_cast<int>(off.size()));
  for (int depth = 0; static_cast<int>(chosen.size()) < count && depth < sys.n; ++depth)
    for (std::size_t r = 0; r < sys.a.size() && static_cast<int>(chosen.size()) < count; ++r)
      if (!off.count(order[r][depth])) chosen.insert(order[r][depth]);
  return {chosen.begin(), chosen.end()};
}

// The second-order part of the variance condition (the last of SYS) in the steps of the
// lattice, in its whitened units: the form over the variance row's own scale in L, and
// CURVATURE, what the tangent already expects of it, as its offset.
void add_variance_form(const pcoef_system& sys, const output_map& map, const std::vector<long long>& units,
                       const std::vector<int>& values, const std::vector<quad>& l, double share, quad curvature,
                       lattice_problem& pb) {
  const std::size_t q = static_cast<std::size_t>(sys.q());
  std::vector<quad> form = step_quadratic_form(sys, map, units, values);
  const quad scale = l[(q - 1) * q + (q - 1)] * share;
  pb.quadratic_row = static_cast<int>(q) - 1;
  pb.quadratic_form.clear();
  for (quad v : form) pb.quadratic_form.push_back(static_cast<double>(v / scale));
  pb.quadratic_offset = static_cast<double>(curvature / scale);
}

// Step 3: integer grid steps that move every condition by its residual. The condition
// coordinates are whitened by the factor of A W^2 A', so that a lattice residual of norm
// one is a continuous correction of weighted norm SHARE: the lattice minimises what the
// next step must absorb. VARIANCE_FORM: the last condition is a stated variance whose tangent
// expects CURVATURE of the steps; the lattice meets its second-order part as it is.
void lattice_fix(const pcoef_system& sys, const output_map& map, std::vector<long long>& units,
                 const std::vector<quad>& w, double share, pcoef_solution& out, bool variance_form = false,
                 quad curvature = 0) {
  const std::vector<quad> l = cholesky_small(sys.gram(w), sys.q());
  const std::vector<quad> target = forward_solve(l, sys.residuals(sys.weights(map.predictors(units))));
  const std::vector<int> values = lattice_values(sys, sys.facts.recipe.lattice_values, out.off_grid);
  lattice_problem pb;
  pb.q = sys.q();
  pb.m = static_cast<int>(values.size());
  pb.block_size = sys.facts.recipe.block_size;
  pb.bkz_tours = sys.facts.recipe.bkz_tours;
  pb.condition_weight = sys.facts.recipe.residual_weight;
  pb.a.assign(static_cast<std::size_t>(pb.q) * pb.m, 0.0);
  for (int c = 0; c < pb.m; ++c) {
    std::vector<quad> col(pb.q);
    const quad step = map.slope(units[values[c]]);
    for (int r = 0; r < pb.q; ++r) col[r] = step * sys.a[r][values[c]];
    const std::vector<quad> white = forward_solve(l, col);
    for (int r = 0; r < pb.q; ++r) pb.a[static_cast<std::size_t>(r) * pb.m + c] = static_cast<double>(white[r] / share);
  }
  for (int r = 0; r < pb.q; ++r) pb.target.push_back(static_cast<double>(target[r] / share));
  if (variance_form) add_variance_form(sys, map, units, values, l, share, curvature, pb);
  if (sys.facts.uselog != 0) {
    // A step of k moves the predictor by (predictor(u + k) - predictor(u)), in tangent steps.
    std::vector<quad> base(pb.m), tangent(pb.m);
    for (int c = 0; c < pb.m; ++c) {
      base[c] = map.predictor(units[values[c]]);
      tangent[c] = map.slope(units[values[c]]);
    }
    pb.effective_step = [&map, &units, &values, base, tangent](int c, long k) {
      const long long to = units[values[c]] + k;
      if (!map.reachable(to)) return static_cast<double>(k) * unreachable_cost;
      return static_cast<double>((map.predictor(to) - base[c]) / tangent[c]);
    };
    if (sys.facts.recipe.curvature_steps > 0)
      pb.step_weight = curvature_step_weights(pb, sys.facts.recipe.curvature_steps);
  }
  const lattice_result lr = closest_steps(pb);
  for (int i = 0; i < pb.m; ++i) {
    units[values[i]] += lr.steps[i];
    if (!map.reachable(units[values[i]])) throw std::runtime_error("a lattice step leaves the output range");
  }
  out.largest_step = std::max(out.largest_step, lr.largest_step);
  out.log.push_back("lattice: " + std::to_string(pb.m) + " values, " + std::to_string(pb.q) +
                    " conditions, largest step " + std::to_string(lr.largest_step) +
                    ", residual " + std::to_string(lr.residual_norm) + " of the allowance (" +
                    std::to_string(lr.linear_residual) + " on the tangent)");
}

// Step 4: the sub-tolerance correction of the grid values that meets every condition
// exactly; returns the largest change, of the allowance. With log output the lattice leaves
// the curvature of its steps, spread over the conditions, and where the least-norm change
// puts too much of it on a few values of high leverage the bounded-share change spreads it.
// HELD: values off the grid that start where the shape put them, in place of their nearest decimals.
double correct(const pcoef_system& sys, const output_map& map, const std::vector<long long>& units,
               const std::vector<quad>& w, std::vector<quad>& y,
               const std::vector<std::pair<int, quad>>& held = {}) {
  y = map.predictors(units);
  for (const auto& [i, v] : held) y[static_cast<std::size_t>(i)] = v;
  const std::vector<quad> delta = sys.residuals(sys.weights(y));
  std::vector<quad> dy = sys.least_change(delta, w);
  const auto largest = [&] {
    quad worst = 0;
    for (int i = 0; i < sys.n; ++i) worst = std::max(worst, quad_abs(dy[i]) / w[i]);
    return static_cast<double>(worst);
  };
  // So does a stated variance of the responses, which the lattice meets only on its tangent.
  if ((sys.facts.uselog != 0 || states_variance(sys.facts)) && largest() > 1.0)
    dy = least_largest_change(sys, delta, w);
  for (int i = 0; i < sys.n; ++i) y[i] += dy[i];
  return largest();
}

// p' R p of the weights of the values Y onto N sigmasqr: the correction again from the grid
// values, on the tangent at the weights of the last one, until the step leaves no miss.
double correct_weights_variance(const pcoef_system& sys, const output_map& map, const std::vector<long long>& units,
                                const std::vector<quad>& w, std::vector<quad>& y, pcoef_solution& out) {
  // Values off the grid take the variance as they take the other conditions: Newton steps
  // until it settles, from below a convex form's root as from above.
  double worst = 0.0;
  const quad total = weights_variance_total(sys);
  const int steps = out.off_grid.empty() ? variance_newton_steps : variance_newton_limit;
  for (int step = 0; step < steps; ++step) {
    worst = correct(with_weights_variance(sys, sys.weights(y)), map, units, w, y);
    if (!out.off_grid.empty() && quad_abs(weights_variance(sys, sys.weights(y)) - total) <= total * variance_settled) break;
  }
  const quad miss = weights_variance(sys, sys.weights(y)) - total;
  out.log.push_back("variance of the weights: N sigmasqr missed by " + shortest_decimal(static_cast<double>(miss)) +
                    " after the correction");
  return worst;
}

// Brings the values off the grid of the weakest pivots (the last in pivot order) back onto
// it, as many as the recipe asks: the lattice meets the conditions they leave to it and the
// correction the rest. Where the correction does not fit, the values stay off the grid.
void pull_back(const pcoef_system& sys, const output_map& map, std::vector<long long>& units, std::vector<quad>& y,
               pcoef_solution& out) {
  const model_facts& f = sys.facts;
  const int count = std::min(f.recipe.pulled_back, static_cast<int>(out.off_grid.size()));
  if (count <= 0) return;
  const std::vector<long long> units_before = units;
  const std::vector<int> off_before = out.off_grid;
  for (int j = 0; j < count; ++j) {
    const int i = out.off_grid.back();
    units[static_cast<std::size_t>(i)] = map.nearest_units(y[static_cast<std::size_t>(i)]);
    out.off_grid.pop_back();
  }
  std::vector<quad> pulled;
  double worst = HUGE_VAL;
  try {
    const std::vector<quad> w = allowances(map, units, out.off_grid, f.recipe.tolerance_share);
    lattice_fix(sys, map, units, w, 1.0, out);
    worst = correct(sys, map, units, w, pulled);
  } catch (const std::runtime_error& e) {
    out.log.push_back(std::string("pull-back: ") + e.what());
  }
  out.log.push_back("pull-back of " + std::to_string(count) + " values onto the grid: largest change " +
                    std::to_string(worst) + " of the allowance" + (worst <= 1.0 ? "" : "; they stay off"));
  if (worst <= 1.0) {
    y = std::move(pulled);
    return;
  }
  units = units_before;
  out.off_grid = off_before;
}

// Steps 3 to 5: lattice and correction until the correction fits (at once with plain
// output, where the lattice sees the exact effect of a step), then the weights in binary128.
// With log output a step of m moves the predictor by m times the tangent less about
// (m * tangent)^2 / 2: the lattice polishes its steps on the exact effects, and the
// correction absorbs what is left; a further round starts from the exact predictors.
// With values off the grid the exact conditions are theirs, and the lattice only pulls some
// of them back.
// Where the recipe asks, the values off the grid start from SHAPE, so that the correction
// leaves the shape's weights but for what the values on the grid ask.
std::vector<quad> exact_weights(const pcoef_system& sys, const output_map& map, std::vector<long long>& units,
                                std::vector<quad>& y, pcoef_solution& out, const std::vector<quad>& shape) {
  const model_facts& f = sys.facts;
  std::vector<std::pair<int, quad>> held;
  if (f.recipe.off_grid_from_shape)
    for (int i : out.off_grid) held.emplace_back(i, shape[static_cast<std::size_t>(i)]);
  quad curvature = 0;
  for (int round = 1;; ++round) {
    const std::vector<quad> w = allowances(map, units, out.off_grid, f.recipe.tolerance_share);
    double worst = 0.0;
    if (f.sample_values->everywhere && f.sample_values->off_grid_at_most > 0) {
      // One value off the grid per exact condition. Where the recipe asks, the lattice first
      // takes the grid steps that shrink what those values absorb, seeing them at an allowance
      // of the grid, so that they land nearer their decimals; then they meet every condition
      // exactly. They meet the variance as any other: p' R p of the weights, which is the
      // variance of the responses once those values are responses too.
      if (f.recipe.off_grid_lattice)
        lattice_fix(states_variance(f) ? with_weights_variance(sys, sys.weights(map.predictors(units))) : sys, map,
                    units, allowances(map, units, {}, f.recipe.tolerance_share), 1.0, out);
      // The lattice's steps move the allowances; without it they are the round's.
      const std::vector<quad> moved =
          f.recipe.off_grid_lattice ? allowances(map, units, out.off_grid, f.recipe.tolerance_share) : w;
      worst = correct(sys, map, units, moved, y, held);
      if (states_variance(f)) worst = correct_weights_variance(sys, map, units, moved, y, out);
    } else if (states_variance(f)) {
      // The variance of the responses on its tangent for the lattice, less the curvature of
      // the last round's steps; exactly for the correction.
      const std::vector<long long> before = units;
      lattice_fix(with_response_variance(sys, map, units, true, curvature), map, units, w, 1.0, out,
                  f.recipe.variance_step_form, curvature);
      curvature = step_curvature(sys, map, before, units);
      worst = correct(with_response_variance(sys, map, units, false), map, units, w, y);
      out.log.push_back("curvature of the steps " + shortest_decimal(static_cast<double>(curvature)));
      if (f.recipe.weights_variance) worst = correct_weights_variance(sys, map, units, w, y, out);
    } else {
      if (out.off_grid.empty()) lattice_fix(sys, map, units, w, 1.0, out);
      worst = correct(sys, map, units, w, y, held);
    }
    out.log.push_back("continuous correction: largest change " + std::to_string(worst) + " of the allowance");
    if (worst <= 1.0) break;
    if (round == (states_variance(f) ? variance_rounds : lattice_rounds) || !out.off_grid.empty())
      throw std::runtime_error("continuous correction exceeds the sample-value allowance");
  }
  if (!out.off_grid.empty()) pull_back(sys, map, units, y, out);
  return sys.weights(y);
}

// The trend of the values Y: the facts' given coefficients, and the fit's own slopes
// written to their 15 digits.
std::vector<double> fitted_trend(const pcoef_system& sys, const std::vector<quad>& y) {
  const model_facts& f = sys.facts;
  std::vector<quad> r(y);
  for (int i = 0; i < sys.n; ++i) r[static_cast<std::size_t>(i)] -= sys.shape_trend[static_cast<std::size_t>(i)];
  std::vector<double> fitted =
      fitted_slopes(*sys.free_slopes, f.recipe.shape_beta.empty() ? f.beta : f.recipe.shape_beta, r, 15);
  std::vector<bool> free(fitted.size(), false);
  for (int k : f.recipe.free_slopes) free[static_cast<std::size_t>(k)] = true;
  for (std::size_t k = 0; k < fitted.size(); ++k)
    if (!free[k]) fitted[k] = f.beta[k];
  return fitted;
}

// The fitted trend of the values kept must be the one the facts hold; where it is not, its
// coefficients are named so that the facts can take them.
void require_fitted_slopes(const model_facts& f, const std::vector<double>& fitted, std::vector<std::string>& log) {
  int differ = 0;
  std::string listing;
  for (std::size_t k = 0; k < fitted.size(); ++k) {
    differ += fitted[k] != f.beta[k];
    char label[24];
    std::snprintf(label, sizeof label, "\n      /* %3d */ ", static_cast<int>(k));
    listing += (k % 5 == 0 ? label : " ") + shortest_decimal(fitted[k]) + ",";
  }
  log.push_back("fitted slopes: " + std::to_string(differ) + " differ from the facts");
  if (differ > 0)
    throw fitted_slopes_differ(f.name + ": the facts' slopes are not the fitted ones; fitted beta:" + listing, fitted);
}

// Step 6: doubles in the stated form, the given weights exactly as stated.
std::vector<double> stored_weights(const model_facts& f, const std::vector<quad>& pcoef) {
  const weight_form form(stated_weight_digits(f));
  std::vector<double> p = to_doubles(pcoef);
  for (double& v : p) v = form.nearest(v);
  for (const given_weight& g : f.given_pcoef) p[static_cast<std::size_t>(g.index - 1)] = g.value;
  return p;
}

// Step 7: the exact sum of the stored doubles onto its stated value, moving free weights
// by a few units of their form, largest units first. A decimal form's doubles are not its
// decimals, so its sum settles within a wider share of the stated half-width.
void fix_exact_sum(const model_facts& f, std::vector<double>& p, pcoef_solution& out) {
  if (!f.pcoef.exact_sum) return;
  const weight_form form(stated_weight_digits(f));
  const approximate want = f.pcoef.exact_sum->value;
  const double close = want.half_width / (form.decimal() ? 4 : 8);
  std::set<int> given;
  for (const given_weight& g : f.given_pcoef) given.insert(g.index - 1);
  std::vector<int> order;
  for (int i = 0; i < f.n; ++i)
    if (!given.count(i)) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return std::fabs(p[a]) > std::fabs(p[b]); });
  int moves = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (int i : order) {
      const double miss = want.value - exact_sum_of(p);
      if (std::fabs(miss) <= close) break;
      const long k = std::clamp(std::lround(std::trunc(miss / form.unit(p[i]))), -8L, 8L);
      if (k == 0) continue;
      p[i] = form.moved(p[i], k);
      moves += static_cast<int>(std::labs(k));
    }
  const double sum = exact_sum_of(p);
  if (want.half_width == 0 && sum != want.value) {
    // A sum stated to its last bit is met after the outputs stated bit for bit.
    out.log.push_back("exact sum " + shortest_decimal(sum) + " after " + std::to_string(moves) +
                      " unit moves: its last bits are left to the end");
    return;
  }
  if (std::fabs(sum - want.value) > close) {
    // A stated figure that is a target is reported; only a binding one stops the solve.
    if (f.pcoef.exact_sum->tag == strength::binding)
      throw std::runtime_error("exact sum of the weights not reached: " + shortest_decimal(sum) + " after " +
                               std::to_string(moves) + " unit moves");
    out.log.push_back("exact sum " + shortest_decimal(sum) + " after " + std::to_string(moves) +
                      " unit moves: short of its stated value");
    return;
  }
  out.log.push_back("exact sum " + shortest_decimal(sum) + " after " + std::to_string(moves) + " unit moves");
}

// Step 8: the program's own values at the sample points on the grid, against the chosen
// decimals; counts the values on their decimal.
double largest_value_error(const model_facts& f, const output_map& map, const std::vector<double>& values,
                           pcoef_solution& out) {
  std::vector<bool> off(static_cast<std::size_t>(f.n), false);
  for (int i : out.off_grid) off[static_cast<std::size_t>(i)] = true;
  double worst = 0.0;
  out.on_grid = 0;
  for (int i = 0; i < f.n; ++i) {
    long long units = 0;
    out.on_grid += grid_miss(map.grid(), values[i], units) <= 1.0;
    if (!off[i]) worst = std::max(worst, map.window_miss(out.grid_units[i], values[i]));
  }
  return worst;
}

// The largest measured miss where the grid binds: at every value on it where it binds
// everywhere, else at the stated points.
double binding_value_error(const model_facts& f, const output_map& map, const std::vector<double>& values,
                           const pcoef_solution& out) {
  const sample_value_grid& g = *f.sample_values;
  std::vector<int> points;
  if (g.everywhere) {
    std::set<int> off(out.off_grid.begin(), out.off_grid.end());
    for (int i = 0; i < f.n; ++i)
      if (!off.count(i)) points.push_back(i);
  } else {
    for (int i : g.binding_points) points.push_back(i - 1);
    for (const pinned_value& p : g.pinned) points.push_back(p.point - 1);
  }
  double worst = 0.0;
  for (int i : points) {
    const std::size_t k = static_cast<std::size_t>(i);
    worst = std::max(worst, map.window_miss(out.grid_units[k], values[k]));
  }
  return worst;
}

// Whether values measured beyond the recipe's share still stand: with a measured share, the
// values the grid binds within it; the rest of the grid is then a target.
bool measured_values_stand(const model_facts& f, const output_map& map, const sample_values_of& evaluate,
                           pcoef_solution& out) {
  if (f.recipe.measured_share <= 0) return false;
  const double worst = binding_value_error(f, map, evaluate(out.pcoef), out);
  out.log.push_back("largest miss measured where the grid binds " + std::to_string(worst) + " of the tolerance");
  return worst <= f.recipe.measured_share;
}

// Where the tolerance is of the order of the program's own rounding of the sum over the
// points, a unit move of one free weight redraws that rounding: moves of the largest free
// weights in turn, each kept where the measured miss falls.
void redraw_rounding(const model_facts& f, const output_map& map, const sample_values_of& evaluate,
                     pcoef_solution& out) {
  if (out.off_grid.empty() || out.largest_value_error <= f.recipe.tolerance_share) return;
  const weight_form form(stated_weight_digits(f));
  std::set<int> fixed;
  for (const given_weight& g : f.given_pcoef) fixed.insert(g.index - 1);
  std::vector<int> order;
  for (int i = 0; i < f.n; ++i)
    if (!fixed.count(i)) order.push_back(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return std::fabs(out.pcoef[a]) > std::fabs(out.pcoef[b]); });
  int tries = 0;
  for (; tries < measured_redraws && out.largest_value_error > f.recipe.tolerance_share; ++tries) {
    std::vector<double> trial = out.pcoef;
    const std::size_t i = static_cast<std::size_t>(order[static_cast<std::size_t>(tries)]);
    trial[i] = form.moved(trial[i], tries % 2 == 0 ? 1 : -1);
    pcoef_solution measured = out;
    const double error = largest_value_error(f, map, evaluate(trial), measured);
    if (error >= out.largest_value_error) continue;
    out.pcoef = std::move(trial);
    out.largest_value_error = error;
    out.on_grid = measured.on_grid;
  }
  out.log.push_back("rounding redrawn by " + std::to_string(tries) + " unit moves: largest miss " +
                    std::to_string(out.largest_value_error) + " measured");
}

// Step 8, with the repair of step 6 where rounding alone misses: the program's own values
// at the sample points, against the chosen decimals. Y: the predictors the weights aim at,
// TREND: the one measured, at the sample points.
void check_values(const pcoef_system& sys, const output_map& map, const sample_values_of& evaluate,
                  const std::vector<quad>& y, const std::vector<double>& trend, pcoef_solution& out) {
  const model_facts& f = sys.facts;
  out.largest_value_error = largest_value_error(f, map, evaluate(out.pcoef), out);
  double largest = 0.0;
  for (double v : out.pcoef) largest = std::max(largest, std::fabs(v));
  out.log.push_back("largest |pcoef| " + shortest_decimal(largest) + "; largest miss measured " +
                    std::to_string(out.largest_value_error) + " of the tolerance");
  if (out.largest_value_error > f.recipe.tolerance_share) {
    std::set<int> fixed;
    for (const given_weight& g : f.given_pcoef) fixed.insert(g.index - 1);
    // On the grid the repair aims at the decimal itself, off it at the value solved for.
    std::vector<quad> target = map.predictors(out.grid_units);
    for (int i : out.off_grid) target[static_cast<std::size_t>(i)] = y[static_cast<std::size_t>(i)];
    const repair_result r = repair_rounding(sys, trend, target, allowances(map, out.grid_units, out.off_grid, 2.0),
                                            fixed, weight_form(stated_weight_digits(f)), out.pcoef);
    out.log.push_back("rounding repair: largest miss " + std::to_string(out.largest_value_error) + " measured, " +
                      std::to_string(r.before) + " -> " + std::to_string(r.after) + " in binary128 after " +
                      std::to_string(r.moves) + " unit moves");
    fix_exact_sum(f, out.pcoef, out);
    out.largest_value_error = largest_value_error(f, map, evaluate(out.pcoef), out);
    redraw_rounding(f, map, evaluate, out);
    // The redrawing moves free weights by units: where that takes a binding exact sum outside
    // its stated figure, it is set again and the values measured once more.
    if (f.pcoef.exact_sum && f.pcoef.exact_sum->tag == strength::binding &&
        std::fabs(exact_sum_of(out.pcoef) - f.pcoef.exact_sum->value.value) > f.pcoef.exact_sum->value.half_width) {
      fix_exact_sum(f, out.pcoef, out);
      out.largest_value_error = largest_value_error(f, map, evaluate(out.pcoef), out);
    }
  }
  if (out.largest_value_error > f.recipe.tolerance_share && !measured_values_stand(f, map, evaluate, out))
    throw std::runtime_error("a sample value misses its decimal by " +
                             std::to_string(out.largest_value_error) + " of the tolerance");
}

// Only a value that must land on the grid needs a lever: without a grid a given weight of
// an isolated point is met by that point's own value.
void check_levers(const pcoef_system& sys) {
  if (!sys.facts.sample_values) return;
  const std::vector<std::string> missing = missing_levers(sys.facts, sys.solver.matrix(), lever_threshold);
  if (missing.empty()) return;
  std::string text = "conditions without a lever:";
  for (const std::string& m : missing) text += "\n  " + m;
  throw std::runtime_error(text);
}

// Steps 2 to 8 from the values of one shape. The binary128 system does not see the
// rounding of the program's own evaluation; where that alone misses, a further lattice
// round gives weights whose rounding falls otherwise.
// Where the grid binds only at stated points, the exact conditions are met by as many values
// off the grid as there are conditions, chosen for a well-conditioned solve; or, where the
// recipe asks, by the lattice as if the grid bound everywhere. Where it binds everywhere but
// at one value per exact condition, a stated variance is one of them, on its tangent at the
// weights of the shape Y.
void choose_values_off_grid(const pcoef_system& sys, const std::vector<quad>& y, pcoef_solution& out) {
  const sample_value_grid& g = *sys.facts.sample_values;
  const bool few_off = g.everywhere && g.off_grid_at_most > 0;
  if ((g.everywhere && !few_off) || sys.facts.recipe.grid_by_lattice) return;
  std::set<int> stated;
  for (int i : g.binding_points) stated.insert(i - 1);
  for (const pinned_value& p : g.pinned) stated.insert(p.point - 1);
  if (sys.facts.recipe.grid_only_where_binding) {
    // The exact conditions spread over every value where the grid does not bind.
    for (int i = 0; i < sys.n; ++i)
      if (!stated.count(i)) out.off_grid.push_back(i);
    out.log.push_back("off the grid: the " + std::to_string(out.off_grid.size()) +
                      " values where the grid does not bind, for " + std::to_string(sys.q()) + " conditions");
    return;
  }
  std::vector<std::vector<quad>> rows = sys.a;
  if (few_off && states_variance(sys.facts)) rows.push_back(with_weights_variance(sys, sys.weights(y)).a.back());
  const off_grid_choice c = choose_off_grid(rows, stated);
  if (few_off && static_cast<int>(c.points.size()) > g.off_grid_at_most)
    throw std::runtime_error(std::to_string(c.points.size()) + " exact conditions need values off the grid; at most " +
                             std::to_string(g.off_grid_at_most) + " may lie off it");
  out.off_grid = c.points;
  out.log.push_back("off the grid: " + std::to_string(c.points.size()) + " values for " +
                    std::to_string(sys.q()) + " conditions; pivots " + std::to_string(c.largest_pivot) + " to " +
                    std::to_string(c.smallest_pivot));
}

// Step 9: the stated doubles, by moves of a few units of free weights, and the sample
// values measured once more.
void fix_exact_doubles(const pcoef_system& sys, const output_map& map, const std::vector<double>& s,
                       const sample_values_of& evaluate, const output_at& at, pcoef_solution& out) {
  const model_facts& f = sys.facts;
  const weight_form form(stated_weight_digits(f));
  if (f.recipe.joint_exact_walk) {
    walk_to_exact_doubles(f, s, at, form, out.pcoef, out.log);
    if (f.sample_values) {
      out.largest_value_error = largest_value_error(f, map, evaluate(out.pcoef), out);
      if (out.largest_value_error > f.recipe.tolerance_share && !measured_values_stand(f, map, evaluate, out))
        throw std::runtime_error("a sample value misses its decimal after the exact doubles");
    }
    return;
  }
  bool any = false;
  for (const reference_output& r : f.references) any = any || r.kind == output_kind::exact;
  if (any) {
    if (!at) throw std::runtime_error("outputs stated bit for bit need the program's evaluation");
    try {
      if (f.recipe.output_levers) fix_outputs_by_levers(f, s, at, out.pcoef, out.log);
      else fix_exact_outputs(f, s, at, form, out.pcoef, out.log);
    } catch (const std::runtime_error& e) {
      if (!f.pcoef.exact_sum || f.pcoef.exact_sum->value.half_width != 0) throw;
      // A sum stated to its last bit follows: finer moves, where the coarse ones miss.
      out.log.push_back(e.what());
      fix_exact_outputs_finely(f, s, at, form, out.pcoef, out.log);
    }
    const auto outputs_hold = [&](const std::vector<double>& p) { return exact_outputs_hold(f, at, p); };
    if (!resum_keeping(f, form, outputs_hold, out.pcoef, out.log) && f.pcoef.exact_sum->tag == strength::binding)
      throw std::runtime_error("exact sum of the weights not reached with the outputs kept");
  }
  if (const std::optional<double> sum = stated_index_order_sum(f)) {
    // The sum's move must leave the outputs as fixed; with one such output, a pair of weights
    // moved together meets both where one weight alone cannot.
    std::function<bool(const std::vector<double>&)> keep;
    const reference_output* only = nullptr;
    int exact = 0;
    for (const reference_output& r : f.references)
      if (r.kind == output_kind::exact) {
        only = &r;
        ++exact;
      }
    if (any) keep = [&](const std::vector<double>& p) { return exact_outputs_hold(f, at, p); };
    if (f.pcoef.exact_sum && exact == 0)
      draw_sum_rounding(f, [&](std::vector<double>& p) {
        std::vector<std::string> quiet;
        fix_index_order_sum(f, s, *sum, form, keep, p, quiet);
      }, form, out.pcoef, out.log);
    if (exact != 1 || !fix_sum_and_output(f, s, *sum, *only, at, form, out.pcoef, out.log))
      fix_index_order_sum(f, s, *sum, form, keep, out.pcoef, out.log);
    any = true;
  }
  if (f.pcoef.exact_sum && f.pcoef.exact_sum->value.half_width == 0) {
    std::function<bool(const std::vector<double>&)> keep;
    if (any) keep = [&](const std::vector<double>& p) { return exact_outputs_hold(f, at, p); };
    fix_exact_weight_sum(f, s, f.pcoef.exact_sum->value.value, form, keep, out.pcoef, out.log);
    any = true;
  }
  if (!any || !f.sample_values) return;
  out.largest_value_error = largest_value_error(f, map, evaluate(out.pcoef), out);
  if (out.largest_value_error > f.recipe.tolerance_share && !measured_values_stand(f, map, evaluate, out))
    throw std::runtime_error("a sample value misses its decimal after the exact doubles");
}

// A stated difference of the reverse-order sum, by unit moves far below what the sample
// values see; they are measured once more all the same.
void fit_reverse_order_and_measure(const pcoef_system& sys, const output_map& map, const std::vector<double>& s,
                                   const sample_values_of& evaluate, const output_at& at, pcoef_solution& out) {
  const model_facts& f = sys.facts;
  fit_reverse_order(f, s, at, weight_form(stated_weight_digits(f)), out.pcoef, out.log);
  out.largest_value_error = largest_value_error(f, map, evaluate(out.pcoef), out);
  if (out.largest_value_error > f.recipe.tolerance_share)
    throw std::runtime_error("a sample value misses its decimal after the reverse-order moves");
}

// The stated variance of the responses, for the stored weights: the rounding and the repairs
// after the correction move it by far less than its window.
void check_response_variance(const pcoef_system& sys, const output_map& map, pcoef_solution& out) {
  // With values off the grid the responses are the values: the variance is that of the weights.
  const double miss =
      static_cast<double>(out.off_grid.empty() ? response_variance_miss(sys, map, out.pcoef, out.grid_units)
                                               : weights_variance(sys, out.pcoef) - weights_variance_total(sys));
  const double width = stated_response_variance(sys.facts)->half_width;
  out.log.push_back("variance of the responses: N sigmasqr missed by " + shortest_decimal(miss) + " of +-" +
                    shortest_decimal(width));
  if (!(std::fabs(miss) <= width)) throw std::runtime_error("the variance of the responses misses its stated value");
}

// The variance of the stored weights, for the log: rounding and the repairs after the solve
// move it by what the data report then measures.
void log_weights_variance(const pcoef_system& sys, pcoef_solution& out) {
  if (!sys.facts.recipe.weights_variance) return;
  const quad total = weights_variance_total(sys);
  const quad miss = weights_variance(sys, out.pcoef) - total;
  out.log.push_back("variance of the stored weights: N sigmasqr missed by " +
                    shortest_decimal(static_cast<double>(miss)) + ", relative " +
                    shortest_decimal(static_cast<double>(miss / total)));
}

void solve_from_shape(const pcoef_system& sys, const output_map& map, const std::vector<quad>& shape,
                      const std::vector<double>& s, const sample_values_of& evaluate, const output_at& at,
                      const trend_to_measure& measure, pcoef_solution& out) {
  const model_facts& f = sys.facts;
  if (!f.sample_values) {
    // No grid: the shape's weights, projected onto every exact condition. A linear trend's
    // shape has been projected and moved towards the targets already; a constant trend's is
    // moved towards them here, a few rounds, each projected back onto the conditions.
    const std::vector<quad> first = sys.weights(shape);
    std::vector<quad> p = project_onto_conditions(sys, first, signed_sum_conditions(f, first));
    if (f.trend == trend_kind::constant)
      for (int round = 1; round <= projection_rounds; ++round) {
        adjust_to_targets(f, p, out.shape_seed + static_cast<unsigned long long>(round));
        p = project_onto_conditions(sys, p, signed_sum_conditions(f, p));
      }
    out.pcoef = stored_weights(f, p);
    fix_exact_sum(f, out.pcoef, out);
    fix_exact_doubles(sys, map, s, evaluate, at, out);
    log_weights_variance(sys, out);
    return;
  }
  out.grid_units = to_grid(map, shape);
  // A pinned value is a decimal of the grid.
  for (const pinned_value& p : held_values(f))
    out.grid_units[static_cast<std::size_t>(p.point - 1)] = std::llround(p.value / map.step());
  choose_values_off_grid(sys, shape, out);
  for (int attempt = 1;; ++attempt) {
    std::vector<quad> y;
    out.pcoef = stored_weights(f, exact_weights(sys, map, out.grid_units, y, out, shape));
    // With slopes of the fit's own, these values are measured on their own fitted trend:
    // whether they stand does not depend on the slopes the facts hold.
    const std::vector<double> beta = sys.free_slopes ? fitted_trend(sys, y) : f.beta;
    if (sys.free_slopes) measure(beta);
    fix_exact_sum(f, out.pcoef, out);
    try {
      check_values(sys, map, evaluate, y, sys.free_slopes ? trend_at_points(s, f.n, f.d, beta) : sys.trend, out);
      fix_exact_doubles(sys, map, s, evaluate, at, out);
      if (stated_reverse_order_of(f)) fit_reverse_order_and_measure(sys, map, s, evaluate, at, out);
      if (f.recipe.response_variance) check_response_variance(sys, map, out);
      log_weights_variance(sys, out);
    } catch (const std::runtime_error& e) {
      if (attempt == measured_attempts || !out.off_grid.empty()) throw;
      out.log.push_back(std::string(e.what()) + " when measured: another lattice round");
      continue;
    }
    if (sys.free_slopes) require_fitted_slopes(f, beta, out.log);
    return;
  }
}

// A stated variance of the weights below the least that the exact conditions allow has no
// solution: stop before any shape is tried.
std::string reachable_weights_variance(const pcoef_system& sys, const output_map& map) {
  std::vector<extra_condition> pins = pinned_conditions(sys, map);
  if (sys.free_slopes)
    for (const std::vector<double>& column : sys.free_slopes->free_columns()) pins.push_back({column, 0});
  const quad lowest = lowest_weights_variance(sys, pins), total = weights_variance_total(sys);
  const std::string figures = "the conditions allow no p'R p below " + shortest_decimal(static_cast<double>(lowest)) +
                              ", N sigmasqr is " + shortest_decimal(static_cast<double>(total));
  if (lowest > total) throw std::runtime_error(sys.facts.name + ": sigmasqr of the weights out of reach: " + figures);
  return "variance of the weights: " + figures;
}

// Solves the shapes of the convex step, fewest targets missed first, until one meets every
// binding property: the shapes are cheap beside a solve, and a shape that misses a target the
// data cannot reach is as good as any.
pcoef_solution solve_convex(const pcoef_system& sys, const output_map& map, const std::vector<double>& s,
                            const sample_values_of& evaluate, const output_at& at, const binding_failure_of& binding,
                            const trend_to_measure& measure, std::vector<std::string> log) {
  const model_facts& f = sys.facts;
  const convex_ends ends = convex_ends_of(sys, map);
  struct candidate {
    std::size_t misses;
    unsigned long long seed;
    std::vector<quad> shape;
  };
  std::vector<candidate> shapes;
  for (int t = 0; t < f.recipe.shapes_tried; ++t) {
    candidate c{0, f.recipe.seed + static_cast<unsigned long long>(t), {}};
    c.misses = convex_shape_for(sys, map, s, c.seed, ends, c.shape);
    if (!c.shape.empty()) shapes.push_back(std::move(c));
  }
  std::stable_sort(shapes.begin(), shapes.end(), [](const candidate& a, const candidate& b) { return a.misses < b.misses; });
  for (std::size_t k = 0; k < shapes.size(); ++k) {
    pcoef_solution out;
    out.pivot_ratio = sys.solver.pivot_ratio();
    out.shape_seed = shapes[k].seed;
    out.shapes_tried = static_cast<int>(k) + 1;
    out.log.push_back("convex shape: seed " + std::to_string(out.shape_seed) + ", " +
                      std::to_string(shapes[k].misses) + " targets missed (" + std::to_string(k + 1) + " of " +
                      std::to_string(shapes.size()) + ")");
    std::string broken;
    try {
      // A stated sum of magnitudes is a condition on the signs of the shape's weights.
      if (ends.bounds.magnitude_sum > 0)
        solve_from_shape(with_magnitude_sum(sys, sys.weights(shapes[k].shape), ends.bounds.magnitude_sum), map,
                         shapes[k].shape, s, evaluate, at, measure, out);
      else
        solve_from_shape(sys, map, shapes[k].shape, s, evaluate, at, measure, out);
      if (binding) broken = binding(out.pcoef);
    } catch (const fitted_slopes_differ&) {
      throw;
    } catch (const std::runtime_error& e) {
      broken = e.what();
    }
    if (broken.empty()) {
      out.shape_misses = static_cast<int>(weight_target_misses(f, out.pcoef).size());
      out.log.insert(out.log.begin(), log.begin(), log.end());
      return out;
    }
    log.push_back("seed " + std::to_string(out.shape_seed) + " abandoned: " + broken + ", after:");
    for (const std::string& line : out.log) log.push_back("  " + line);
  }
  std::string why = f.name + ": none of " + std::to_string(shapes.size()) + " convex shapes met every binding property";
  for (const std::string& line : log) why += "\n  " + line;
  throw std::runtime_error(why);
}

}  // namespace

pcoef_solution solve_pcoef(const model_facts& f, const std::vector<double>& s, const sample_values_of& evaluate,
                           const output_at& at, const binding_failure_of& binding, const trend_to_measure& measure) {
  if (f.recipe.calm_tail > 0) return solve_pcoef(with_calm_tail(f), s, evaluate, at, binding, measure);
  const pcoef_system sys(f, s);
  if (sys.free_slopes && !measure)
    throw std::logic_error(f.name + ": slopes of the fit's own need the trend to measure on");
  const output_map map(f);
  check_levers(sys);
  std::string variance_reach;
  if (f.recipe.weights_variance) variance_reach = reachable_weights_variance(sys, map);
  if (f.recipe.reach_checked) require_reachable_outputs(f, s);
  if (f.recipe.convex_values)
    return solve_convex(sys, map, s, evaluate, at, binding, measure,
                        variance_reach.empty() ? std::vector<std::string>{} : std::vector<std::string>{variance_reach});
  std::optional<ridge_shape> ridge;
  if (f.recipe.ridge > 0) ridge.emplace(sys, f.recipe.ridge, pinned_conditions(sys, map));
  pcoef_solution best;
  if (!variance_reach.empty()) best.log.push_back(variance_reach);
  bool solved = false;
  std::size_t fewest_misses = ~std::size_t{0};
  std::string fewest_missed;
  unsigned long long closest_seed = f.recipe.seed;
  for (int t = 0; t < f.recipe.shapes_tried; ++t) {
    pcoef_solution out;
    out.pivot_ratio = sys.solver.pivot_ratio();
    out.shape_seed = f.recipe.seed + static_cast<unsigned long long>(t);
    out.shapes_tried = t + 1;
    std::vector<quad> shape;
    const std::size_t misses = shape_for(sys, map, s, out.shape_seed, ridge ? &*ridge : nullptr, shape);
    if (misses > 0 && misses < fewest_misses) {
      // What the best shape so far misses, for the message when none is kept.
      fewest_missed.clear();
      const std::vector<std::string> missed = weight_target_misses(f, to_doubles(sys.weights(shape)));
      for (std::size_t m = 0; m < std::min<std::size_t>(missed.size(), 4); ++m) fewest_missed += "; " + missed[m];
    }
    if (misses < fewest_misses) closest_seed = out.shape_seed;
    fewest_misses = std::min(fewest_misses, misses);
    // The last try, with no shape solved yet, takes the shape that missed fewest targets.
    const bool last_resort = !solved && t + 1 == f.recipe.shapes_tried && misses > 0;
    if (last_resort) {
      out.shape_seed = closest_seed;
      shape_for(sys, map, s, out.shape_seed, ridge ? &*ridge : nullptr, shape);
    } else if (misses > 0) {
      continue;
    }
    out.log.push_back("shape: seed " + std::to_string(out.shape_seed) + " (try " + std::to_string(t + 1) + ") " +
                      (last_resort ? "misses " + std::to_string(fewest_misses) + " targets, the fewest" + fewest_missed
                                   : std::string("meets every target")));
    try {
      solve_from_shape(sys, map, shape, s, evaluate, at, measure, out);
    } catch (const fitted_slopes_differ&) {
      throw;
    } catch (const std::runtime_error& e) {
      best.log.push_back("seed " + std::to_string(out.shape_seed) + " abandoned: " + e.what() + ", after:");
      for (const std::string& line : out.log) best.log.push_back("  " + line);
      continue;
    }
    if (const std::string broken = binding ? binding(out.pcoef) : std::string(); !broken.empty()) {
      best.log.push_back("seed " + std::to_string(out.shape_seed) + " abandoned: " + broken + ", after:");
      for (const std::string& line : out.log) best.log.push_back("  " + line);
      continue;
    }
    out.shape_misses = static_cast<int>(weight_target_misses(f, out.pcoef).size());
    if (!solved || out.shape_misses < best.shape_misses) {
      out.log.insert(out.log.begin(), best.log.begin(), best.log.end());
      best = std::move(out);
      solved = true;
    }
    if (best.shape_misses == 0) break;
  }
  if (!solved) {
    std::string why = f.name + ": no shape of " + std::to_string(f.recipe.shapes_tried) +
                      " tried met the targets and every condition; the best shape missed " +
                      std::to_string(fewest_misses) + " targets" + fewest_missed;
    for (const std::string& line : best.log) why += "\n  " + line;
    throw std::runtime_error(why);
  }
  return best;
}

}  // namespace quivane::datagen
