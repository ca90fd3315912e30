// The constraint models that have built-in data, with their sizes and their evaluation by
// the plain loops, for the benchmark and the tests that hold the program's form to the
// plain one. In constraint order.
#pragma once

#include <span>

#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

struct model_info {
  int number;                        // the constraint it computes
  model_routine routine;             // the form the program runs
  const surrogate_parameters* data;
  int inputs, points;
  // The plain loops over `s` on a model of their own, reloaded on every call.
  double (*plain)(const surrogate_parameters& data, const double* xin);
};

std::span<const model_info> computed_models();

}  // namespace quivane
