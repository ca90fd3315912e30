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

property_report check_model(const model_facts& facts, const surrogate_parameters& data,
                            const model_evaluator& evaluate);

}  // namespace quivane::datagen
