// A statement of how the model's correlation terms t(i) = pcoef(i) exp(-sum_k theta(k)
// |x(k) - s(i,k)|^p) add up at given inputs x (and, with AT_SAMPLE_POINTS, at every sample
// point): per input the sum of their magnitudes M, their sum F (added in index order), the
// largest magnitude E of the running total on the way, and the ratios M / |F| and E / |F|.
// Each figure names a measure and the lowest, median or highest of it over the inputs,
// with its stated value.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/base/model_statement.h"

namespace quivane::datagen {

enum class term_measure { magnitude_sum, final_sum, final_magnitude, largest_running, magnitude_ratio, running_ratio };
enum class term_statistic { lowest, median, highest };

struct term_figure {
  term_measure measure;
  term_statistic statistic;
  approximate value;
};

struct term_sum_shape {
  std::vector<std::vector<double>> inputs;
  bool at_sample_points = false;
  std::vector<term_figure> figures;
};

std::shared_ptr<const model_statement> term_sums(std::string label, term_sum_shape shape, strength tag,
                                                 std::string source);

}  // namespace quivane::datagen
