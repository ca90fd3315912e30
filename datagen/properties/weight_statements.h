// Statements about a model's weights pcoef that its facts may hold, one kind per type:
// - orthogonality to the trend basis: for every input k, sum_i pcoef(i) s(i,k), formed
//   exactly from the stored doubles, within FRACTION of sum_i |pcoef(i) s(i,k)| and, where
//   stated, within ABSOLUTE in magnitude (the sum of the weights has its own statement);
// - the decimal form: every free weight's shortest round-trip decimal has at most DIGITS
//   significant digits;
// - the sum of the weights in index order, in doubles, a stated double bit for bit.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

struct model_facts;

struct trend_orthogonality_measure {
  double worst_ratio = 0.0;      // max over k of |sum| / sum of magnitudes
  int worst_input = 0;           // 1-based
  double worst_absolute = 0.0;   // max over k of |sum|
};

// PCOEF: N weights; S: N x d, column by column.
trend_orthogonality_measure measure_trend_orthogonality(const double* pcoef, const double* s, int n, int d);

// Significant digits of the shortest round-trip decimal of V.
int significant_digits(double v);

std::shared_ptr<const model_statement> orthogonal_to_trend(double fraction, double absolute, strength tag,
                                                           std::string source);
std::shared_ptr<const model_statement> weights_of_at_most_digits(int digits, strength tag, std::string source);

// The sum of the weights in index order (s = +0.0, then s = s + pcoef(i)) equal to VALUE
// bit for bit.
std::shared_ptr<const model_statement> index_order_sum_is(double value, strength tag, std::string source);

// Statistics of the weights, each a measure of the N stored values against a stated value
// within TOLERANCE (0: exactly):
// - the number of weights whose magnitude lies in [LOW, HIGH);
// - the sum of the positive (or negative) weights;
// - the mean of pcoef(FIRST..LAST), 1-based, inclusive;
// - the sum of pcoef(1..COUNT) in index order, in doubles;
// - the number of runs of one sign;
// - how many of the K largest weights in magnitude are at POINTS (stated: all of them).
std::shared_ptr<const model_statement> magnitude_band_count(double low, double high, int count, strength tag,
                                                            std::string source);
std::shared_ptr<const model_statement> signed_sum(bool positive, double value, double tolerance, strength tag,
                                                  std::string source);
std::shared_ptr<const model_statement> block_mean(int first, int last, double value, double tolerance, strength tag,
                                                  std::string source);
std::shared_ptr<const model_statement> partial_sum(int count, double value, double tolerance, strength tag,
                                                   std::string source);
std::shared_ptr<const model_statement> sign_runs(int runs, strength tag, std::string source);
std::shared_ptr<const model_statement> largest_at(int k, std::vector<int> points, strength tag, std::string source);

// sum_i pcoef(i) s(i,K), formed exactly, equal to VALUE within TOLERANCE; a linear condition
// on the weights, which the solver meets with the others.
std::shared_ptr<const model_statement> column_sum(int k, double value, double tolerance, strength tag,
                                                  std::string source);
struct stated_column_sum {
  int k = 0;  // 1-based input
  double value = 0.0;
};
std::vector<stated_column_sum> stated_column_sums(const model_facts& facts);

// The binding sums of the positive (or negative) weights that FACTS state.
struct stated_signed_sum {
  bool positive = true;
  double value = 0.0;
};
std::vector<stated_signed_sum> stated_signed_sums(const model_facts& facts);

// The digits that a decimal-form statement of FACTS asks of the weights; 0 where none does.
int stated_weight_digits(const model_facts& facts);
// The index-order sum that FACTS state, if any.
std::optional<double> stated_index_order_sum(const model_facts& facts);

}  // namespace quivane::datagen
