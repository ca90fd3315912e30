// The weights of one sign added in index order in doubles (s = +0.0, then s = s + pcoef(i)
// for every pcoef(i) of that sign), a stated double bit for bit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

struct model_facts;

// POSITIVE: the sum of the weights above zero; otherwise of those below it.
double signed_index_order_sum(const std::vector<double>& pcoef, bool positive);

std::shared_ptr<const model_statement> signed_index_order_sum_is(bool positive, double value, strength tag,
                                                                 std::string source);

struct stated_signed_index_order_sum {
  bool positive = true;
  double value = 0.0;
};
// Every such sum that FACTS state.
std::vector<stated_signed_index_order_sum> stated_signed_index_order_sums(const model_facts& facts);

}  // namespace quivane::datagen
