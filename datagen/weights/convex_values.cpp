/*
 * Brings sample values onto the exact conditions of a pcoef_system, going between values and
 * weights by y = R p + trend. The core is nearest_in_box, an active-set search in quad arithmetic
 * that lets nearest_weights solve each round. least_magnitude_in_box and values_in_windows find a
 * point by a linear program in double and pass it to nearest_in_box to take out the rounding.
 * blended_values and within_weight_bounds only combine points that already meet the linear
 * conditions, with coefficients that sum to one.
 */
#include "datagen/weights/convex_values.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <cmath>

#include <quadmath.h>

#include "datagen/weights/dense_solver.h"
#include "datagen/weights/lp_builder.h"
#include "datagen/weights/range_lp.h"

namespace quivane::datagen {

// The margin is counted in whole grid units: with a step of 0.01, a low end of 1.50 and a margin
// of 2, the bound is predictor(152). An end that is not finite leaves its side open.
value_box stated_value_box(const pcoef_system& sys, const output_map& map, long long margin) {
  const model_facts& f = sys.facts;
  const convex_bounds b = binding_bounds(f);
  const std::size_t n = static_cast<std::size_t>(f.n);
  value_box box{std::vector<quad>(n, static_cast<quad>(-HUGE_VAL)), std::vector<quad>(n, static_cast<quad>(HUGE_VAL))};
  const auto units_of = [&](double v) { return std::llround(v / map.step()); };
  if (std::isfinite(b.value_low))
    std::fill(box.low.begin(), box.low.end(), map.predictor(units_of(b.value_low) + margin));
  if (std::isfinite(b.value_high))
    std::fill(box.high.begin(), box.high.end(), map.predictor(units_of(b.value_high) - margin));
  const auto hold = [&](int point, double value) {
    const std::size_t i = static_cast<std::size_t>(point - 1);
    box.low[i] = box.high[i] = map.predictor(units_of(value));
  };
  // Holds come after the fills, since they overwrite the range with low == high and no margin.
  // Pinned values come last and win where a point is named twice.
  if (b.lowest_point > 0 && std::isfinite(b.value_low)) hold(b.lowest_point, b.value_low);
  if (b.highest_point > 0 && std::isfinite(b.value_high)) hold(b.highest_point, b.value_high);
  if (f.sample_values)
    for (const pinned_value& p : f.sample_values->pinned) hold(p.point, p.value);
  return box;
}

// The span covers the points with room to move, though held points still count in the largest
// deviation. Over a span of 0 to 10, half the largest deviation above the trend lands on 7.25. The
// result is a shape to aim at and need not meet the held values.
std::vector<quad> spread_over_box(const pcoef_system& sys, const value_box& box, const std::vector<quad>& shape) {
  quad low = HUGE_VAL, high = -HUGE_VAL, largest = 0;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    if (box.low[i] < box.high[i]) {
      low = std::min(low, box.low[i]);
      high = std::max(high, box.high[i]);
    }
    largest = std::max(largest, quad_abs(shape[i] - sys.shape_trend[i]));
  }
  // An open side gives no width to scale by, and a shape equal to the trend no deviation to divide
  // by.
  if (!(high - low < HUGE_VAL) || !(largest > 0)) return shape;
  std::vector<quad> y(shape.size());
  for (std::size_t i = 0; i < y.size(); ++i)
    y[i] = (low + high) / 2 + static_cast<quad>(0.45) * (high - low) * (shape[i] - sys.shape_trend[i]) / largest;
  return y;
}

namespace {

// An active bound: the value at POINT (0-based) held at VALUE, on the predictor's scale.
struct active_bound {
  std::size_t point;
  quad value;
  bool held;  // a held value, never released
};

// The weights nearest P0 in the variance norm with every condition and every bound of ACTIVE:
// p - P0 = sum of lambda_r R^-1 c_r over the conditions and lambda_i e_i over the bounds, whose
// row c = R e_i has the image e_i, so that no solve with R is needed. Z0 = R P0; MULTIPLIERS
// receives the bounds' lambdas.
std::vector<quad> nearest_weights(const pcoef_system& sys, const std::vector<quad>& p0, const std::vector<quad>& z0,
                                  const std::vector<active_bound>& active, std::vector<quad>& multipliers) {
  const std::size_t q = sys.a.size(), m = q + active.size(), n = static_cast<std::size_t>(sys.n);
  const std::vector<double>& r = sys.solver.matrix();
  // g is the Gram matrix of the rows under R^-1, conditions first, then bounds; v is what P0 lacks
  // of each value. A point listed twice in ACTIVE would give two equal rows and make solve_small
  // throw.
  std::vector<quad> g(m * m), v(m);
  for (std::size_t a = 0; a < q; ++a) {
    v[a] = sys.conditions[a].value;
    for (std::size_t i = 0; i < n; ++i) v[a] -= static_cast<quad>(sys.conditions[a].row[i]) * p0[i];
    for (std::size_t b = 0; b < q; ++b) {
      quad x = 0;
      for (std::size_t i = 0; i < n; ++i) x += static_cast<quad>(sys.conditions[a].row[i]) * sys.a[b][i];
      g[a * m + b] = x;
    }
    // A condition against a bound's row R e_i: c' R^-1 R e_i leaves the condition's entry at that
    // point, and g is symmetric.
    for (std::size_t k = 0; k < active.size(); ++k)
      g[a * m + q + k] = g[(q + k) * m + a] = sys.conditions[a].row[active[k].point];
  }
  for (std::size_t k = 0; k < active.size(); ++k) {
    // Bounds include the trend and z0 does not, so it comes off first.
    v[q + k] = active[k].value - sys.trend[active[k].point] - z0[active[k].point];
    for (std::size_t l = 0; l < active.size(); ++l) g[(q + k) * m + q + l] = r[active[k].point * n + active[l].point];
  }
  const std::vector<quad> lambda = solve_small(g, v);
  std::vector<quad> p(p0);
  for (std::size_t a = 0; a < q; ++a)
    for (std::size_t i = 0; i < n; ++i) p[i] += lambda[a] * sys.a[a][i];
  multipliers.assign(lambda.begin() + static_cast<long>(q), lambda.end());
  for (std::size_t k = 0; k < active.size(); ++k) p[active[k].point] += multipliers[k];
  return p;
}

constexpr quad bound_slack = 1e-24;  // of a value beyond its bound that still counts as inside

}  // namespace

// Each round solves with the active bounds as equalities, then either drops the one with the worst
// multiplier or adds the one most broken; it ends when there is neither. Every round starts again
// from P0, so errors of earlier rounds do not build up.
std::optional<std::vector<quad>> nearest_in_box(const pcoef_system& sys, const value_box& box,
                                                const std::vector<quad>& shape) {
  const std::size_t n = static_cast<std::size_t>(sys.n);
  const std::vector<quad> p0 = sys.weights(shape), z0 = sys.solver.multiply(p0);
  std::vector<active_bound> active;
  for (std::size_t i = 0; i < n; ++i)
    if (box.low[i] == box.high[i]) active.push_back({i, box.low[i], true});
  std::vector<quad> multipliers;
  for (std::size_t round = 0; round <= 2 * n; ++round) {
    const std::vector<quad> p = nearest_weights(sys, p0, z0, active, multipliers);
    // A bound that pulls the wrong way is released: a lower bound's multiplier is at least zero.
    std::size_t release = active.size();
    quad wrong = 0;
    for (std::size_t k = 0; k < active.size(); ++k) {
      if (active[k].held) continue;
      // Exact comparison works because the value was copied from the box. A high bound's
      // multiplier must be at most zero: +0.3 there gives w = 0.3 and is released before a low
      // bound at -0.2.
      const bool at_low = active[k].value == box.low[active[k].point];
      const quad w = at_low ? -multipliers[k] : multipliers[k];
      if (w > wrong) {
        wrong = w;
        release = k;
      }
    }
    if (release < active.size()) {
      active.erase(active.begin() + static_cast<long>(release));
      // Solve again before looking for broken bounds, as p still rests on the bound just dropped.
      continue;
    }
    const std::vector<quad> z = sys.solver.multiply(p);
    std::size_t worst = n;
    // Starting from the slack instead of zero keeps rounding at an active bound from adding it a
    // second time.
    quad beyond = bound_slack;
    bool low = false;
    for (std::size_t i = 0; i < n; ++i) {
      const quad y = z[i] + sys.trend[i];
      if (box.low[i] - y > beyond) {
        beyond = box.low[i] - y;
        worst = i;
        low = true;
      } else if (y - box.high[i] > beyond) {
        beyond = y - box.high[i];
        worst = i;
        low = false;
      }
    }
    if (worst == n) {
      std::vector<quad> y(z);
      for (std::size_t i = 0; i < n; ++i) y[i] += sys.trend[i];
      return y;
    }
    active.push_back({worst, low ? box.low[worst] : box.high[worst], false});
  }
  return std::nullopt;
}

namespace {

// Three weight vectors and their Gram matrix in R: p' R p of any blend without a solve.
struct blend_basis {
  std::vector<std::vector<quad>> p;
  quad g[3][3];
  quad variance(const quad c[3]) const {
    quad v = 0;
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) v += c[a] * c[b] * g[a][b];
    return v;
  }
  quad magnitude(const quad c[3]) const {
    quad m = 0;
    for (std::size_t i = 0; i < p[0].size(); ++i) m += quad_abs(c[0] * p[0][i] + c[1] * p[1][i] + c[2] * p[2][i]);
    return m;
  }
};

// The t in [0, 1] that puts the blend (1 - t) BASE + t ROUGH on TOTAL, the smallest; 1 where none does.
quad variance_step(const blend_basis& b, const quad base[3], quad total) {
  const quad rough[3] = {0, 0, 1};
  quad d[3];
  for (int a = 0; a < 3; ++a) d[a] = rough[a] - base[a];
  // V(base + t d) = A t^2 + B t + C.
  quad A = 0, B = 0;
  for (int a = 0; a < 3; ++a)
    for (int c = 0; c < 3; ++c) {
      A += d[a] * d[c] * b.g[a][c];
      B += 2 * base[a] * d[c] * b.g[a][c];
    }
  const quad C = b.variance(base) - total;
  const quad disc = B * B - 4 * A * C;
  // No root: the whole segment lies above TOTAL (the base is nearest) or below it.
  if (!(A > 0) || disc < 0) return C > 0 ? 0 : 1;
  // The larger root, where the variance rises through TOTAL. With base variance 1, rough variance
  // 4 and cross term 1, A = 3 and B = 0; a TOTAL of 1.75 makes C = -0.75, disc = 9 and t = 0.5.
  const quad t = (-B + sqrtq(disc)) / (2 * A);
  return t >= 0 && t <= 1 ? t : (t < 0 ? 0 : 1);
}

constexpr int blend_bisections = 60;

}  // namespace

std::vector<quad> blended_values(const pcoef_system& sys, const std::vector<quad>& smooth,
                                 const std::optional<std::vector<quad>>& sparse, const std::vector<quad>& rough,
                                 quad total, quad magnitude) {
  blend_basis b;
  b.p = {sys.weights(smooth), sparse ? sys.weights(*sparse) : sys.weights(smooth), sys.weights(rough)};
  std::vector<std::vector<quad>> rp;
  for (const std::vector<quad>& p : b.p) rp.push_back(sys.solver.multiply(p));
  for (int a = 0; a < 3; ++a)
    for (int c = 0; c < 3; ++c) b.g[a][c] = quad_dot(b.p[static_cast<std::size_t>(a)], rp[static_cast<std::size_t>(c)]);
  // The blend of L between the smooth and the sparse end, then T towards the rough one.
  const auto coefficients = [&](quad l, quad c[3]) {
    // The coefficients sum to one: l = 0.25 and t = 0.5 give 0.375, 0.125 and 0.5. t is found anew
    // for each l, so the bisection compares blends already fitted to TOTAL.
    const quad base[3] = {1 - l, l, 0};
    const quad t = variance_step(b, base, total);
    for (int a = 0; a < 3; ++a) c[a] = (1 - t) * base[a] + t * (a == 2);
  };
  quad l = 0;
  if (magnitude > 0 && sparse) {
    // The sum of magnitudes falls as the sparse end takes over; bisection on L.
    quad low = 0, high = 1, c[3];
    coefficients(high, c);
    // Bisection needs a sparse end below the aim. A midpoint above MAGNITUDE becomes low, any
    // other becomes high; if even the sparse end is not below, l = 1 comes nearest.
    if (b.magnitude(c) < magnitude) {
      for (int step = 0; step < blend_bisections; ++step) {
        const quad mid = (low + high) / 2;
        coefficients(mid, c);
        (b.magnitude(c) > magnitude ? low : high) = mid;
      }
      l = (low + high) / 2;
    } else {
      l = 1;
    }
  }
  quad c[3];
  coefficients(l, c);
  const std::vector<quad>& y1 = sparse ? *sparse : smooth;
  std::vector<quad> y(smooth.size());
  for (std::size_t i = 0; i < y.size(); ++i) y[i] = c[0] * smooth[i] + c[1] * y1[i] + c[2] * rough[i];
  return y;
}

// Both parts of a weight cost 1, so at the optimum at most one of them is above zero and their sum
// is its magnitude. The trend comes off the box because the rows give R p alone.
std::optional<std::vector<quad>> least_magnitude_in_box(const pcoef_system& sys, const value_box& box) {
  const std::unique_ptr<glp_prob, lp_deleter> lp(glp_create_prob());
  lp_builder b(lp.get());
  const std::size_t n = static_cast<std::size_t>(sys.n);
  // Columns 2j + 1 and 2j + 2: the positive and the negative part of weight j.
  for (std::size_t j = 0; j < n; ++j) {
    b.add_column(0.0, HUGE_VAL, 1.0);
    b.add_column(0.0, HUGE_VAL, 1.0);
  }
  const auto split = [](std::size_t j, double v, std::vector<std::pair<int, double>>& entries) {
    entries.emplace_back(static_cast<int>(2 * j + 1), v);
    entries.emplace_back(static_cast<int>(2 * j + 2), -v);
  };
  for (const pcoef_condition& c : sys.conditions) {
    std::vector<std::pair<int, double>> entries;
    for (std::size_t j = 0; j < n; ++j)
      if (c.row[j] != 0) split(j, c.row[j], entries);
    b.add_row(entries, static_cast<double>(c.value), static_cast<double>(c.value));
  }
  const std::vector<double>& r = sys.solver.matrix();
  for (std::size_t i = 0; i < n; ++i) {
    std::vector<std::pair<int, double>> entries;
    for (std::size_t j = 0; j < n; ++j) split(j, r[i * n + j], entries);
    b.add_row(entries, static_cast<double>(box.low[i]) - sys.trend[i], static_cast<double>(box.high[i]) - sys.trend[i]);
  }
  b.load();
  glp_set_obj_dir(lp.get(), GLP_MIN);
  if (!solve_quietly(lp.get())) return std::nullopt;
  std::vector<quad> p(n);
  for (std::size_t j = 0; j < n; ++j)
    p[j] = static_cast<quad>(glp_get_col_prim(lp.get(), static_cast<int>(2 * j + 1))) -
           static_cast<quad>(glp_get_col_prim(lp.get(), static_cast<int>(2 * j + 2)));
  std::vector<quad> y = sys.solver.multiply(p);
  // Clamping puts values that the solver's tolerance left outside back in the box; nearest_in_box
  // then restores the conditions this disturbs.
  for (std::size_t i = 0; i < n; ++i) y[i] = std::max(box.low[i], std::min(box.high[i], y[i] + sys.trend[i]));
  return nearest_in_box(sys, box, y);
}

// The sum equals the magnitudes only while the weights keep the signs of P: from (2, -3) the row
// is (1, -1), and weights (6, 1) also give 5 though their magnitudes sum to 7. A zero counts as
// positive.
pcoef_system with_magnitude_sum(const pcoef_system& sys, const std::vector<quad>& p, double magnitude) {
  pcoef_condition c{"sum of magnitudes", std::vector<double>(p.size()), magnitude};
  for (std::size_t i = 0; i < p.size(); ++i) c.row[i] = p[i] < 0 ? -1.0 : 1.0;
  pcoef_system out = sys;
  // a[i] is R^-1 times the row of conditions[i]; nearest_weights reads both by one index, so they
  // must grow together.
  out.a.push_back(sys.solver.solve({c.row.begin(), c.row.end()}));
  out.conditions.push_back(std::move(c));
  return out;
}

// Weights are linear in the values, so one t serves both. Bounds 0 and 10 give limits 0.1 and 9.9;
// a weight going from 5.9 to 13.9 then caps t at 4 / 8 = 0.5, and the smallest cap wins.
std::vector<quad> within_weight_bounds(const pcoef_system& sys, const convex_bounds& bounds,
                                       const std::vector<quad>& smooth, const std::vector<quad>& rough) {
  if (!std::isfinite(bounds.weight_low) && !std::isfinite(bounds.weight_high)) return rough;
  const quad inset = std::isfinite(bounds.weight_high - bounds.weight_low)
                         ? static_cast<quad>(bounds.weight_high - bounds.weight_low) / 100
                         : 0;
  const quad low = static_cast<quad>(bounds.weight_low) + inset, high = static_cast<quad>(bounds.weight_high) - inset;
  const std::vector<quad> p0 = sys.weights(smooth), p1 = sys.weights(rough);
  std::set<std::size_t> given;
  for (const given_weight& g : sys.facts.given_pcoef) given.insert(static_cast<std::size_t>(g.index - 1));
  // The weights are p0 + t (p1 - p0): each bound caps t.
  quad t = 1;
  for (std::size_t i = 0; i < p0.size(); ++i) {
    if (given.count(i)) continue;
    if (p0[i] < low || p0[i] > high) return smooth;
    const quad d = p1[i] - p0[i];
    if (p0[i] + d > high) t = std::min(t, (high - p0[i]) / d);
    if (p0[i] + d < low) t = std::min(t, (low - p0[i]) / d);
  }
  std::vector<quad> y(smooth);
  for (std::size_t i = 0; i < y.size(); ++i) y[i] += t * (rough[i] - smooth[i]);
  return y;
}

// HARD is the region allowed, SOFT the target: its weight windows shrink to the single point of P,
// first moved into its window, while its value bounds stay those of HARD.
std::optional<std::vector<quad>> values_in_windows(const pcoef_system& sys, const value_box& box,
                                                   const weight_windows& windows, const std::vector<quad>& p,
                                                   double margin, const std::vector<extra_condition>& rows) {
  const std::size_t n = p.size();
  range_box hard{windows.low, windows.high, std::vector<double>(n), std::vector<double>(n)};
  for (std::size_t i = 0; i < n; ++i) {
    hard.value_low[i] = static_cast<double>(box.low[i]);
    hard.value_high[i] = static_cast<double>(box.high[i]);
  }
  range_box soft = hard;
  for (std::size_t i = 0; i < n; ++i) {
    const double near = std::clamp(static_cast<double>(p[i]), windows.low[i], windows.high[i]);
    soft.weight_low[i] = soft.weight_high[i] = near;
  }
  const std::optional<range_lp_point> found = range_lp(sys, hard, rows, margin, &soft);
  if (!found) return std::nullopt;
  std::vector<quad> y = sys.solver.multiply(found->pcoef);
  for (std::size_t i = 0; i < n; ++i) y[i] = std::max(box.low[i], std::min(box.high[i], y[i] + sys.trend[i]));
  // This step sees the box and the conditions but not WINDOWS or ROWS, so MARGIN is the room the
  // weights have for the shift made here.
  return nearest_in_box(sys, box, y);
}

}  // namespace quivane::datagen
