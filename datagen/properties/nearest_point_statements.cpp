/*
 * Measures correlations between a set's points under the model's own theta and p, and judges them
 * against stated figures. Both functions build a name and a text up front and give judged_by a
 * lambda that does the measuring once a model view is at hand. The lambdas hold their own copies
 * of the stated values, so they do not depend on the caller's arguments. Point numbers can be
 * checked only inside them, where n is known.
 */
#include "datagen/properties/nearest_point_statements.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen/properties/judged_statement.h"

namespace quivane::datagen {
namespace {

// exp(-sum_k theta(k) |s(a,k) - s(b,k)|^p) for the 0-based points A and B.
double correlation(const model_view& v, int a, int b) {
  const int n = v.facts.n;
  double sum = 0.0;
  for (int k = 0; k < v.facts.d; ++k) {
    // Column k starts at k * n, and the two points are rows of it.
    const double* col = v.data.s + static_cast<std::size_t>(k) * n;
    sum += v.data.theta[k] * std::pow(std::fabs(col[a] - col[b]), v.data.p);
  }
  return std::exp(-sum);
}

}  // namespace

std::shared_ptr<const model_statement> nearest_correlations(nearest_correlation_shape c, strength tag,
                                                            std::string source) {
  std::string text = std::to_string(c.first) + ".." + std::to_string(c.last);
  if (c.median) text += " median " + shortest_decimal(c.median->value) + " +- " + shortest_decimal(c.median->half_width);
  if (c.least) text += " least " + shortest_decimal(*c.least);
  return judged_by(
      "set.nearest_correlation(" + std::to_string(c.first) + ".." + std::to_string(c.last) + ")", text,
      [c](const model_view& v) {
        const int n = v.facts.n, d = v.facts.d;
        // The default shape, 1..0, is refused here as well. Past this line nearest gets at least
        // one value, which min_element and the median rely on.
        if (c.first < 1 || c.last > n || c.first > c.last) return judged{false, "no such points"};
        std::vector<double> nearest;
        for (int i = c.first - 1; i < c.last; ++i) {
          double closest = HUGE_VAL;
          for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            double sum = 0.0;
            // With non-negative theta the sum can only grow, so a pair that has reached closest
            // cannot win and is dropped. If closest is 0.4 and the first term gives 0.5, the loop
            // stops and the min below keeps 0.4.
            for (int k = 0; k < d && sum < closest; ++k) {
              const double* col = v.data.s + static_cast<std::size_t>(k) * n;
              sum += v.data.theta[k] * std::pow(std::fabs(col[i] - col[j]), v.data.p);
            }
            closest = std::min(closest, sum);
          }
          // The smallest exponent is the largest correlation, so one exp per point is enough. A
          // point with no other keeps HUGE_VAL and gets 0.
          nearest.push_back(std::exp(-closest));
        }
        const double least = *std::min_element(nearest.begin(), nearest.end());
        std::vector<double> sorted = nearest;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t m = sorted.size() / 2;
        // An even count takes the mean of the two middle values: of four, sorted[1] and sorted[2].
        const double median = sorted.size() % 2 ? sorted[m] : 0.5 * (sorted[m - 1] + sorted[m]);
        bool held = true;
        if (c.median) held = held && std::fabs(median - c.median->value) <= c.median->half_width;
        if (c.least) held = held && least >= *c.least;
        return judged{held, "median " + shortest_decimal(median) + ", least " + shortest_decimal(least)};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> pairwise_correlations_above(std::vector<int> points, double least,
                                                                   strength tag, std::string source) {
  std::string list;
  for (int p : points) {
    if (!list.empty()) list += ',';
    list += std::to_string(p);
  }
  return judged_by(
      "set.pairwise_correlation(" + list + ")", list + " above " + shortest_decimal(least),
      [points, least](const model_view& v) {
        if (points.size() < 2) return judged{false, "fewer than two points"};
        for (int p : points)
          if (p < 1 || p > v.facts.n) return judged{false, "no such points"};
        bool held = true;
        std::string measured;
        for (std::size_t a = 0; a < points.size(); ++a)
          for (std::size_t b = a + 1; b < points.size(); ++b) {
            const double r = correlation(v, points[a] - 1, points[b] - 1);
            // Strictly above, unlike the least of nearest_correlations, which may be met exactly.
            // A failing pair does not end the loop, so the detail lists all pairs: points 3, 7, 9
            // give 3-7, 3-9 and 7-9.
            held = held && r > least;
            if (!measured.empty()) measured += ", ";
            measured += std::to_string(points[a]);
            measured += '-';
            measured += std::to_string(points[b]);
            measured += ' ';
            measured += shortest_decimal(r);
          }
        return judged{held, measured};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
