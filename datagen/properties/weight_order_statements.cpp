/*
 * Makes statements about the stored weights pcoef: which point holds the weight of a given rank,
 * the range of a block of weights, and how far the weighted column sums stay from zero. All of
 * them share one class that copies the weights and passes them, with the model, to a judging
 * function given at construction. A statement may also offer its claim as bounds for the convex
 * step.
 */
#include "datagen/properties/weight_order_statements.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"
#include "datagen/base/model_facts.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

// What a judging function returns; held starts false, so a verdict left unset counts as failed.
struct verdict {
  bool held = false;
  std::string detail;
};

// A statement whose check is a function of the stored weights and the sample table.
class weight_order final : public model_statement {
 public:
  using judge_of = std::function<verdict(const std::vector<double>& pcoef, const model_view& v)>;
  weight_order(std::string name, std::string text, judge_of judge, strength tag, std::string source)
      : model_statement(tag, std::move(source)), name_(std::move(name)), text_(std::move(text)),
        judge_(std::move(judge)) {}

  std::string name() const override { return name_; }
  std::string text() const override { return name_ + " " + text_ + " " + tag_text(tag()) + "\n"; }
  property_result check(const model_view& v) const override {
    const std::vector<double> p(v.data.pcoef, v.data.pcoef + v.facts.n);
    const verdict r = judge_(p, v);
    return quivane::datagen::check(v.facts.name + "." + name_, tag(), r.held, r.detail);
  }
  void add_bounds(convex_bounds& b) const override {
    // An empty function means the statement has no bounds to offer, and b is left untouched.
    if (as_bounds) as_bounds(b);
  }
  // What the statement asks of the weights as bounds of the convex step, where it can say.
  std::function<void(convex_bounds&)> as_bounds;

 private:
  std::string name_, text_;
  judge_of judge_;
};

}  // namespace

std::shared_ptr<const model_statement> ranked_weight(int rank, bool largest, int point, strength tag,
                                                     std::string source) {
  const std::string side = largest ? "largest" : "smallest";
  return std::make_shared<weight_order>(
      "pcoef." + side + "_" + std::to_string(rank), "at " + std::to_string(point),
      [rank, largest, point, side](const std::vector<double>& p, const model_view&) {
        std::vector<double> sorted = p;
        std::sort(sorted.begin(), sorted.end());
        if (largest) std::reverse(sorted.begin(), sorted.end());
        // The rank is 1-based and must lie in 1..n. Weights are ordered by signed value, not
        // magnitude: for 3, -1, 5 the second largest is 3, found at point 1.
        const double v = sorted[static_cast<std::size_t>(rank - 1)];
        const auto at = std::find(p.begin(), p.end(), v) - p.begin() + 1;
        // A tied value has no single position, so a tie fails the statement even if the first
        // holder is the stated point.
        const long ties = std::count(p.begin(), p.end(), v);
        return verdict{at == point && ties == 1, side + " number " + std::to_string(rank) + " is pcoef(" +
                                                     std::to_string(at) + ") = " + shortest_decimal(v) +
                                                     " (stated at " + std::to_string(point) + ")"};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> block_range(int first, int last, double low, double high, strength tag,
                                                   std::string source) {
  auto statement = std::make_shared<weight_order>(
      "pcoef.range(" + std::to_string(first) + ".." + std::to_string(last) + ")",
      shortest_decimal(low) + " " + shortest_decimal(high),
      [first, last, low, high](const std::vector<double>& p, const model_view&) {
        // Turns the inclusive 1-based block into a half-open range: 2..4 covers p[1] to p[3]. The
        // block must hold at least one weight, because both results are dereferenced.
        const auto b = p.begin() + (first - 1), e = p.begin() + last;
        const auto [lo, hi] = std::minmax_element(b, e);
        return verdict{*lo >= low && *hi <= high, "from " + shortest_decimal(*lo) + " to " + shortest_decimal(*hi) +
                                                       " (stated within " + shortest_decimal(low) + " and " +
                                                       shortest_decimal(high) + ")"};
      },
      tag, std::move(source));
  // Offers the same block and limits that the check tests, so the two must be changed together.
  statement->as_bounds = [first, last, low, high](convex_bounds& b) { b.blocks.push_back({first, last, low, high}); };
  return statement;
}

std::shared_ptr<const model_statement> column_sums_not_zero(double fraction, strength tag, std::string source) {
  return std::make_shared<weight_order>(
      "pcoef.column_sums_not_zero", shortest_decimal(fraction),
      [fraction](const std::vector<double>& p, const model_view& v) {
        int worst_input = 0;
        double worst = HUGE_VAL;
        for (int k = 1; k <= v.facts.d; ++k) {
          // One column's orthogonality measure is the ratio of its exact sum to its magnitudes.
          const double* column = v.data.s + static_cast<std::size_t>(k - 1) * v.facts.n;
          // Passing a single column makes the ratio belong to that input alone, so the loop can
          // find the input whose sum is closest to zero relative to its magnitudes.
          const double ratio = measure_trend_orthogonality(p.data(), column, v.facts.n, 1).worst_ratio;
          if (ratio < worst) {
            worst = ratio;
            worst_input = k;
          }
        }
        // The smallest ratio decides for all inputs; one equal to the fraction fails.
        return verdict{worst > fraction, "smallest |sum| / magnitudes " + shortest_decimal(worst) + " (input " +
                                             std::to_string(worst_input) + ", stated above " +
                                             shortest_decimal(fraction) + ")"};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
