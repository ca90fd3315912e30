// Building a sample set from its facts, deterministically: the given rows and groups
// placed first, the other cells drawn, then a local search on the violation score that
// repairs the column statistics and the structure of the distances. The result is
// checked against the facts before it is returned.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/base/sample_set_facts.h"

namespace quivane::datagen {

// An aim a model sets on the shared set: the smallest over the points of
// sum_k theta(k) * |fill - s(i,k)|^p, the distance of the input whose every coordinate is
// FILL from the data, within TOLERANCE of VALUE. Models own theta, so their generator
// passes it here; the sample set's facts do not hold it.
struct far_sum_aim {
  std::vector<double> theta;
  double p = 1.9;
  double fill = 0.0;
  double value = 0.0;
  double tolerance = 0.0;
};

struct build_options {
  std::uint64_t seed = 0x5eed'0001'a5a5'0001ull;
  long moves = 2'000'000;      // proposals of the annealing search
  double start_heat = 3.0;     // temperature at the first and the last proposal
  double end_heat = 0.02;
  std::vector<far_sum_aim> far_sums;
};

// points * inputs doubles, column by column, the point index fastest. Throws
// std::invalid_argument when the facts contradict themselves and std::runtime_error when
// the result misses a binding property.
std::vector<double> build_sample_set(const sample_set_facts& facts);
std::vector<double> build_sample_set(const sample_set_facts& facts, const build_options& options);

}  // namespace quivane::datagen
