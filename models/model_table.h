// The constraint models that have built-in data, with their sizes and their evaluation by
// the plain loops, for the benchmark and the tests that hold the program's form to the
// plain one. In constraint order.
#pragma once

#include <memory>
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

// The plain loops over `s` for DATA at XIN, on a model of their own (one per size, reloaded
// on every call): the reference every faster form is held to.
template <int D, int N>
double plain_loops(const surrogate_parameters& data, const double* xin) {
  static const auto model = std::make_unique<surrogate_model<D, N>>();
  surrogate_parameters plain = data;
  plain.levels = nullptr;
  model->loaded = 0;
  double gout = 0.0;
  evaluate_surrogate_plain(*model, plain, xin, gout);
  return gout;
}

}  // namespace quivane
