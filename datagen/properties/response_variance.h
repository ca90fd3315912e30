// A statement of a model's variance against its sampled responses: sigmasqr equals
// (1/N) sum_i pcoef(i) (y(i) - trend(i)) to DIGITS significant digits, y(i) the decimal of
// the model's grid nearest to its value at sample point i (the responses are not stored,
// the grid recovers them), or ln(decimal - offset) with a log output. Quadratic in the
// responses, since pcoef follows from them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/base/model_statement.h"
#include "datagen/weights/extended.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> sigmasqr_of_responses(int digits, strength tag, std::string source);

// N sigmasqr and the half-width of what rounds to sigmasqr at the stated digits, where
// FACTS state the relation.
std::optional<approximate> stated_response_variance(const model_facts& facts);

// sum_i pcoef(i) (y(i) - trend(i)) in binary128, Y_MINUS_TREND the responses less the trend.
quad response_variance_sum(const std::vector<double>& pcoef, const std::vector<quad>& y_minus_trend);

}  // namespace quivane::datagen
