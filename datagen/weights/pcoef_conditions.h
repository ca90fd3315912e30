// The linear conditions on a model's weights, c' pcoef = value, gathered from its facts:
// given weights, the sum of the weights, F' pcoef = 0 for a linear trend, and reference
// outputs. Also the check that every condition has a lever among the free sample values.
#pragma once

#include <string>
#include <vector>

#include "datagen/weights/extended.h"
#include "datagen/base/model_facts.h"

namespace quivane::datagen {

struct pcoef_condition {
  std::string name;
  std::vector<double> row;  // c, N values
  quad value = 0;
};

// S is N x d, column by column.
std::vector<pcoef_condition> pcoef_conditions(const model_facts& facts, const std::vector<double>& s);

// The weight of a point that is correlated with no other point is fixed by its own sample
// value, so a given weight there can only hold by luck. Returns one message per given
// weight whose point has no correlation of at least THRESHOLD with another point; R is the
// N x N correlation matrix.
std::vector<std::string> missing_levers(const model_facts& facts, const std::vector<double>& r,
                                        double threshold);

// The correlation terms of the N points at input XIN and the trend there, as the
// evaluation forms them.
std::vector<double> correlation_row(const model_facts& facts, const std::vector<double>& s,
                                    const std::vector<double>& xin);
double trend_at(const model_facts& facts, const std::vector<double>& xin);

// An output stated to be the trend exactly at a far input, with that trend where it is finite
// and half a unit in its last place.
struct far_trend_output {
  const reference_output* reference = nullptr;
  double trend = 0.0;
  double half_ulp = 0.0;
};
std::vector<far_trend_output> far_trend_outputs(const model_facts& facts);

// A far input whose output is stated to be the trend exactly bounds each weight: its term
// there must stay below half a unit in the last place of the trend. Half that bound per
// point; HUGE_VAL where no such output bounds it.
std::vector<double> far_output_caps(const model_facts& facts, const std::vector<double>& s);

}  // namespace quivane::datagen
