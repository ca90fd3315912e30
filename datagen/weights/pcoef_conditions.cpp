/*
 * Turns the facts of a model into linear equations and size limits for its weights. Everything
 * rests on two evaluations at an input: the row of correlations with the N points and the trend.
 * pcoef_conditions pairs such rows with right-hand sides, while far_output_caps divides a rounding
 * margin from far_trend_outputs by them. The functions share no state and only read the facts, and
 * the exact-bit fixes in pcoef_exact_bits.cpp use the same two evaluations.
 */
#include "datagen/weights/pcoef_conditions.h"

#include <algorithm>
#include <cmath>

#include <quadmath.h>

#include "datagen/weights/correlation.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {

// S holds one input per column, so point j is read with stride N while XIN has stride 1. An entry
// can underflow to exactly 0 for a distant input; far_output_caps relies on testing for that.
std::vector<double> correlation_row(const model_facts& f, const std::vector<double>& s,
                                    const std::vector<double>& xin) {
  const std::size_t n = static_cast<std::size_t>(f.n);
  std::vector<double> row(n);
  for (std::size_t j = 0; j < n; ++j) {
    row[j] = std::exp(-correlation_exponent(xin.data(), 1, s.data(), n, j, f.d, f.theta.data(), f.p));
  }
  return row;
}

// BETA needs d + 1 entries whatever the trend kind, since every slope is read. The terms are added
// in input order, and regrouping them could change the last bits.
double trend_at(const model_facts& f, const std::vector<double>& xin) {
  double y = f.beta[0];
  for (std::size_t k = 0; k < static_cast<std::size_t>(f.d); ++k) y = y + f.beta[k + 1] * xin[k];
  return y;
}

namespace {

// Where the grid allows values off it, an output at a sample point whose value it pins is
// held there with the pin: no further condition, and the last bits of the stated double come
// with the other outputs stated bit for bit.
bool pinned_sample_point(const model_facts& f, const std::vector<double>& s, const std::vector<double>& xin) {
  if (!f.sample_values || f.sample_values->off_grid_at_most == 0) return false;
  const std::size_t n = static_cast<std::size_t>(f.n);
  for (const pinned_value& pin : f.sample_values->pinned) {
    bool same = true;
    // Points count from 1 and columns from 0: with N = 10, point 3 in the second column is s[12].
    // The match is exact, without tolerance.
    for (std::size_t k = 0; k < static_cast<std::size_t>(f.d) && same; ++k)
      same = s[k * n + static_cast<std::size_t>(pin.point - 1)] == xin[k];
    if (same) return true;
  }
  return false;
}

}  // namespace

std::vector<pcoef_condition> pcoef_conditions(const model_facts& f, const std::vector<double>& s) {
  const std::size_t n = static_cast<std::size_t>(f.n);
  std::vector<pcoef_condition> out;
  for (const given_weight& g : f.given_pcoef) {
    pcoef_condition c{"pcoef(" + std::to_string(g.index) + ")", std::vector<double>(n, 0.0), g.value};
    c.row[static_cast<std::size_t>(g.index - 1)] = 1.0;
    out.push_back(std::move(c));
  }
  // At most one sum condition is added: the exact sum wins, and the index-order sum serves only in
  // its absence.
  if (f.pcoef.exact_sum)
    out.push_back({"sum of pcoef", std::vector<double>(n, 1.0), f.pcoef.exact_sum->value.value});
  else if (const std::optional<double> sum = stated_index_order_sum(f))
    out.push_back({"sum of pcoef", std::vector<double>(n, 1.0), *sum});
  if (f.trend == trend_kind::linear) {
    for (std::size_t k = 0; k < static_cast<std::size_t>(f.d); ++k)
      // The fit's own slopes leave their columns orthogonal to the weights by construction.
      if (std::find(f.recipe.free_slopes.begin(), f.recipe.free_slopes.end(), static_cast<int>(k + 1)) ==
          f.recipe.free_slopes.end())
        out.push_back({"F' pcoef, input " + std::to_string(k + 1),
                     std::vector<double>(s.begin() + static_cast<long>(k * n),
                                         s.begin() + static_cast<long>((k + 1) * n)),
                     0});
  }
  for (const stated_column_sum& c : stated_column_sums(f))
    out.push_back({"sum of pcoef s(., " + std::to_string(c.k) + ")",
                   std::vector<double>(s.begin() + static_cast<long>(static_cast<std::size_t>(c.k - 1) * n),
                                       s.begin() + static_cast<long>(static_cast<std::size_t>(c.k) * n)),
                   c.value});
  for (const reference_output& ref : f.references) {
    // Outputs stated to be the trend exactly give no equation here; they bound the weights through
    // far_output_caps.
    if (ref.kind != output_kind::value && ref.kind != output_kind::exact) continue;
    if (pinned_sample_point(f, s, ref.xin)) continue;
    // With log output the reference is on offset + exp(predictor).
    const quad predictor = f.uselog == 0 ? static_cast<quad>(ref.value)
                                         : logq(static_cast<quad>(ref.value) - static_cast<quad>(f.offset));
    // The trend moves to the right-hand side, leaving the row times the weights equal to predictor
    // minus trend. With log output, the value must lie above the offset for the logarithm to be
    // finite.
    out.push_back({"reference " + ref.name, correlation_row(f, s, ref.xin),
                   predictor - static_cast<quad>(trend_at(f, ref.xin))});
  }
  return out;
}

std::vector<std::string> missing_levers(const model_facts& f, const std::vector<double>& r,
                                        double threshold) {
  const std::size_t n = static_cast<std::size_t>(f.n);
  std::vector<std::string> out;
  for (const given_weight& g : f.given_pcoef) {
    const std::size_t i = static_cast<std::size_t>(g.index - 1);
    // Starting from 0 means that negative entries never count, and a single-point model is
    // reported for any positive threshold.
    double best = 0.0;
    for (std::size_t j = 0; j < n; ++j)
      if (j != i) best = std::max(best, r[i * n + j]);
    if (best < threshold)
      out.push_back("pcoef(" + std::to_string(g.index) + "): largest correlation with another point " +
                    std::to_string(best));
  }
  return out;
}

// The results point into the facts' own references, so the facts must outlive them unchanged.
std::vector<far_trend_output> far_trend_outputs(const model_facts& f) {
  std::vector<far_trend_output> out;
  for (const reference_output& r : f.references) {
    if (r.kind != output_kind::trend_exactly) continue;
    const double t = trend_at(f, r.xin);
    // The magnitude is used so that the gap is positive for either sign: a trend of 1 or -1 gives
    // 2^-53.
    if (std::isfinite(t)) out.push_back({&r, t, (std::nextafter(std::fabs(t), HUGE_VAL) - std::fabs(t)) / 2});
  }
  return out;
}

std::vector<double> far_output_caps(const model_facts& f, const std::vector<double>& s) {
  std::vector<double> caps(static_cast<std::size_t>(f.n), HUGE_VAL);
  for (const far_trend_output& o : far_trend_outputs(f)) {
    const std::vector<double> c = correlation_row(f, s, o.reference->xin);
    // The tightest far output wins for each point. With trend 1 and correlation 2^-10, the cap is
    // 2^-54 / 2^-10 = 2^-44. A zero correlation is skipped, as its term vanishes whatever the
    // finite weight.
    for (std::size_t i = 0; i < caps.size(); ++i)
      if (c[i] > 0) caps[i] = std::min(caps[i], 0.5 * o.half_ulp / c[i]);
  }
  return caps;
}

}  // namespace quivane::datagen
