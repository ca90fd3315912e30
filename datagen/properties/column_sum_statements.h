// Statements of a linear trend's weights against the columns of the sample table, one kind
// per type:
// - formed in double precision in index order (t = +0.0, then t = t + pcoef(i) s(i,k), the
//   product rounded first), the sum of the weights within SUM_FRACTION of sum_i |pcoef(i)|
//   and every column sum within COLUMN_FRACTION of sum_i |pcoef(i) s(i,k)|;
// - formed exactly, every column sum but that of input EXCEPT within FRACTION of the
//   magnitudes of its terms ("at every other k the ratio is below 9e-15");
// - formed exactly, the column sum with the largest ratio at input K, about VALUE;
// - sum_i pcoef(i) s(i,K)^2 about VALUE (the weights are not orthogonal to the squares);
// - the weights moved by one row against the table (cyclically: pcoef(i) at row i + 1, the
//   last at row 1), and reversed (pcoef(N + 1 - i) at row i), give exact column ratios above
//   EVERY at every input and above MANY_RATIO at more than MANY inputs.
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "datagen/base/model_facts.h"
#include "datagen/base/model_statement.h"

namespace quivane::datagen {

// One column sum and the sum of the magnitudes of its terms; COLUMN is null for the sum of
// the weights.
struct column_sum_figures {
  double sum = 0.0;
  double magnitude = 0.0;
  double ratio() const { return magnitude > 0 ? std::fabs(sum) / magnitude : 0.0; }
};
column_sum_figures exact_column_sum(const double* pcoef, const double* column, int n);
column_sum_figures index_order_column_sum(const double* pcoef, const double* column, int n);

std::shared_ptr<const model_statement> index_order_sums_within(double sum_fraction, double column_fraction,
                                                               strength tag, std::string source);
std::shared_ptr<const model_statement> column_ratios_below_except(int except, double fraction, strength tag,
                                                                  std::string source);
std::shared_ptr<const model_statement> largest_column_ratio_at(int k, approximate value, strength tag,
                                                               std::string source);
std::shared_ptr<const model_statement> square_column_sum(int k, approximate value, strength tag, std::string source);
std::shared_ptr<const model_statement> misaligned_column_ratios(double every, double many_ratio, int many, strength tag,
                                                                std::string source);

}  // namespace quivane::datagen
