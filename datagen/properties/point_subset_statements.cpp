/*
 * Builds statements about chosen weights or outputs of a model, each by handing judged_by a name,
 * a text and a lambda that does the check. The lambdas capture their arguments by value, so a
 * statement keeps its own points and limits after the factory returns. When run, a lambda reads
 * weights from v.data or evaluates the model at its sample points, and returns a verdict with a
 * detail giving the figures found.
 */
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
        // Starts below any magnitude, so a zero weight at the first point still becomes the top.
        double largest = -1.0;
        for (int i : points) {
          const double m = std::fabs(v.data.pcoef[i - 1]);
          // A new largest resets ties to 0 and the next line then counts the point itself.
          // Magnitudes 3, 5, 5 end with ties at 2, so the statement fails even when AT is the
          // first of the two fives.
          if (m > largest) largest = m, top = i, ties = 0;
          ties += m == largest;
        }
        return judged{top == at && ties == 1, "pcoef(" + std::to_string(top) + ") = " +
                                                  shortest_decimal(v.data.pcoef[top - 1]) + " (stated at " +
                                                  std::to_string(at) + ")"};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> weights_at_points(std::string label, std::vector<int> points, double low,
                                                         double high, int positive, strength tag, std::string source) {
  std::string text =
      list(shortest_decimal(low) + " " + shortest_decimal(high) + " " + std::to_string(positive) + " positive of", points);
  text.pop_back();  // the line's end comes with the tag
  return judged_by(
      "pcoef.at_" + label, text,
      [=](const model_view& v) {
        double lo = HUGE_VAL, hi = 0.0;
        int plus = 0;
        for (int i : points) {
          const double w = v.data.pcoef[i - 1];
          lo = std::min(lo, std::fabs(w));
          hi = std::max(hi, std::fabs(w));
          plus += w > 0;
        }
        // The ends are compared exactly, so LOW and HIGH must be the stored weights' full
        // decimals, not rounded ones. A zero weight is not counted as positive.
        return judged{lo == low && hi == high && plus == positive,
                      "magnitudes from " + shortest_decimal(lo) + " to " + shortest_decimal(hi) + ", " +
                          std::to_string(plus) + " positive (stated " + shortest_decimal(low) + " to " +
                          shortest_decimal(high) + ", " + std::to_string(positive) + ")"};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> sample_values_below(int first, int last, double limit, int below, strength tag,
                                                           std::string source) {
  const std::string block = std::to_string(first) + ".." + std::to_string(last);
  return judged_by(
      "sample_values.below(" + block + ")", shortest_decimal(limit) + " " + std::to_string(below),
      [=](const model_view& v) {
        const std::vector<double> y = sample_point_values(v.facts, v.data, v.evaluate);
        int under = 0, over = 0;
        for (int i = first; i <= last; ++i) {
          under += y[static_cast<std::size_t>(i - 1)] < limit;
          over += y[static_cast<std::size_t>(i - 1)] > limit;
        }
        // A value equal to LIMIT is in neither count and so makes the statement fail. For points
        // 1..10 with 4 stated below, 6 must be above; one value on the limit leaves at most 5
        // there if 4 are below.
        return judged{under == below && over == last - first + 1 - below,
                      std::to_string(under) + " below " + shortest_decimal(limit) + " and " + std::to_string(over) +
                          " above (stated " + std::to_string(below) + " below)"};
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
          // With 2 decimals, 3.14159 becomes 314.159, then 314, then 3.14. The long double
          // quotient need not equal the double 3.14.
          const long double rounded = std::nearbyint(static_cast<long double>(value) * scale) / scale;
          lo = std::min(lo, rounded);
          hi = std::max(hi, rounded);
        }
        // Distinct decimals at this precision are a whole unit apart, so a tolerance of half a
        // unit absorbs the representation error without confusing neighbours.
        const auto same = [&](long double a, double b) { return std::fabs(a - b) * scale < 0.5L; };
        return judged{same(lo, low) && same(hi, high), "from " + shortest_decimal(static_cast<double>(lo)) + " to " +
                                                           shortest_decimal(static_cast<double>(hi))};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
