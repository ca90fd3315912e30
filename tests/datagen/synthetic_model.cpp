// The synthetic models are built as a fitted model would be: a shape of sample values is
// solved once without given weights, and fifteen of its weights (at points with a lever),
// the sum and an output inside the data become the stated facts.
#include "tests/datagen/synthetic_model.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include <quadmath.h>

#include "datagen/weights/extended.h"
#include "datagen/properties/weight_statements.h"
#include "datagen/weights/pcoef_conditions.h"
#include "datagen/weights/pcoef_system.h"
#include "datagen/sets/prng.h"
#include "datagen/weights/sample_shape.h"

namespace quivane::datagen {
namespace {

// Draws a clustered sample table and model parameters, solves them once, and turns parts of that
// solution into facts that later weights are solved for and judged against. The steps of
// make_synthetic_model share one generator and fill the facts in order, because the first solution
// reads the fields set before it. Solving and checking both reach the evaluator through
// synthetic_parameters, which joins facts, table and weights. Tables are stored column by column
// with zero-based offsets, while point numbers in the facts count from 1.
constexpr double low = 0.7;
constexpr int levels = 31;  // 0.7 to 2.2 in steps of 0.05
constexpr double common_theta = 0.000462835441774405;

// Rounding to a whole number of twentieths drops the error of the sum, so equal levels are equal
// doubles and match the decimal: level 3 gives 17 / 20 = 0.85.
double level_value(int l) { return std::round((low + 0.05 * l) * 20.0) / 20.0; }

// Cluster centres spread over the grid; each point is a centre with some coordinates moved
// by one to three steps. No two points are equal.
std::vector<double> clustered_points(int n, int d, int cluster_size, int moved_percent, prng& rnd) {
  // 60 points at 6 per cluster give 10 centres; 8 points would give 1, raised to 2. Points pick
  // their centre at random, so cluster sizes vary.
  const int centres = std::max(2, n / cluster_size);
  std::vector<std::vector<int>> centre(centres, std::vector<int>(d));
  for (auto& c : centre)
    for (int& l : c) l = rnd.below(levels);
  std::set<std::vector<int>> seen;
  std::vector<double> s(static_cast<std::size_t>(n) * d);
  for (int i = 0; i < n;) {
    std::vector<int> point = centre[static_cast<std::size_t>(rnd.below(centres))];
    // Clamping can shorten a move or cancel it: level 29 moved by 3 stops at 30, and level 30
    // moved up stays.
    for (int& l : point)
      if (rnd.below(100) < moved_percent) l = std::clamp(l + (rnd.below(2) ? 1 : -1) * (1 + rnd.below(3)), 0, levels - 1);
    // A repeated point is drawn again without advancing i, so the recipe must leave at least N
    // distinct points within reach; with moved_percent 0 there are no more than the centres.
    if (!seen.insert(point).second) continue;
    for (int k = 0; k < d; ++k) s[static_cast<std::size_t>(i) + static_cast<std::size_t>(k) * n] = level_value(point[k]);
    ++i;
  }
  return s;
}

// The common small value, and every fifth input a scaled weight between 0.02 and 1.
std::vector<double> theta_of(int d, double scale, prng& rnd) {
  std::vector<double> theta(d, common_theta);
  // Dividing by 1.5^1.9, about 2.16, undoes the grid's full width of 1.5 raised to the power 1.9.
  // At scale 1 theta runs from about 0.009 to 0.46, at inputs 3, 8, 13 and so on.
  for (int k = 2; k < d; k += 5) theta[k] = scale * (0.02 + 0.98 * rnd.unit()) / std::pow(1.5, 1.9);
  return theta;
}

// Slopes get a random sign and a size from 0.0001 to 0.0101, so a linear trend has no zero slope;
// a constant trend keeps zeros after beta(0).
std::vector<double> beta_of(const synthetic_recipe& recipe, prng& rnd) {
  std::vector<double> beta(recipe.d + 1, 0.0);
  beta[0] = recipe.uselog ? 1.2 : 8.0;
  if (recipe.trend == trend_kind::linear)
    for (int k = 1; k <= recipe.d; ++k) beta[k] = (rnd.below(2) ? 1 : -1) * (1e-4 + 1e-2 * rnd.unit());
  return beta;
}

// Printing and reading back gives the double nearest a 12-digit decimal, which check_solution can
// then compare exactly.
double twelve_digits(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.12g", v);
  return std::strtod(text, nullptr);
}

// Fifteen or so weights of a first solution, at points correlated with another point.
std::vector<given_weight> given_from(const model_facts& f, const std::vector<double>& s, int count) {
  const pcoef_system sys(f, s);
  const std::vector<quad> p = sys.weights(shaped_values(sys, s, f.recipe.seed));
  const std::vector<double>& r = sys.solver.matrix();
  std::vector<given_weight> out;
  // The stride spreads the picks over the table: 60 points and 15 weights try points 1, 5, 9 up to
  // 57. Skipped points are not replaced, so fewer than COUNT may come back. A COUNT of 0 ends the
  // loop before the division is reached.
  for (int i = 0; i < f.n && static_cast<int>(out.size()) < count; i += std::max(1, f.n / count)) {
    double best = 0.0;
    for (int j = 0; j < f.n; ++j)
      if (j != i) best = std::max(best, r[static_cast<std::size_t>(i) * f.n + j]);
    if (best >= 0.01) out.push_back({i + 1, twelve_digits(static_cast<double>(p[i]))});
  }
  return out;
}

// An input between three points of one cluster, on the grid, and the first solution's
// output there.
reference_output inside_reference(const model_facts& f, const std::vector<double>& s) {
  reference_output ref;
  ref.name = "inside";
  ref.kind = output_kind::value;
  ref.xin.resize(f.d);
  for (int k = 0; k < f.d; ++k) {
    const std::size_t c = static_cast<std::size_t>(k) * f.n;
    // Averages the first three rows of the table, so N must be at least 3, and rounds back to the
    // grid: 0.85, 0.9 and 1.0 average 0.9167, which becomes 18 / 20 = 0.9.
    ref.xin[k] = std::round((s[c] + s[c + 1] + s[c + 2]) / 3 * 20.0) / 20.0;
  }
  const pcoef_system sys(f, s);
  const std::vector<quad> p = sys.weights(shaped_values(sys, s, f.recipe.seed));
  const std::vector<double> row = correlation_row(f, s, ref.xin);
  // Summed in quad, so that cancellation between large weights of opposite sign does not eat into
  // the six decimals kept below.
  quad y = trend_at(f, ref.xin);
  for (int i = 0; i < f.n; ++i) y += row[i] * p[i];
  const double value = static_cast<double>(f.uselog ? static_cast<quad>(f.offset) + expq(y) : y);
  // Rounding to six decimals moves the value by at most half a unit, 5e-7, which is why the
  // tolerance is that number.
  ref.value = std::round(value * 1e6) / 1e6;
  ref.tolerance = 5e-7;
  return ref;
}

}  // namespace

synthetic_model make_synthetic_model(const synthetic_recipe& recipe) {
  prng rnd(recipe.seed);
  synthetic_model m;
  // Points, theta and beta draw from the same generator in turn, so reordering these calls changes
  // the model a seed gives.
  m.s = clustered_points(recipe.n, recipe.d, recipe.cluster_size, recipe.moved_percent, rnd);
  model_facts& f = m.facts;
  f.name = "synthetic";
  f.sample_set = "synthetic";
  f.d = recipe.d;
  f.n = recipe.n;
  f.nused = recipe.n;
  f.trend = recipe.trend;
  f.uselog = recipe.uselog;
  f.offset = recipe.uselog ? 2.5 : 0.0;
  f.sigmasqr = 0.25;
  f.theta = theta_of(recipe.d, recipe.theta_scale, rnd);
  f.beta = beta_of(recipe, rnd);
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = recipe.decimals;
  f.sample_values->significant_digits = recipe.significant_digits;
  f.sample_values->everywhere = recipe.grid_everywhere;
  // Point numbers from 1, evenly spread: 60 points with 3 stated give 15, 30 and 45. N must exceed
  // stated_points, or the first number would be 0.
  if (!recipe.grid_everywhere)
    for (int j = 1; j <= recipe.stated_points; ++j) f.sample_values->binding_points.push_back(j * recipe.n / (recipe.stated_points + 1));
  if (recipe.trend == trend_kind::linear)
    f.statements.push_back(orthogonal_to_trend(8e-16, 0.0, strength::binding, "synthetic"));
  f.recipe.seed = recipe.seed;
  f.recipe.shapes_tried = recipe.shapes_tried;
  f.recipe.response_amplitude = recipe.uselog ? 0.5 : 2.0;
  f.recipe.noise_amplitude = recipe.noise >= 0 ? recipe.noise : recipe.uselog ? 0.1 : 0.3;
  f.recipe.block_size = 10;
  f.recipe.residual_weight = recipe.residual_weight;
  f.recipe.tolerance_share = recipe.tolerance_share;
  f.recipe.lattice_values = recipe.lattice_values;
  f.recipe.pulled_back = recipe.pulled_back;
  f.pcoef.exact_sum = stated<approximate>{{0.0, 8e-14}, strength::binding};
  // Both calls solve from the facts filled in above, so they stay after the trend, theta, beta and
  // recipe seed.
  f.given_pcoef = given_from(f, m.s, recipe.given);
  f.references = {inside_reference(f, m.s)};
  return m;
}

// The result points into M and PCOEF rather than owning arrays, so both must outlive it.
surrogate_parameters synthetic_parameters(const synthetic_model& m, const std::vector<double>& pcoef) {
  const model_facts& f = m.facts;
  return {f.nused, f.uselog, f.p, m.s.data(), f.theta.data(), f.evp, f.beta.data(), f.sigmasqr, pcoef.data(),
          f.offset, nullptr};
}

solution_checks check_solution(const synthetic_model& m, const std::vector<double>& pcoef,
                               const model_evaluator& evaluate) {
  const model_facts& f = m.facts;
  const surrogate_parameters data = synthetic_parameters(m, pcoef);
  solution_checks out;
  const sample_value_grid& g = *f.sample_values;
  std::vector<bool> binds(static_cast<std::size_t>(f.n), g.everywhere);
  for (int i : g.binding_points) binds[static_cast<std::size_t>(i - 1)] = true;
  const double scale = std::pow(10.0, g.decimals);
  const std::vector<double> values = sample_point_values(f, data, evaluate);
  for (int i = 0; i < f.n; ++i) {
    const long double decimal = std::round(static_cast<long double>(values[i]) * scale) / scale;
    // Half a unit in the last significant digit of the decimal: with 10 digits, 8.12346 allows
    // 5e-10 and 12.3 allows 5e-9. A miss of 1 is just within tolerance.
    const long double unit =
        0.5L * std::pow(10.0L, std::floor(std::log10(std::fabs(decimal))) - (g.significant_digits - 1));
    const double miss = static_cast<double>(std::fabs(values[i] - decimal) / unit);
    out.on_grid += miss <= 1.0;
    if (binds[static_cast<std::size_t>(i)]) out.worst_value = std::max(out.worst_value, miss);
  }
  for (const given_weight& gw : f.given_pcoef) out.given_differ += pcoef[gw.index - 1] != gw.value;
  out.sum = exact_sum_of(pcoef);
  if (f.trend == trend_kind::linear) {
    const trend_orthogonality_measure t = measure_trend_orthogonality(pcoef.data(), m.s.data(), f.n, f.d);
    out.trend_ratio = t.worst_ratio;
    out.trend_largest = t.worst_absolute;
  }
  if (!f.references.empty()) {
    const reference_output& ref = f.references.front();
    out.reference_miss = std::fabs(evaluate(data, ref.xin.data()) - ref.value) / ref.tolerance;
  }
  // Every input lies at least 97.8 beyond the grid's top of 2.2, where the correlations should be
  // too small to change the result. The comparison is exact, so the expected value applies the
  // same offset and exponential.
  const std::vector<double> far(f.d, 100.0);
  const double trend = trend_at(f, far);
  const double want = f.uselog ? f.offset + std::exp(trend) : trend;
  out.far_is_trend = evaluate(data, far.data()) == want;
  return out;
}

pcoef_solution solve_synthetic(const synthetic_model& m, const model_evaluator& evaluate,
                               const binding_failure_of& binding) {
  // Measured on the solver's fitted trend where the fit sets some slopes.
  synthetic_model measured = m;
  // These callbacks hold a reference to the local copy and build the parameters anew on each call,
  // so a beta set through measure is seen by the next evaluation. M keeps its own beta.
  const sample_values_of values = [&](const std::vector<double>& pcoef) {
    return sample_point_values(measured.facts, synthetic_parameters(measured, pcoef), evaluate);
  };
  const output_at at = [&](const std::vector<double>& pcoef, const double* xin) {
    return evaluate(synthetic_parameters(measured, pcoef), xin);
  };
  const trend_to_measure measure = [&](const std::vector<double>& beta) { measured.facts.beta = beta; };
  return solve_pcoef(m.facts, m.s, values, at, binding, measure);
}

}  // namespace quivane::datagen
