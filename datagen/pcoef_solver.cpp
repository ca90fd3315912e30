// The steps of the weight solver, in order: shape, grid, lattice, continuous correction,
// extended-precision weights, rounding to doubles with the given weights exact, the exact
// sum by the last bits of free weights, and the check through the program's evaluation.
#include "datagen/pcoef_solver.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "datagen/correlation.h"
#include "datagen/emit.h"
#include "datagen/lattice_step.h"
#include "datagen/pcoef_system.h"
#include "datagen/sample_shape.h"

namespace quivane::datagen {
namespace {

constexpr double lever_threshold = 1e-3;

double grid_step(const model_facts& f) { return std::pow(10.0, -f.sample_values->decimals); }

// Half a unit of the last stated significant digit of VALUE.
double value_tolerance(const model_facts& f, double value) {
  const double e = std::floor(std::log10(std::fabs(value)));
  return 0.5 * std::pow(10.0, e - (f.sample_values->significant_digits - 1));
}

std::vector<double> to_doubles(const std::vector<quad>& v) { return {v.begin(), v.end()}; }

// Step 1: the sample values of one seed: a shaped set of values, its weights moved onto
// the targets, and the values of those weights. Returns the targets missed, counting
// values too near zero for their relative tolerance as misses.
std::size_t shape_for(const pcoef_system& sys, const std::vector<double>& s, unsigned long long seed,
                      std::vector<quad>& y) {
  std::vector<quad> p = sys.weights(shaped_values(sys, s, seed));
  adjust_to_targets(sys.facts, p, seed);
  std::size_t misses = weight_target_misses(sys.facts, to_doubles(p)).size();
  y = sys.solver.multiply(p);
  for (int i = 0; i < sys.n; ++i) {
    y[i] += sys.trend[i];
    misses += quad_abs(y[i]) < 1;
  }
  return misses;
}

// Step 2: every sample value to its nearest grid point.
std::vector<long long> to_grid(const std::vector<quad>& y, double h) {
  std::vector<long long> units(y.size());
  for (std::size_t i = 0; i < y.size(); ++i) units[i] = std::llround(static_cast<double>(y[i] / h));
  return units;
}

std::vector<quad> from_grid(const std::vector<long long>& units, double h) {
  // The decimal itself, not the double nearest to it: n / 10^decimals in binary128.
  const quad scale = static_cast<quad>(std::llround(1.0 / h));
  std::vector<quad> y(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) y[i] = static_cast<quad>(units[i]) / scale;
  return y;
}

// The values that take grid steps: for every condition in turn, its strongest remaining
// lever, until the lattice is full.
std::vector<int> lattice_values(const pcoef_system& sys, int count) {
  std::vector<std::vector<int>> order(sys.a.size());
  for (std::size_t r = 0; r < sys.a.size(); ++r) {
    order[r].resize(sys.n);
    for (int i = 0; i < sys.n; ++i) order[r][i] = i;
    std::stable_sort(order[r].begin(), order[r].end(), [&](int x, int y) {
      return quad_abs(sys.a[r][x]) > quad_abs(sys.a[r][y]);
    });
  }
  std::set<int> chosen;
  count = std::min(count, sys.n);
  for (int depth = 0; static_cast<int>(chosen.size()) < count && depth < sys.n; ++depth)
    for (std::size_t r = 0; r < sys.a.size() && static_cast<int>(chosen.size()) < count; ++r)
      chosen.insert(order[r][depth]);
  return {chosen.begin(), chosen.end()};
}

// Step 3: integer grid steps that move every condition by its residual. The condition
// coordinates are whitened by the factor of A W^2 A', so that a lattice residual of norm
// one is a continuous correction of weighted norm SHARE: the lattice minimises what the
// next step must absorb.
void lattice_fix(const pcoef_system& sys, std::vector<long long>& units, const std::vector<quad>& w,
                 double share, pcoef_solution& out) {
  const double h = grid_step(sys.facts);
  const std::vector<quad> l = cholesky_small(sys.gram(w), sys.q());
  const std::vector<quad> target = forward_solve(l, sys.residuals(sys.weights(from_grid(units, h))));
  const std::vector<int> values = lattice_values(sys, sys.facts.recipe.lattice_values);
  lattice_problem pb;
  pb.q = sys.q();
  pb.m = static_cast<int>(values.size());
  pb.block_size = sys.facts.recipe.block_size;
  pb.condition_weight = sys.facts.recipe.residual_weight;
  pb.a.assign(static_cast<std::size_t>(pb.q) * pb.m, 0.0);
  for (int c = 0; c < pb.m; ++c) {
    std::vector<quad> col(pb.q);
    for (int r = 0; r < pb.q; ++r) col[r] = h * sys.a[r][values[c]];
    const std::vector<quad> white = forward_solve(l, col);
    for (int r = 0; r < pb.q; ++r) pb.a[static_cast<std::size_t>(r) * pb.m + c] = static_cast<double>(white[r] / share);
  }
  for (int r = 0; r < pb.q; ++r) pb.target.push_back(static_cast<double>(target[r] / share));
  const lattice_result lr = closest_steps(pb);
  for (int i = 0; i < pb.m; ++i) units[values[i]] += lr.steps[i];
  out.largest_step = lr.largest_step;
  out.log.push_back("lattice: " + std::to_string(pb.m) + " values, " + std::to_string(pb.q) +
                    " conditions, largest step " + std::to_string(lr.largest_step) +
                    ", residual " + std::to_string(lr.residual_norm) + " of the allowance");
}

// Steps 4 and 5: the sub-tolerance correction of the grid values that meets every condition
// exactly, then the weights in binary128.
std::vector<quad> exact_weights(const pcoef_system& sys, const std::vector<long long>& units,
                                const std::vector<quad>& w, pcoef_solution& out) {
  std::vector<quad> y = from_grid(units, grid_step(sys.facts));
  const std::vector<quad> dy = sys.least_change(sys.residuals(sys.weights(y)), w);
  double worst = 0.0;
  for (int i = 0; i < sys.n; ++i) {
    y[i] += dy[i];
    worst = std::max(worst, static_cast<double>(quad_abs(dy[i]) / w[i]));
  }
  out.log.push_back("continuous correction: largest change " + std::to_string(worst) + " of the allowance");
  if (worst > 1.0) throw std::runtime_error("continuous correction exceeds the sample-value allowance");
  return sys.weights(y);
}

// Step 6: doubles, the given weights exactly as stated.
std::vector<double> stored_weights(const model_facts& f, const std::vector<quad>& pcoef) {
  std::vector<double> p = to_doubles(pcoef);
  for (const given_weight& g : f.given_pcoef) p[static_cast<std::size_t>(g.index - 1)] = g.value;
  return p;
}

// Step 7: the exact sum of the stored doubles onto its stated value, moving free weights
// by a few units in the last place, largest units first.
void fix_exact_sum(const model_facts& f, std::vector<double>& p, pcoef_solution& out) {
  if (!f.pcoef.exact_sum) return;
  const approximate want = f.pcoef.exact_sum->value;
  std::set<int> given;
  for (const given_weight& g : f.given_pcoef) given.insert(g.index - 1);
  std::vector<int> order;
  for (int i = 0; i < f.n; ++i)
    if (!given.count(i)) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return std::fabs(p[a]) > std::fabs(p[b]); });
  int moves = 0;
  for (int i : order) {
    const double miss = want.value - exact_sum_of(p);
    if (std::fabs(miss) <= want.half_width / 8) break;
    const double ulp = std::nextafter(std::fabs(p[i]), HUGE_VAL) - std::fabs(p[i]);
    const long k = std::clamp(std::lround(std::trunc(miss / ulp)), -8L, 8L);
    for (long j = 0; j < std::labs(k); ++j) p[i] = std::nextafter(p[i], k > 0 ? HUGE_VAL : -HUGE_VAL);
    moves += static_cast<int>(std::labs(k));
  }
  const double sum = exact_sum_of(p);
  if (std::fabs(sum - want.value) > want.half_width / 8)
    throw std::runtime_error("exact sum of the weights not reached");
  out.log.push_back("exact sum " + shortest_decimal(sum) + " after " + std::to_string(moves) + " unit moves");
}

// Step 8: the program's own values at the sample points, against the chosen decimals.
void check_values(const model_facts& f, const std::vector<double>& values, pcoef_solution& out) {
  const double h = grid_step(f);
  out.largest_value_error = 0.0;
  for (int i = 0; i < f.n; ++i) {
    const long double dec = static_cast<long double>(out.grid_units[i]) / std::llround(1.0 / h);
    const double err = static_cast<double>(std::fabs(static_cast<long double>(values[i]) - dec));
    out.largest_value_error = std::max(out.largest_value_error, err / value_tolerance(f, static_cast<double>(dec)));
  }
  if (out.largest_value_error > f.recipe.tolerance_share)
    throw std::runtime_error("a sample value misses its decimal by " +
                             std::to_string(out.largest_value_error) + " of the tolerance");
}

void check_levers(const pcoef_system& sys) {
  const std::vector<std::string> missing = missing_levers(sys.facts, sys.solver.matrix(), lever_threshold);
  if (missing.empty()) return;
  std::string text = "conditions without a lever:";
  for (const std::string& m : missing) text += "\n  " + m;
  throw std::runtime_error(text);
}

// Steps 2 to 8 from the values of one shape.
void solve_from_shape(const pcoef_system& sys, const std::vector<quad>& shape, const sample_values_of& evaluate,
                      pcoef_solution& out) {
  const model_facts& f = sys.facts;
  out.grid_units = to_grid(shape, grid_step(f));
  std::vector<quad> allowance(f.n);
  for (int i = 0; i < f.n; ++i)
    allowance[i] = f.recipe.tolerance_share / 2 *
                   value_tolerance(f, static_cast<double>(out.grid_units[i]) * grid_step(f));
  lattice_fix(sys, out.grid_units, allowance, 1.0, out);
  out.pcoef = stored_weights(f, exact_weights(sys, out.grid_units, allowance, out));
  fix_exact_sum(f, out.pcoef, out);
  check_values(f, evaluate(out.pcoef), out);
}

}  // namespace

pcoef_solution solve_pcoef(const model_facts& f, const std::vector<double>& s, const sample_values_of& evaluate) {
  if (!f.sample_values) throw std::runtime_error(f.name + ": no sample-value grid stated");
  if (f.uselog != 0) throw std::runtime_error(f.name + ": a grid on log-transformed output is not supported");
  const pcoef_system sys(f, s);
  check_levers(sys);
  pcoef_solution best;
  bool solved = false;
  std::size_t fewest_misses = ~std::size_t{0};
  for (int t = 0; t < f.recipe.shapes_tried; ++t) {
    pcoef_solution out;
    out.pivot_ratio = sys.solver.pivot_ratio();
    out.shape_seed = f.recipe.seed + static_cast<unsigned long long>(t);
    out.shapes_tried = t + 1;
    std::vector<quad> shape;
    const std::size_t misses = shape_for(sys, s, out.shape_seed, shape);
    fewest_misses = std::min(fewest_misses, misses);
    if (misses > 0) continue;
    out.log.push_back("shape: seed " + std::to_string(out.shape_seed) + " (try " + std::to_string(t + 1) +
                      ") meets every target");
    try {
      solve_from_shape(sys, shape, evaluate, out);
    } catch (const std::runtime_error& e) {
      best.log.push_back("seed " + std::to_string(out.shape_seed) + " abandoned: " + e.what());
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
                      std::to_string(fewest_misses) + " targets";
    for (const std::string& line : best.log) why += "\n  " + line;
    throw std::runtime_error(why);
  }
  return best;
}

}  // namespace quivane::datagen
