// A statement of a linear trend's weights: the sum of the weights and each sum
// sum_i pcoef(i) s(i,k) lie within FRACTION of the sum of the magnitudes of their terms,
// formed exactly from the stored doubles and also in double precision in index order
// (t = +0.0, then t = t + pcoef(i) s(i,k), the product rounded first).
#pragma once

#include <memory>
#include <string>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

struct trend_sums_measure {
  double exact_ratio = 0.0;        // the largest |exact sum| / sum of magnitudes
  double index_order_ratio = 0.0;  // the largest |index-order sum| / sum of magnitudes
  int worst_input = 0;             // of the index-order sums; 0 for the sum of the weights
};

// PCOEF: N weights; S: N x d, column by column.
trend_sums_measure measure_trend_sums(const double* pcoef, const double* s, int n, int d);

std::shared_ptr<const model_statement> trend_sums_within(double fraction, strength tag, std::string source);

}  // namespace quivane::datagen
