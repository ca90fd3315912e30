// Checking a model's data against its facts: every stated property becomes a property
// result, binding or target as the facts tag it, with what was measured. Values of the
// model are taken through the program's own evaluation (evaluate_surrogate), so the checks
// see what the program computes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/base/property.h"
#include "surrogate/surrogate_model.h"

namespace quivane::datagen {

// An evaluator for models of D inputs and N points. It reloads DATA on every call, so one
// evaluator serves candidate data as well as the committed set.
template <int D, int N>
model_evaluator scheme_evaluator() {
  auto model = std::make_shared<surrogate_model<D, N>>();
  return [model](const surrogate_parameters& data, const double* xin) {
    model->loaded = 0;
    double gout = 0.0;
    evaluate_surrogate(*model, data, xin, gout);
    return gout;
  };
}

// The model's values at each of its N sample points.
std::vector<double> sample_point_values(const model_facts& facts, const surrogate_parameters& data,
                                        const model_evaluator& evaluate);

// Where the grid allows a few values off it (off_grid_at_most), the values that lie off it:
// values the exact conditions set, which are no decimals; the weights fit the model's own
// values there, in exact arithmetic.
std::vector<bool> values_off_grid(const model_facts& facts, const std::vector<double>& values);

// R(i,j) = exp(-sum_k theta(k) |s(i,k) - s(j,k)|^p) of the model's own points as the
// evaluation forms each entry, N x N row by row.
std::vector<double> point_correlations(const model_facts& facts, const surrogate_parameters& data);

// The responses that the weights fit, on the predictor's scale, from the model's VALUES at its
// sample points: on the grid the decimal DECIMALS(i) (or its log above the offset); off it,
// where the grid allows a few values off, the model's own value in exact arithmetic less the
// median excess of the values on the grid over their decimals, so that every response sits
// alike in its window.
std::vector<long double> fitted_responses(const model_facts& facts, const surrogate_parameters& data,
                                          const std::vector<double>& values, const std::vector<long double>& decimals);

property_report check_model(const model_facts& facts, const surrogate_parameters& data,
                            const model_evaluator& evaluate);

}  // namespace quivane::datagen
