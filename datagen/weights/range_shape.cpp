/*
 * Finds weights p and values y = trend + R p that meet linear conditions and lie in a box of
 * windows, by going back and forth between the two sets. The conditions are factored once before
 * the iteration, so a round needs only matrix products and two triangular solves. The box is
 * filled from the recipe and can then be narrowed to signs before the search. One choice of trend
 * decides both the values and whether the free columns join the conditions, so both must take it
 * from the same function.
 */
#include "datagen/weights/range_shape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quivane::datagen {
namespace {

using real = long double;

// The projection onto { (p, y) : y - R p = trend, c_r' p = value_r }, through the
// Cholesky factor of M M' (M the rows of those conditions), which I + R R bounds below.
class condition_projection {
 public:
  // With M = [-R I; C 0] acting on (p, y), M M' has the blocks I + R R', -R C' and C C'. They are
  // filled in that order and then factored in place; only the lower triangle of the result is read
  // later.
  condition_projection(const pcoef_system& sys, const std::vector<extra_condition>& extra)
      : sys_(sys), n_(sys.n), trend_(&range_trend(sys)), rows_(range_conditions(sys, extra)) {
    m_ = n_ + static_cast<int>(rows_.size());
    const std::vector<double>& r = sys.solver.matrix();
    const std::size_t n = static_cast<std::size_t>(n_), m = static_cast<std::size_t>(m_);
    std::vector<real> g(m * m, 0);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t k = 0; k <= i; ++k) {
        real dot = i == k ? 1 : 0;
        for (std::size_t j = 0; j < n; ++j) dot += static_cast<real>(r[i * n + j]) * r[k * n + j];
        g[i * m + k] = g[k * m + i] = dot;
      }
    for (std::size_t c = 0; c < rows_.size(); ++c) {
      const std::vector<double>& row = *rows_[c].first;
      for (std::size_t i = 0; i < n; ++i) {
        real dot = 0;
        for (std::size_t j = 0; j < n; ++j) dot += static_cast<real>(r[i * n + j]) * row[j];
        g[i * m + n + c] = g[(n + c) * m + i] = -dot;
      }
      for (std::size_t e = 0; e <= c; ++e) {
        real dot = 0;
        for (std::size_t j = 0; j < n; ++j) dot += static_cast<real>(row[j]) * (*rows_[e].first)[j];
        g[(n + c) * m + n + e] = g[(n + e) * m + n + c] = dot;
      }
    }
    for (std::size_t j = 0; j < m; ++j) {
      for (std::size_t k = 0; k < j; ++k) g[j * m + j] -= g[j * m + k] * g[j * m + k];
      // A condition that repeats or combines others leaves a pivot of zero, up to rounding. The
      // negated test also stops on a NaN, before the square root and the divisions spread it.
      if (!(g[j * m + j] > 0)) throw std::runtime_error("range shape: the conditions are dependent");
      g[j * m + j] = std::sqrt(g[j * m + j]);
      for (std::size_t i = j + 1; i < m; ++i) {
        real v = g[i * m + j];
        for (std::size_t k = 0; k < j; ++k) v -= g[i * m + k] * g[j * m + k];
        g[i * m + j] = v / g[j * m + j];
      }
    }
    l_ = std::move(g);
  }

  // Z = (p, y), 2N values, projected in place.
  void project(std::vector<real>& z) const {
    const std::vector<double>& r = sys_.solver.matrix();
    const std::size_t n = static_cast<std::size_t>(n_), m = static_cast<std::size_t>(m_);
    std::vector<real> w(m);
    for (std::size_t i = 0; i < n; ++i) {
      real rp = 0;
      for (std::size_t j = 0; j < n; ++j) rp += r[i * n + j] * z[j];
      // w starts as the amount by which z misses each condition: first the N value rows, then the
      // extra rows.
      w[i] = (*trend_)[i] - (z[n + i] - rp);
    }
    for (std::size_t c = 0; c < rows_.size(); ++c) {
      real cp = 0;
      for (std::size_t j = 0; j < n; ++j) cp += (*rows_[c].first)[j] * z[j];
      w[n + c] = static_cast<real>(rows_[c].second) - cp;
    }
    // Forward substitution with L, then backward with its transpose, turns the misses into the
    // multipliers (M M')^-1 w.
    for (std::size_t i = 0; i < m; ++i) {
      for (std::size_t k = 0; k < i; ++k) w[i] -= l_[i * m + k] * w[k];
      w[i] /= l_[i * m + i];
    }
    for (std::size_t i = m; i-- > 0;) {
      for (std::size_t k = i + 1; k < m; ++k) w[i] -= l_[k * m + i] * w[k];
      w[i] /= l_[i * m + i];
    }
    // Adding M' w is the least change of (p, y) that removes the misses: the p part gets -R' and
    // C', the y part the first N multipliers directly.
    for (std::size_t j = 0; j < n; ++j) {
      real dp = 0;
      for (std::size_t i = 0; i < n; ++i) dp -= r[i * n + j] * w[i];
      for (std::size_t c = 0; c < rows_.size(); ++c) dp += (*rows_[c].first)[j] * w[n + c];
      z[j] += dp;
      z[n + j] += w[j];
    }
  }

 private:
  // Held by reference, and rows_ points at rows owned by the system and by the extra conditions,
  // so both must outlive this object.
  const pcoef_system& sys_;
  int n_, m_ = 0;
  const std::vector<double>* trend_;
  std::vector<range_condition> rows_;
  std::vector<real> l_;
};

// The lower and upper bounds of Z = (p, y).
void box_bounds(const range_box& b, std::vector<real>& low, std::vector<real>& high) {
  low.assign(b.weight_low.begin(), b.weight_low.end());
  low.insert(low.end(), b.value_low.begin(), b.value_low.end());
  high.assign(b.weight_high.begin(), b.weight_high.end());
  high.insert(high.end(), b.value_high.begin(), b.value_high.end());
}

// The result is zero, not negative, when every entry is inside its window.
real excess_of(const std::vector<real>& z, const std::vector<real>& low, const std::vector<real>& high) {
  real e = 0;
  for (std::size_t i = 0; i < z.size(); ++i) e = std::max({e, low[i] - z[i], z[i] - high[i]});
  return e;
}

}  // namespace

range_shape_result range_shape(const pcoef_system& sys, const range_box& box, const std::vector<quad>& y0,
                               const std::vector<quad>& p0, int iterations, double tolerance,
                               const std::vector<extra_condition>& rows) {
  const condition_projection affine(sys, rows);
  std::vector<real> low, high;
  box_bounds(box, low, high);
  std::vector<real> z(p0.begin(), p0.end());
  z.insert(z.end(), y0.begin(), y0.end());
  range_shape_result out;
  std::vector<real> best = z, x(z.size()), a(z.size());
  // The start is projected first, so the result meets the conditions even when no iteration runs
  // or none improves on it.
  affine.project(best);
  real best_excess = excess_of(best, low, high);
  for (int k = 1; k <= iterations && best_excess > tolerance; ++k) {
    // z + P_A(2 P_B(z) - z) - P_B(z); P_A of the iterate is the candidate.
    for (std::size_t i = 0; i < z.size(); ++i) {
      // For a window 0 to 1 and z = 3 the clamp gives x = 1 and the reflection a = -1.
      x[i] = std::clamp(z[i], low[i], high[i]);
      a[i] = 2 * x[i] - z[i];
    }
    affine.project(a);
    for (std::size_t i = 0; i < z.size(); ++i) z[i] += a[i] - x[i];
    // The excess is measured on the projected point because that one meets the conditions. It need
    // not fall from round to round, so the best point is kept apart from z.
    const real e = excess_of(a, low, high);
    out.iterations = k;
    if (e < best_excess) {
      best_excess = e;
      best = a;
    }
  }
  out.excess = static_cast<double>(best_excess);
  out.pcoef.assign(best.begin(), best.begin() + sys.n);
  return out;
}

std::vector<range_condition> range_conditions(const pcoef_system& sys, const std::vector<extra_condition>& extra) {
  std::vector<range_condition> rows;
  for (const pcoef_condition& c : sys.conditions) rows.emplace_back(&c.row, c.value);
  // Comparing addresses tells which trend was chosen. The shape's trend is chosen only when
  // free_slopes is set, so the dereference below relies on that test.
  if (&range_trend(sys) == &sys.shape_trend)
    for (const std::vector<double>& column : sys.free_slopes->free_columns()) rows.emplace_back(&column, 0);
  for (const extra_condition& r : extra) rows.emplace_back(&r.row, r.value);
  return rows;
}

range_box recipe_range_box(const pcoef_system& sys, const std::vector<std::pair<int, double>>& pinned) {
  const generator_recipe& r = sys.facts.recipe;
  const std::size_t n = static_cast<std::size_t>(sys.n);
  range_box b{std::vector<double>(n, r.range_weight_low), std::vector<double>(n, r.range_weight_high),
              std::vector<double>(n, r.range_value_low), std::vector<double>(n, r.range_value_high)};
  // The order matters: a point's own window replaces the common one, and a given weight then
  // replaces either. Points and indices here count from 1, the pinned ones from 0.
  for (const range_window& w : r.range_windows) {
    const std::size_t i = static_cast<std::size_t>(w.point - 1);
    b.weight_low[i] = w.low;
    b.weight_high[i] = w.high;
  }
  for (const given_weight& g : sys.facts.given_pcoef)
    b.weight_low[static_cast<std::size_t>(g.index - 1)] = b.weight_high[static_cast<std::size_t>(g.index - 1)] = g.value;
  for (const auto& [i, v] : pinned) b.value_low[static_cast<std::size_t>(i)] = b.value_high[static_cast<std::size_t>(i)] = v;
  return b;
}

range_box signed_range_box(const pcoef_system& sys, range_box b, const std::vector<quad>& p) {
  const model_facts& f = sys.facts;
  const std::size_t n = static_cast<std::size_t>(sys.n);
  const double least = f.recipe.range_least_magnitude;
  // A window that excludes zero keeps its sign; every other free weight takes the sign P
  // gives it, the smallest of them flipped until the count of positive weights is the stated one.
  std::vector<bool> positive(n);
  std::vector<std::size_t> free;
  int count = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const bool fixed = b.weight_low[i] == b.weight_high[i] || b.weight_low[i] >= 0 || b.weight_high[i] <= 0;
    positive[i] = fixed ? b.weight_low[i] > 0 : p[i] > 0;
    count += positive[i];
    if (!fixed) free.push_back(i);
  }
  // Ascending magnitude makes the flips fall on the weights nearest zero, which move least; ties
  // keep their index order.
  std::stable_sort(free.begin(), free.end(), [&](std::size_t x, std::size_t y) { return quad_abs(p[x]) < quad_abs(p[y]); });
  if (f.pcoef.positive_count)
    for (std::size_t i : free) {
      const int want = f.pcoef.positive_count->value;
      if (count == want) break;
      // Only a weight on the surplus side is flipped. With 5 positive and 3 wanted, the two
      // smallest free positives turn negative and the free negatives are passed over.
      if (positive[i] == (count > want)) {
        count += positive[i] ? -1 : 1;
        positive[i] = !positive[i];
      }
    }
  // With a least magnitude of 0.1, a window -3 to 2 becomes 0.1 to 2 for a positive weight and -3
  // to -0.1 for a negative one.
  for (std::size_t i : free) {
    if (positive[i])
      b.weight_low[i] = std::max(b.weight_low[i], least);
    else
      b.weight_high[i] = std::min(b.weight_high[i], -least);
  }
  return b;
}

const std::vector<double>& range_trend(const pcoef_system& sys) {
  // Returns a reference to a member of the system, not a copy, because range_conditions compares
  // its address.
  return sys.free_slopes && sys.facts.recipe.range_free_columns ? sys.shape_trend : sys.trend;
}

std::vector<quad> range_values(const pcoef_system& sys, const std::vector<quad>& p) {
  const std::vector<double>& trend = range_trend(sys);
  std::vector<quad> y = sys.solver.multiply(p);
  for (int i = 0; i < sys.n; ++i) y[static_cast<std::size_t>(i)] += trend[static_cast<std::size_t>(i)];
  return y;
}

}  // namespace quivane::datagen
