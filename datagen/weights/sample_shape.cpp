#include "datagen/weights/sample_shape.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "datagen/properties/model_value_statements.h"
#include "datagen/weights/magnitude_bands.h"

namespace quivane::datagen {
namespace {

// Normal draws from two uniforms (the log-cosine transform) on std::mt19937_64, whose
// output the language fixes.
class normal_source {
 public:
  explicit normal_source(unsigned long long seed) : rng_(seed) {}
  double next() {
    const double u1 = (static_cast<double>(rng_() >> 11) + 0.5) * 0x1p-53;
    const double u2 = static_cast<double>(rng_() >> 11) * 0x1p-53;
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
  }

 private:
  std::mt19937_64 rng_;
};

// Columns scaled to unit spread, so that the response varies alike along every input.
std::vector<double> standardised(const std::vector<double>& s, int n, int d) {
  std::vector<double> z(s.size(), 0.0);
  for (int k = 0; k < d; ++k) {
    const double* col = &s[static_cast<std::size_t>(k) * n];
    double mean = 0.0, var = 0.0;
    for (int i = 0; i < n; ++i) mean += col[i];
    mean /= n;
    for (int i = 0; i < n; ++i) var += (col[i] - mean) * (col[i] - mean);
    const double sd = std::sqrt(var / n);
    if (sd == 0.0) continue;
    for (int i = 0; i < n; ++i) z[static_cast<std::size_t>(k) * n + i] = (col[i] - mean) / sd;
  }
  return z;
}

// A linear part and a sine of another direction: smooth, one-signed nowhere in particular.
std::vector<double> smooth_response(const std::vector<double>& z, int n, int d, normal_source& rnd) {
  std::vector<double> u(d), v(d);
  double nu = 0.0, nv = 0.0;
  for (int k = 0; k < d; ++k) {
    u[k] = rnd.next();
    v[k] = rnd.next();
    nu += u[k] * u[k];
    nv += v[k] * v[k];
  }
  std::vector<double> f(n);
  for (int i = 0; i < n; ++i) {
    double a = 0.0, b = 0.0;
    for (int k = 0; k < d; ++k) {
      a += u[k] * z[static_cast<std::size_t>(k) * n + i];
      b += v[k] * z[static_cast<std::size_t>(k) * n + i];
    }
    f[i] = 0.5 * a / std::sqrt(nu) + std::sin(b / std::sqrt(nv));
  }
  return f;
}

}  // namespace

std::vector<quad> shaped_response(const pcoef_system& sys, const std::vector<double>& s,
                                  unsigned long long seed) {
  const model_facts& f = sys.facts;
  normal_source rnd(seed);
  const std::vector<double> response = smooth_response(standardised(s, f.n, f.d), f.n, f.d, rnd);
  std::vector<quad> y(f.n);
  for (int i = 0; i < f.n; ++i)
    y[i] = static_cast<quad>(sys.shape_trend[i]) + f.recipe.response_amplitude * response[i] +
           f.recipe.noise_amplitude * rnd.next();
  return y;
}

std::vector<quad> shaped_values(const pcoef_system& sys, const std::vector<double>& s,
                                unsigned long long seed) {
  const model_facts& f = sys.facts;
  std::vector<quad> y = shaped_response(sys, s, seed);
  const std::vector<quad> delta = sys.residuals(sys.weights(y));
  const std::vector<quad> dy = sys.least_change(delta, std::vector<quad>(f.n, 1));
  for (int i = 0; i < f.n; ++i) y[i] += dy[i];
  return y;
}

namespace {

struct weight_bounds {
  double low = -HUGE_VAL;     // free weights stay above
  double high = HUGE_VAL;     // and below
  double smallest = 0.0;      // and have a magnitude above
  std::set<int> given;        // 0-based indices of the given weights
};

weight_bounds bounds_of(const model_facts& f) {
  weight_bounds b;
  for (const given_weight& g : f.given_pcoef) b.given.insert(g.index - 1);
  const auto value_at = [&](int index) {
    for (const given_weight& g : f.given_pcoef)
      if (g.index == index) return g.value;
    return 0.0;
  };
  const pcoef_properties& pp = f.pcoef;
  const double margin = 2.0 * f.recipe.range_margin;
  if (pp.minimum_index) b.low = value_at(pp.minimum_index->value) + margin;
  if (pp.maximum_index) b.high = value_at(pp.maximum_index->value) - margin;
  if (pp.smallest_magnitude_index)
    b.smallest = 4.0 * std::fabs(value_at(pp.smallest_magnitude_index->value)) + 0.01 * f.recipe.range_margin;
  if (f.recipe.free_magnitude_below > 0) {
    b.low = std::max(b.low, -f.recipe.free_magnitude_below);
    b.high = std::min(b.high, f.recipe.free_magnitude_below);
  }
  // Stated bounds of the free weights, with a margin for the moves that follow.
  int low_point = 0, high_point = 0;
  if (stated_weight_bounds(f, low_point, high_point)) {
    b.low = std::max(b.low, 0.9 * value_at(low_point));
    b.high = std::min(b.high, 0.9 * value_at(high_point));
  }
  b.low = std::max(b.low, f.recipe.free_low);
  b.high = std::min(b.high, f.recipe.free_high);
  return b;
}

// A fraction in (0, 1) fixed by I alone (the golden-ratio sequence).
double clamp_spread(int i) {
  const double x = 0.6180339887498949 * (i + 1);
  return 0.05 + 0.9 * (x - std::floor(x));
}

// Free indices ordered by |pcoef|, smallest first.
std::vector<int> by_magnitude(const std::vector<quad>& p, const weight_bounds& b) {
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(p.size()); ++i)
    if (!b.given.count(i)) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return quad_abs(p[x]) < quad_abs(p[y]); });
  return order;
}

void fix_above_count(const model_facts& f, std::vector<quad>& p, const weight_bounds& b, normal_source& rnd) {
  const pcoef_properties& pp = f.pcoef;
  if (!pp.above_magnitude_count) return;
  const double bound = pp.above_magnitude;
  int above = 0;
  for (quad v : p) above += quad_abs(v) > bound;
  const std::vector<int> order = by_magnitude(p, b);
  // Raise the largest below the bound, or lower the smallest above it.
  for (auto it = order.rbegin(); it != order.rend() && above < pp.above_magnitude_count->value; ++it) {
    if (quad_abs(p[*it]) > bound) continue;
    const double magnitude = bound * (1.08 + 0.3 * std::fabs(rnd.next()));
    p[*it] = p[*it] < 0 ? -std::min(magnitude, -b.low) : std::min(magnitude, b.high);
    ++above;
  }
  for (int i : order) {
    if (above <= pp.above_magnitude_count->value) break;
    if (quad_abs(p[i]) <= bound) continue;
    p[i] = (p[i] < 0 ? -bound : bound) * (0.92 - 0.05 * std::fabs(rnd.next()));
    --above;
  }
}

void fix_sign_counts(const model_facts& f, std::vector<quad>& p, const weight_bounds& b) {
  const pcoef_properties& pp = f.pcoef;
  if (!pp.positive_count) return;
  int positive = 0;
  for (quad v : p) positive += v > 0;
  for (int i : by_magnitude(p, b)) {
    if (positive == pp.positive_count->value) break;
    const bool flip = positive > pp.positive_count->value ? p[i] > 0 : p[i] < 0;
    if (!flip) continue;
    positive += p[i] < 0 ? 1 : -1;
    p[i] = -p[i];
  }
}

// A weight out of the range goes to its bound, or, where the recipe spreads them, to a
// point of the outer tenth of the range fixed by its index, so that no two coincide.
void fix_range(std::vector<quad>& p, const weight_bounds& b, bool spread) {
  const auto band = [spread](int i) { return spread ? 1.0 - 0.1 * clamp_spread(i) : 1.0; };
  for (int i = 0; i < static_cast<int>(p.size()); ++i) {
    if (b.given.count(i)) continue;
    if (p[i] < b.low) p[i] = b.low * band(i);
    if (p[i] > b.high) p[i] = b.high * band(i);
    if (quad_abs(p[i]) < b.smallest) p[i] = (p[i] < 0 ? -b.smallest : b.smallest) * 3 * (2.0 - band(i));
  }
}

// The changes so far sum to something; take it back from the free weights in proportion
// to their magnitude, which keeps every sign.
void restore_sum(std::vector<quad>& p, const weight_bounds& b, quad want) {
  quad sum = 0, magnitudes = 0;
  for (int i = 0; i < static_cast<int>(p.size()); ++i) {
    sum += p[i];
    if (!b.given.count(i)) magnitudes += quad_abs(p[i]);
  }
  const quad ratio = (want - sum) / magnitudes;
  for (int i = 0; i < static_cast<int>(p.size()); ++i)
    if (!b.given.count(i)) p[i] += ratio * quad_abs(p[i]);
}

}  // namespace

void adjust_to_targets(const model_facts& f, std::vector<quad>& p, unsigned long long seed) {
  const weight_bounds b = bounds_of(f);
  normal_source rnd(seed ^ 0x9e3779b97f4a7c15ull);
  const quad want = f.pcoef.exact_sum ? static_cast<quad>(f.pcoef.exact_sum->value.value) : quad{0};
  for (int round = 0; round < 4; ++round) {
    fix_range(p, b, f.recipe.spread_clamped);
    fix_above_count(f, p, b, rnd);
    fix_sign_counts(f, p, b);
    spread_over_bands(f, p, b.given, b.low, b.high);
    restore_sum(p, b, want);
  }
}

std::vector<std::string> weight_target_misses(const model_facts& f, const std::vector<double>& p) {
  const pcoef_properties& pp = f.pcoef;
  std::set<int> given;
  for (const given_weight& g : f.given_pcoef) given.insert(g.index);
  std::vector<std::string> out;
  int positive = 0, negative = 0, above = 0;
  for (double v : p) {
    positive += v > 0;
    negative += v < 0;
    above += std::fabs(v) > pp.above_magnitude;
  }
  if (pp.positive_count && positive != pp.positive_count->value)
    out.push_back(std::to_string(positive) + " positive");
  if (pp.negative_count && negative != pp.negative_count->value)
    out.push_back(std::to_string(negative) + " negative");
  if (pp.above_magnitude_count && above != pp.above_magnitude_count->value)
    out.push_back(std::to_string(above) + " above " + std::to_string(pp.above_magnitude));
  // Margins keep the order of the extremes and of the smallest magnitude through the
  // later, small changes of the free weights.
  const double lo = pp.minimum_index ? p[static_cast<std::size_t>(pp.minimum_index->value - 1)] : -HUGE_VAL;
  const double hi = pp.maximum_index ? p[static_cast<std::size_t>(pp.maximum_index->value - 1)] : HUGE_VAL;
  const double small = pp.smallest_magnitude_index
                           ? std::fabs(p[static_cast<std::size_t>(pp.smallest_magnitude_index->value - 1)])
                           : 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (given.count(static_cast<int>(i + 1))) continue;
    if (p[i] < lo + f.recipe.range_margin || p[i] > hi - f.recipe.range_margin) out.push_back("pcoef(" + std::to_string(i + 1) + ") outside the range");
    const double small_margin = pp.smallest_magnitude_index ? 1e-3 * f.recipe.range_margin : 1e-3;
    if ((pp.none_zero || pp.smallest_magnitude_index) && std::fabs(p[i]) < 2.0 * small + small_margin)
      out.push_back("pcoef(" + std::to_string(i + 1) + ") too small");
    if (pp.above_magnitude_count && std::fabs(std::fabs(p[i]) - pp.above_magnitude) < 0.01)
      out.push_back("pcoef(" + std::to_string(i + 1) + ") on the magnitude bound");
  }
  return out;
}

}  // namespace quivane::datagen
