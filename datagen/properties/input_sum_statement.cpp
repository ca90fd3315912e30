/*
 * Judges how close an input lies to the nearest of a model's points, measured by the weighted
 * exponent sum. The judge scans the points, keeps the least sum and compares it with the stated
 * value.
 */
#include "datagen/properties/input_sum_statement.h"

#include <algorithm>
#include <cmath>

#include "datagen/properties/judged_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> smallest_sum_at(std::string label, std::vector<double> xin,
                                                       approximate smallest, strength tag, std::string source) {
  return judged_by(
      "theta.smallest_sum_" + label, list("about " + shortest_decimal(smallest.value), xin),
      [=](const model_view& v) {
        // Starting at infinity lets the first sum replace it. xin needs at least d entries; theta
        // 2, p 2 and a distance of 0.5 add 2 * 0.25 = 0.5.
        double least = HUGE_VAL;
        for (int i = 0; i < v.facts.n; ++i) {
          double sum = 0.0;
          for (int k = 0; k < v.facts.d; ++k)
            sum += v.data.theta[k] * std::pow(std::fabs(xin[k] - v.data.s[static_cast<std::size_t>(k) * v.facts.n + i]),
                                              v.data.p);
          least = std::min(least, sum);
        }
        return judged{std::fabs(least - smallest.value) <= smallest.half_width, "smallest " + shortest_decimal(least)};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
