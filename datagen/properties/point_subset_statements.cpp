#include "datagen/properties/point_subset_statements.h"

#include <algorithm>
#include <cmath>

#include "datagen/properties/judged_statement.h"
#include "datagen/properties/model_checks.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> largest_weight_among(std::string label, std::vector<int> points, int at,
                                                            strength tag, std::string source) {
  return judged_by(
      "pcoef.largest_among_" + label, list("at " + std::to_string(at) + " of", points),
      [=](const model_view& v) {
        int top = 0, ties = 0;
        double largest = -1.0;
        for (int i : points) {
          const double m = std::fabs(v.data.pcoef[i - 1]);
          if (m > largest) largest = m, top = i, ties = 0;
          ties += m == largest;
        }
        return judged{top == at && ties == 1, "pcoef(" + std::to_string(top) + ") = " +
                                                  shortest_decimal(v.data.pcoef[top - 1]) + " (stated at " +
                                                  std::to_string(at) + ")"};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> sample_values_reach(double low, double high, int decimals, strength tag,
                                                           std::string source) {
  return judged_by(
      "sample_values.ends", shortest_decimal(low) + " " + shortest_decimal(high) + " " + std::to_string(decimals),
      [=](const model_view& v) {
        const std::vector<double> y = sample_point_values(v.facts, v.data, v.evaluate);
        const long double scale = std::pow(10.0L, decimals);
        long double lo = HUGE_VALL, hi = -HUGE_VALL;
        for (double value : y) {
          const long double rounded = std::nearbyint(static_cast<long double>(value) * scale) / scale;
          lo = std::min(lo, rounded);
          hi = std::max(hi, rounded);
        }
        const auto same = [&](long double a, double b) { return std::fabs(a - b) * scale < 0.5L; };
        return judged{same(lo, low) && same(hi, high), "from " + shortest_decimal(static_cast<double>(lo)) + " to " +
                                                           shortest_decimal(static_cast<double>(hi))};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
