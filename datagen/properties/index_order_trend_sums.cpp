/*
 * Measures how nearly a model's weights cancel, both alone and against each input column, and
 * turns the result into a pass or fail statement. The exact ratios come from
 * measure_trend_orthogonality, the index-order ones from a plain loop here, and both must stay
 * within one fraction.
 */
#include "datagen/properties/index_order_trend_sums.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"
#include "datagen/base/model_facts.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {

trend_sums_measure measure_trend_sums(const double* pcoef, const double* s, int n, int d) {
  trend_sums_measure out;
  // The sum of the weights is the sum with a column of ones.
  const std::vector<double> ones(static_cast<std::size_t>(n), 1.0);
  // The ones column is passed as a one-input table, so the plain sum goes through the same exact
  // measure as the real columns.
  const trend_orthogonality_measure constant = measure_trend_orthogonality(pcoef, ones.data(), n, 1);
  const trend_orthogonality_measure columns = measure_trend_orthogonality(pcoef, s, n, d);
  out.exact_ratio = std::max(constant.worst_ratio, columns.worst_ratio);
  // k = 0 is the sum of the weights; k from 1 to d reads column k of S, which starts at (k - 1) *
  // n.
  for (int k = 0; k <= d; ++k) {
    const double* column = k == 0 ? ones.data() : s + static_cast<std::size_t>(k - 1) * n;
    double t = 0.0, magnitude = 0.0;
    for (int i = 0; i < n; ++i) {
      const double term = pcoef[i] * column[i];
      // The order of i is part of what is measured: regrouping or reordering these additions would
      // change the rounding.
      t = t + term;
      magnitude += std::fabs(term);
    }
    // Terms 1, -1 and 0.5 give 0.5 / 2.5 = 0.2. A column whose terms are all zero counts as 0
    // instead of dividing 0 by 0.
    const double ratio = magnitude > 0 ? std::fabs(t) / magnitude : 0.0;
    // The strict comparison keeps the lowest k among equal ratios.
    if (ratio > out.index_order_ratio) {
      out.index_order_ratio = ratio;
      out.worst_input = k;
    }
  }
  return out;
}

namespace {

class trend_sums_statement final : public model_statement {
 public:
  trend_sums_statement(double fraction, strength tag, std::string source)
      : model_statement(tag, std::move(source)), fraction_(fraction) {}
  std::string name() const override { return "pcoef.trend_sums"; }
  std::string text() const override {
    return "sum and column sums exactly and in index order within " + shortest_decimal(fraction_) +
           " of the magnitudes " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    const trend_sums_measure m = measure_trend_sums(v.data.pcoef, v.data.s, v.facts.n, v.facts.d);
    const bool held = m.exact_ratio <= fraction_ && m.index_order_ratio <= fraction_;
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), held,
                                   "largest ratio exactly " + shortest_decimal(m.exact_ratio) + ", in index order " +
                                       shortest_decimal(m.index_order_ratio) + " (input " +
                                       std::to_string(m.worst_input) + "), want at most " +
                                       shortest_decimal(fraction_));
  }

 private:
  double fraction_;
};

}  // namespace

std::shared_ptr<const model_statement> trend_sums_within(double fraction, strength tag, std::string source) {
  return std::make_shared<trend_sums_statement>(fraction, tag, std::move(source));
}

}  // namespace quivane::datagen
