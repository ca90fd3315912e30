// A statement of how a model's weights grow along the list: the mean of |pcoef(i)| over the
// points LATER_FIRST..LATER_LAST against that over EARLIER_FIRST..EARLIER_LAST (1-based,
// inclusive), within TOLERANCE of VALUE ("on average a weight of points 301 to 514 is about
// four times the magnitude of one of points 1 to 300").
#pragma once

#include <memory>
#include <string>

#include "datagen/base/model_statement.h"

namespace quivane::datagen {

struct point_block {
  int first = 1;
  int last = 1;
};

std::shared_ptr<const model_statement> mean_magnitude_ratio(point_block later, point_block earlier, double value,
                                                            double tolerance, strength tag, std::string source);

}  // namespace quivane::datagen
