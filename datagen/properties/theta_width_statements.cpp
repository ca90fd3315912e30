/*
 * Bounds the model's weighted distance over the design box in two ways: across the full width of
 * the box, and from each sample point to its farthest corner. Each factory hands judged_by a
 * closure that holds its bounds by value and recomputes the sums from the model under check.
 */
#include "datagen/properties/theta_width_statements.h"

#include <algorithm>
#include <cmath>

#include "datagen/base/design_ranges.h"
#include "datagen/properties/judged_statement.h"
#include "datagen/properties/theta_spread_classes.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> widest_distance_within(double low, double high, strength tag,
                                                              std::string source) {
  std::string text = "from ";
  text += shortest_decimal(low) + " below " + shortest_decimal(high);
  return judged_by(
      "theta.widest_distance", text,
      [low, high](const model_view& v) {
        double sum = 0.0;
        // The sum runs in index order because another order could round differently near a bound.
        for (int k = 1; k <= v.facts.d; ++k) sum += v.data.theta[k - 1] * std::pow(design_width(k), v.data.p);
        return judged{sum >= low && sum < high, "sum " + shortest_decimal(sum)};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> corner_distances_below(double bound, strength tag, std::string source) {
  return judged_by(
      "theta.corner_distances", "below " + shortest_decimal(bound),
      [bound](const model_view& v) {
        const std::vector<design_range>& box = design_ranges();
        double worst = 0.0;
        int worst_at = 0;
        for (int i = 0; i < v.facts.n; ++i) {
          double sum = 0.0;
          for (int k = 0; k < v.facts.d; ++k) {
            const double s = v.data.s[static_cast<std::size_t>(k) * v.facts.n + i];
            // The farther bound is chosen per input, which together picks the farthest corner: on
            // a range of 0 to 10, s = 3 contributes a distance of 7.
            sum += v.data.theta[k] * std::pow(std::max(s - box[k].low, box[k].upp - s), v.data.p);
          }
          if (sum > worst) worst = sum, worst_at = i + 1;
        }
        return judged{worst < bound, "largest " + shortest_decimal(worst) + " at point " + std::to_string(worst_at)};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
