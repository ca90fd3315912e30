// Statements about the order and range of a model's weights pcoef, one kind per type:
// - the RANK-th largest (or smallest) weight, by signed value, is pcoef(POINT) alone;
// - every weight of a block of points lies within [LOW, HIGH];
// - no column sum is zero: for every input k, |sum_i pcoef(i) s(i,k)|, formed exactly,
//   exceeds FRACTION of sum_i |pcoef(i) s(i,k)| (weights of a constant trend that are not
//   balanced against the inputs).
#pragma once

#include <memory>
#include <string>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> ranked_weight(int rank, bool largest, int point, strength tag,
                                                     std::string source);
std::shared_ptr<const model_statement> block_range(int first, int last, double low, double high, strength tag,
                                                   std::string source);
std::shared_ptr<const model_statement> column_sums_not_zero(double fraction, strength tag, std::string source);

}  // namespace quivane::datagen
