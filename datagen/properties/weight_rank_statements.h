// Statements of where single weights stand among all of a model's weights, and of how many
// share a form, one kind per type:
// - the rank of |pcoef(i)| at named points, 1 for the largest magnitude and N for the
//   smallest ("ranks 36 (point 48), 59 (17)"; "179 the second smallest": rank N - 1);
// - COUNT weights need exactly DIGITS significant digits in their shortest decimal;
// - COUNT of the weights at points FIRST..LAST have a magnitude of at least LOW ("66 of the
//   72 weights above 1000 are theirs"), or at the named POINTS ("4 of the nine clustered
//   points");
// - every sum of magnitudes sum_i |pcoef(i) s(i,k)|, over the inputs k, lies in [LOW, HIGH];
// - POINT is the lowest-numbered of the COUNT largest magnitudes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

struct ranked_point {
  int point = 0;  // 1-based
  int rank = 0;   // 1: the largest magnitude
};

std::shared_ptr<const model_statement> magnitude_ranks(std::vector<ranked_point> ranks, strength tag,
                                                       std::string source);
std::shared_ptr<const model_statement> weights_of_digits(int digits, int count, strength tag, std::string source);
std::shared_ptr<const model_statement> large_weights_in(int first, int last, double low, int count, strength tag,
                                                        std::string source);
std::shared_ptr<const model_statement> large_weights_at(std::string label, std::vector<int> points, double low,
                                                        int count, strength tag, std::string source);
std::shared_ptr<const model_statement> column_magnitudes_within(double low, double high, strength tag,
                                                                std::string source);
std::shared_ptr<const model_statement> lowest_numbered_of_largest(int count, int point, strength tag,
                                                                  std::string source);

}  // namespace quivane::datagen
