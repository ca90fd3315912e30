/*
 * Measures what the inputs held at fixed values add to the weighted distance between a prediction
 * point and each chosen sample point. A single product, theta times a coordinate difference raised
 * to the power p, is the common building block. One statement sums these products for each point
 * and tests the extremes against two windows; the other counts the points at which one given input
 * has the largest product.
 */
#include "datagen/properties/fixed_share_statements.h"

#include <algorithm>
#include <cmath>

#include "datagen/properties/judged_statement.h"

namespace quivane::datagen {
namespace {

// Both i and k count from 1, while the fed values begin at input fixed.first: with first = 5,
// input 7 reads fed[2]. The difference is taken in long double, before the power can magnify its
// rounding.
long double product(const fixed_inputs& fixed, const double* theta, const double* s, int n, int i, int k,
                    double p) {
  const long double diff = std::fabs(static_cast<long double>(fixed.fed[static_cast<std::size_t>(k - fixed.first)]) -
                                     s[static_cast<std::size_t>(k - 1) * n + (i - 1)]);
  return theta[k - 1] * std::pow(diff, static_cast<long double>(p));
}

std::string window_text(const share_window& w) { return shortest_decimal(w.low) + " " + shortest_decimal(w.high); }

// The window is half open: the low end belongs to it and the high end does not.
bool inside(double v, const share_window& w) { return v >= w.low && v < w.high; }

}  // namespace

// Sums from the first fixed input through d; if first is beyond d, the share is 0.
long double fixed_share(const fixed_inputs& fixed, const double* theta, const double* s, int n, int d, int i,
                        double p) {
  long double share = 0.0L;
  for (int k = fixed.first; k <= d; ++k) share += product(fixed, theta, s, n, i, k, p);
  return share;
}

std::shared_ptr<const model_statement> fixed_share_between(std::string label, fixed_inputs fixed,
                                                           std::vector<int> points, bool scaled,
                                                           share_window smallest, share_window largest,
                                                           strength tag, std::string source) {
  const std::string text = list(scaled ? "exp(-share)" : "share", points) + window_text(smallest) + " " +
                           window_text(largest);
  return judged_by(
      "theta.fixed_share_" + label + (scaled ? "_exp" : ""), text,
      [=](const model_view& v) {
        // With an empty list of points these infinities remain, and the smallest then fails its
        // window, so the statement is missed rather than held by default.
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        for (int i : points) {
          const long double share = fixed_share(fixed, v.data.theta, v.data.s, v.facts.n, v.facts.d, i, v.data.p);
          // The exponential reverses the order, so the largest share gives the smallest scaled
          // figure. Both windows apply to the figure after scaling: a share of 0 counts as 1.
          const double m = static_cast<double>(scaled ? std::exp(-share) : share);
          lo = std::min(lo, m);
          hi = std::max(hi, m);
        }
        return judged{inside(lo, smallest) && inside(hi, largest),
                      "from " + shortest_decimal(lo) + " to " + shortest_decimal(hi)};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> largest_fixed_product(fixed_inputs fixed, std::vector<int> points, int k,
                                                             int count, strength tag, std::string source) {
  return judged_by(
      "theta.largest_fixed_product_" + std::to_string(k), list(std::to_string(count) + " of", points),
      [=](const model_view& v) {
        int at = 0;
        for (int i : points) {
          const long double mine = product(fixed, v.data.theta, v.data.s, v.facts.n, i, k, v.data.p);
          // Input k has to beat each other fixed input strictly, so a tie disqualifies the point.
          // The loop stops at the first input that is not smaller.
          bool largest = true;
          for (int j = fixed.first; j <= v.facts.d && largest; ++j)
            largest = j == k || product(fixed, v.data.theta, v.data.s, v.facts.n, i, j, v.data.p) < mine;
          at += largest;
        }
        // The count must match exactly; more points than stated is a miss too.
        return judged{at == count, std::to_string(at) + " points (want " + std::to_string(count) + ")"};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
