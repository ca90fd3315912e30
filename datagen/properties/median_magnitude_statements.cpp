/*
 * Judges the typical size of a model's weights through medians: over all points, as a ratio
 * between two sets, or as a threshold that chosen points must exceed. The three builders wrap a
 * lambda in a judged statement and share one path, from 1-based points to magnitudes to the
 * median. A NaN from an empty set or a point out of range travels along that path and makes the
 * comparison false, so the statement fails.
 */
#include "datagen/properties/median_magnitude_statements.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "datagen/properties/judged_statement.h"

namespace quivane::datagen {
namespace {

// Takes its argument by value because the selection reorders it.
double median_of(std::vector<double> v) {
  if (v.empty()) return NAN;
  const std::size_t m = v.size() / 2;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(m), v.end());
  if (v.size() % 2 == 1) return v[m];
  const double upper = v[m];
  // After the selection nothing before position m exceeds v[m], so the largest of that part is the
  // lower middle value. For {4, 1, 3, 2}, m = 2, upper is 3, lower is 2 and the median 2.5.
  const double lower = *std::max_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(m));
  return 0.5 * (lower + upper);
}

std::vector<int> every_point(int n) {
  std::vector<int> all(static_cast<std::size_t>(n));
  std::iota(all.begin(), all.end(), 1);
  return all;
}

// The median magnitude at POINTS; NaN where a point lies outside the N weights.
double median_at(const double* pcoef, int n, const std::vector<int>& points) {
  std::vector<double> v;
  for (int i : points) {
    if (i < 1 || i > n) return NAN;
    v.push_back(std::fabs(pcoef[i - 1]));
  }
  return median_of(std::move(v));
}

bool about(double v, approximate want) { return std::fabs(v - want.value) <= want.half_width; }

}  // namespace

std::shared_ptr<const model_statement> median_magnitude(approximate value, strength tag, std::string source) {
  return judged_by(
      "pcoef.median_magnitude", shortest_decimal(value.value) + " +- " + shortest_decimal(value.half_width),
      [value](const model_view& v) {
        const double m = median_at(v.data.pcoef, v.facts.n, every_point(v.facts.n));
        return judged{about(m, value), "median " + shortest_decimal(m)};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> median_magnitude_ratio(std::string label, std::vector<int> of,
                                                              std::vector<int> against, approximate ratio,
                                                              strength tag, std::string source) {
  // The text has to be built before the lambda below moves both lists away.
  std::string text = list("of", of) + list("against", against) + shortest_decimal(ratio.value) + " +- " +
                     shortest_decimal(ratio.half_width);
  return judged_by(
      "pcoef.median_magnitude_ratio." + label, text,
      [of = std::move(of), against = std::move(against), ratio](const model_view& v) {
        const double a = median_at(v.data.pcoef, v.facts.n, of), b = median_at(v.data.pcoef, v.facts.n, against);
        // A zero median in the second set gives an infinite or NaN ratio, which is within no
        // finite half width.
        const double r = a / b;
        return judged{about(r, ratio), "ratio " + shortest_decimal(r) + " (medians " + shortest_decimal(a) + " and " +
                                           shortest_decimal(b) + ")"};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> above_median_magnitude(std::string label, std::vector<int> points,
                                                              strength tag, std::string source) {
  std::string text = list("", points);
  // Drops the last character of the list's text, since the judged statement puts its own space
  // before the tag.
  text.pop_back();
  return judged_by(
      "pcoef.above_median_magnitude." + label, text,
      [points = std::move(points)](const model_view& v) {
        const double m = median_at(v.data.pcoef, v.facts.n, every_point(v.facts.n));
        int below = 0, first = 0;
        double least = HUGE_VAL;
        for (int i : points) {
          const double a = i >= 1 && i <= v.facts.n ? std::fabs(v.data.pcoef[i - 1]) : NAN;
          // The negated test also counts a weight equal to the median and a NaN. Weights 1, -2 and
          // 3 have median 2, so point 2 fails and point 3 passes. The increment happens once per
          // failing point, and first keeps the earliest in list order.
          if (!(a > m) && below++ == 0) first = i;
          least = std::min(least, a);
        }
        return judged{below == 0, std::to_string(below) + " not above the median " + shortest_decimal(m) +
                                      (below ? " (first " + std::to_string(first) + ")" : "") + "; least " +
                                      shortest_decimal(least)};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
