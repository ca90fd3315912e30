/*
 * Builds statements about where weights stand by magnitude, how many have a given form and how
 * large the column magnitudes are. Each public function passes judged_by a name, a text of the
 * stated figures and a function that recomputes the figure from the model_view and returns a
 * verdict with its wording. Those functions capture their arguments by value, so they stay usable
 * after the factory has returned. Points are 1-based in the statements and 0-based in the arrays,
 * so each lookup shifts by one.
 */
#include "datagen/properties/weight_rank_statements.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "datagen/emit.h"
#include "datagen/properties/column_sum_statements.h"
#include "datagen/properties/judged_statement.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {

// Sorts the whole model once and then looks up each named point, so the cost hardly grows with the
// number of ranks stated. Points must lie in 1..N, since they index rank_of directly.
std::shared_ptr<const model_statement> magnitude_ranks(std::vector<ranked_point> ranks, strength tag,
                                                       std::string source) {
  // Written out before RANKS is moved into the function below; point 48 at rank 36 gives "48:36 ".
  std::string text;
  for (const ranked_point& r : ranks) text += std::to_string(r.point) + ":" + std::to_string(r.rank) + " ";
  return judged_by(
      "pcoef.magnitude_ranks", text,
      [ranks = std::move(ranks)](const model_view& v) {
        const int n = v.facts.n;
        std::vector<int> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        // Decreasing magnitude; equal magnitudes by point.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return std::fabs(v.data.pcoef[a]) > std::fabs(v.data.pcoef[b]); });
        std::vector<int> rank_of(static_cast<std::size_t>(n));
        // Inverts the permutation: magnitudes 2, 5, 3 give order {1, 2, 0} and so rank_of {3, 1,
        // 2}.
        for (int r = 0; r < n; ++r) rank_of[static_cast<std::size_t>(order[static_cast<std::size_t>(r)])] = r + 1;
        int wrong = 0;
        std::string first;
        for (const ranked_point& r : ranks) {
          const int got = rank_of[static_cast<std::size_t>(r.point - 1)];
          // The increment runs only for a differing rank, so FIRST describes the first mismatch
          // while WRONG counts them all.
          if (got != r.rank && wrong++ == 0)
            first = ", first point " + std::to_string(r.point) + " at rank " + std::to_string(got) + " (stated " +
                    std::to_string(r.rank) + ")";
        }
        return judged{wrong == 0, std::to_string(wrong) + " of " + std::to_string(ranks.size()) +
                                      " ranks differ" + first};
      },
      tag, std::move(source));
}

// Counts weights that need exactly DIGITS digits; one that needs fewer does not count, unlike in
// weights_of_at_most_digits.
std::shared_ptr<const model_statement> weights_of_digits(int digits, int count, strength tag, std::string source) {
  return judged_by(
      "pcoef.of_" + std::to_string(digits) + "_digits", std::to_string(count),
      [=](const model_view& v) {
        int got = 0;
        for (int i = 0; i < v.facts.n; ++i) got += significant_digits(v.data.pcoef[i]) == digits;
        return judged{got == count, std::to_string(got) + " weights of " + std::to_string(digits) +
                                        " significant digits (stated " + std::to_string(count) + ")"};
      },
      tag, std::move(source));
}

namespace {

// Shared by the block and the named-point forms, which differ in how they pick the points and name
// the statement. LOW itself counts as large, and a point listed twice is counted twice.
std::shared_ptr<const model_statement> large_weights_among(std::string id, std::vector<int> points, double low,
                                                           int count, strength tag, std::string source) {
  return judged_by(
      std::move(id), shortest_decimal(low) + " " + std::to_string(count),
      [=](const model_view& v) {
        int got = 0;
        for (int i : points) got += std::fabs(v.data.pcoef[i - 1]) >= low;
        return judged{got == count, std::to_string(got) + " of magnitude " + shortest_decimal(low) +
                                        " or more (stated " + std::to_string(count) + ")"};
      },
      tag, std::move(source));
}

}  // namespace

std::shared_ptr<const model_statement> large_weights_in(int first, int last, double low, int count, strength tag,
                                                        std::string source) {
  // An inverted range gives an empty block instead of a huge size: 5..3 yields max(0, -1) = 0
  // points, while 5..8 yields the four points 5, 6, 7, 8.
  std::vector<int> block(static_cast<std::size_t>(std::max(0, last - first + 1)));
  std::iota(block.begin(), block.end(), first);
  return large_weights_among("pcoef.large_in(" + std::to_string(first) + ".." + std::to_string(last) + ")",
                             std::move(block), low, count, tag, std::move(source));
}

std::shared_ptr<const model_statement> large_weights_at(std::string label, std::vector<int> points, double low,
                                                        int count, strength tag, std::string source) {
  return large_weights_among("pcoef.large_at_" + label, std::move(points), low, count, tag, std::move(source));
}

// Tracks the smallest and largest magnitude over the inputs; testing these two against the limits
// tests every column.
std::shared_ptr<const model_statement> column_magnitudes_within(double low, double high, strength tag,
                                                                std::string source) {
  return judged_by(
      "pcoef.column_magnitudes", shortest_decimal(low) + " " + shortest_decimal(high),
      [=](const model_view& v) {
        // Starting values that the first column replaces; with no inputs they remain, and the test
        // passes for any HIGH of at least 0.
        double lo = HUGE_VAL, hi = 0.0;
        for (int k = 1; k <= v.facts.d; ++k) {
          const double m =
              exact_column_sum(v.data.pcoef, v.data.s + static_cast<std::size_t>(k - 1) * v.facts.n, v.facts.n)
                  .magnitude;
          lo = std::min(lo, m);
          hi = std::max(hi, m);
        }
        return judged{lo >= low && hi <= high, "from " + shortest_decimal(lo) + " to " + shortest_decimal(hi) +
                                                   " (stated " + shortest_decimal(low) + " to " +
                                                   shortest_decimal(high) + ")"};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> lowest_numbered_of_largest(int count, int point, strength tag,
                                                                  std::string source) {
  return judged_by(
      "pcoef.lowest_numbered_of_largest_" + std::to_string(count), std::to_string(point),
      [=](const model_view& v) {
        std::vector<int> order(static_cast<std::size_t>(v.facts.n));
        std::iota(order.begin(), order.end(), 0);
        // Caps COUNT at N, so a count of 10 with 6 weights sorts all 6 and does not run past the
        // end.
        const auto top = order.begin() + std::min<std::ptrdiff_t>(count, v.facts.n);
        std::partial_sort(order.begin(), top, order.end(),
                          [&](int a, int b) { return std::fabs(v.data.pcoef[a]) > std::fabs(v.data.pcoef[b]); });
        // The order within the top group does not matter here: 0-based entries {7, 2, 4} give
        // point 3.
        const int lowest = *std::min_element(order.begin(), top) + 1;
        return judged{lowest == point, "lowest-numbered point " + std::to_string(lowest)};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
