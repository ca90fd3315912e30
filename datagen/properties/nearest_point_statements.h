// A statement of how strongly each sample point correlates with its nearest other point in
// the model's own measure, c(i) = max over j != i of exp(-sum_k theta(k) |s(i,k) - s(j,k)|^p),
// over the points FIRST..LAST (1-based): their median c(i) about MEDIAN where stated, and
// every c(i) at least LEAST where stated.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datagen/base/model_facts.h"
#include "datagen/base/model_statement.h"

namespace quivane::datagen {

struct nearest_correlation_shape {
  int first = 1, last = 0;
  std::optional<approximate> median;
  std::optional<double> least;
};

std::shared_ptr<const model_statement> nearest_correlations(nearest_correlation_shape shape, strength tag,
                                                            std::string source);

// Every pair of POINTS (1-based) correlates above LEAST in the same measure.
std::shared_ptr<const model_statement> pairwise_correlations_above(std::vector<int> points, double least,
                                                                   strength tag, std::string source);

}  // namespace quivane::datagen
