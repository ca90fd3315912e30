// A statement of a model's theta against the spread of its own sample points: measured in
// units of the range r(k) of column k (largest minus smallest s(i,k)), every weight is at
// least 0.001, i.e. theta(k) is at least 0.001 / r(k)^p written to 15 significant digits;
// AT_FLOOR inputs hold exactly that value, and input LARGEST has the largest scaled weight
// theta(k) r(k)^p, about the stated value.
#pragma once

#include <memory>
#include <string>

#include "datagen/base/model_facts.h"
#include "datagen/base/model_statement.h"

namespace quivane::datagen {

// The floor of input K (1-based) over the N points of S (column by column): the double of
// the 15-digit decimal of 0.001 / r^p, with r formed from the columns' whole thousandths.
double span_floor(const double* s, int n, int k, double p);

std::shared_ptr<const model_statement> theta_at_least_span_floor(int at_floor, int largest, approximate scaled,
                                                                 strength tag, std::string source);

}  // namespace quivane::datagen
