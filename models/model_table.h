// The constraint models that have built-in data, with their sizes and their evaluation by
// the plain loops, for the benchmark and the tests that hold the program's form to the
// plain one. Each model's file places its own entry (QUIVANE_TABLE_ENTRY), so that a model
// given data is in the table with its routine and no list elsewhere needs extending.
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

// Every entry, in constraint order.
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

template <int D, int N>
constexpr model_info model_entry(int number, model_routine routine, const surrogate_parameters& data) {
  return {number, routine, &data, D, N, plain_loops<D, N>};
}

// An entry of the table: the linker gathers them into one section, which computed_models
// reads as an array (the alignment is pinned, so that no padding comes between entries).
// Nothing runs at start-up.
#define QUIVANE_TABLE_ENTRY \
  [[gnu::used, gnu::section("quivane_models"), gnu::aligned(alignof(model_info))]] constinit const model_info

}  // namespace quivane
