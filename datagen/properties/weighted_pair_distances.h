// A statement of how close a model's sample points lie in its own measure, D(i,j) =
// sum_k theta(k) |s(i,k) - s(j,k)|^p (the sum the model forms for point i at the input of
// row j): the pairs at stated ranks (1: the closest) with their D where stated, the set of
// the closest pairs, how many pairs lie below a bound, the median and the farthest pair.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "datagen/base/model_facts.h"

namespace quivane::datagen {

struct ranked_pair {
  int rank = 0;
  int a = 0, b = 0;                     // 1-based points
  std::optional<approximate> distance;  // D where stated
};

struct pair_distance_shape {
  std::vector<ranked_pair> ranked;
  std::vector<std::pair<int, int>> closest;  // the closest pairs, as many as listed, in any order
  double below = 0.0;
  int below_count = -1;                      // pairs with D below BELOW; -1: not stated
  std::optional<approximate> median;
  std::optional<ranked_pair> farthest;       // its rank is not read
};

std::shared_ptr<const model_statement> weighted_pair_distances(pair_distance_shape shape, strength tag,
                                                               std::string source);

}  // namespace quivane::datagen
