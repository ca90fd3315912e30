/*
 * Tests the linear trend of a model: the signs, sizes and distinctness of its slopes, the values
 * it can reach over the design box, and how much of the output's variance it explains. Two
 * statements are classes that look at the slopes alone; the others are closures passed to
 * judged_by. Throughout, beta[0] is the constant term and beta[k] the slope of input k, while the
 * design ranges and sample columns are indexed from 0.
 */
#include "datagen/properties/trend_statements.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"
#include "datagen/base/design_ranges.h"
#include "datagen/base/model_facts.h"
#include "datagen/properties/judged_statement.h"

namespace quivane::datagen {
namespace {

class slopes_within_statement final : public model_statement {
 public:
  slopes_within_statement(double low, double high, strength tag, std::string source)
      : model_statement(tag, std::move(source)), low_(low), high_(high) {}
  std::string name() const override { return "beta.slopes_within"; }
  std::string text() const override {
    return name() + " " + shortest_decimal(low_) + " " + shortest_decimal(high_) + " " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    int outside = 0, first = 0;
    for (int k = 1; k <= v.facts.d; ++k) {
      const double b = v.data.beta[k];
      // The test is written for the good case, so a NaN slope fails the comparisons and is counted
      // as outside.
      if (b != 0.0 && b >= low_ && b <= high_) continue;
      ++outside;
      if (first == 0) first = k;
    }
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), outside == 0,
                                   std::to_string(outside) + " slopes zero or outside [" + shortest_decimal(low_) +
                                       ", " + shortest_decimal(high_) + "]" +
                                       (first ? ", first beta(" + std::to_string(first) + ")" : ""));
  }

 private:
  // Both bounds are inclusive and may have opposite signs, which is why check tests for zero
  // separately.
  double low_, high_;
};

class slope_counts_statement final : public model_statement {
 public:
  slope_counts_statement(int negative, int positive, int smallest, strength tag, std::string source)
      : model_statement(tag, std::move(source)), negative_(negative), positive_(positive), smallest_(smallest) {}
  std::string name() const override { return "beta.slope_counts"; }
  std::string text() const override {
    return name() + " " + std::to_string(negative_) + " " + std::to_string(positive_) + " " +
           std::to_string(smallest_) + " " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    int negative = 0, positive = 0, smallest = 1;
    // A set drops repeats, so its size equals d only if no two slopes are equal. Slopes of 0.5 and
    // -0.5 count as distinct.
    std::set<double> distinct;
    for (int k = 1; k <= v.facts.d; ++k) {
      const double b = v.data.beta[k];
      // A slope of zero adds to neither count.
      negative += b < 0;
      positive += b > 0;
      distinct.insert(b);
      // The strict comparison keeps the lowest input when two slopes have the same magnitude.
      if (std::fabs(b) < std::fabs(v.data.beta[smallest])) smallest = k;
    }
    // A stated smallest of 0 turns off the position test only; the counts and the distinctness
    // still apply.
    const bool held = negative == negative_ && positive == positive_ &&
                      static_cast<int>(distinct.size()) == v.facts.d && (smallest_ == 0 || smallest == smallest_);
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), held,
                                   std::to_string(negative) + " negative, " + std::to_string(positive) +
                                       " positive, " + std::to_string(distinct.size()) +
                                       " distinct, smallest in magnitude beta(" + std::to_string(smallest) + ")");
  }

 private:
  int negative_, positive_, smallest_;
};

}  // namespace

std::shared_ptr<const model_statement> slopes_within(double low, double high, strength tag, std::string source) {
  return std::make_shared<slopes_within_statement>(low, high, tag, std::move(source));
}

std::shared_ptr<const model_statement> slope_counts(int negative, int positive, int smallest, strength tag,
                                                    std::string source) {
  return std::make_shared<slope_counts_statement>(negative, positive, smallest, tag, std::move(source));
}

std::shared_ptr<const model_statement> trend_range_in_box(approximate low, approximate high, strength tag,
                                                          std::string source) {
  return judged_by(
      "trend.range_in_box", shortest_decimal(low.value) + " to " + shortest_decimal(high.value),
      [low, high](const model_view& v) {
        const std::vector<design_range>& box = design_ranges();
        // Both ends start from the constant term, which shifts the whole range without widening
        // it.
        double least = v.data.beta[0], most = v.data.beta[0];
        for (int k = 0; k < v.facts.d; ++k) {
          // A negative slope reaches its maximum at the lower bound, so both products are formed
          // before choosing: slope -2 on 1 to 3 gives -2 and -6, adding -6 to least and -2 to
          // most.
          const double a = v.data.beta[k + 1] * box[static_cast<std::size_t>(k)].low;
          const double b = v.data.beta[k + 1] * box[static_cast<std::size_t>(k)].upp;
          least += std::min(a, b);
          most += std::max(a, b);
        }
        const bool held = std::fabs(least - low.value) <= low.half_width && std::fabs(most - high.value) <= high.half_width;
        return judged{held, "from " + shortest_decimal(least) + " to " + shortest_decimal(most)};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> trend_span_of_input(int k, approximate span, strength tag, std::string source) {
  return judged_by(
      "trend.span_of_input(" + std::to_string(k) + ")", shortest_decimal(span.value),
      [k, span](const model_view& v) {
        const design_range& r = design_ranges()[static_cast<std::size_t>(k - 1)];
        // The sign of the slope only decides which bound is the high end, so the magnitude gives
        // the span: slope -2 on 1 to 3 spans 4. Here k is 1-based and must name an existing design
        // range, as it is not checked.
        const double got = std::fabs(v.data.beta[k]) * (r.upp - r.low);
        return judged{std::fabs(got - span.value) <= span.half_width, "span " + shortest_decimal(got)};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> trend_share_of_variance(approximate share, strength tag, std::string source) {
  return judged_by(
      "trend.share_of_variance", shortest_decimal(share.value) + " +- " + shortest_decimal(share.half_width),
      [share](const model_view& v) {
        const int n = v.facts.n, d = v.facts.d;
        std::vector<double> yj, rest;
        std::vector<double> row(static_cast<std::size_t>(d));
        for (int i = 0; i < n; ++i) {
          double trend = v.data.beta[0];
          for (int k = 0; k < d; ++k) {
            // The table holds whole columns, so one point is gathered with a stride of n into the
            // contiguous row that evaluate receives.
            row[static_cast<std::size_t>(k)] = v.data.s[static_cast<std::size_t>(k) * n + i];
            trend += v.data.beta[k + 1] * row[static_cast<std::size_t>(k)];
          }
          const double out = v.evaluate(v.data, row.data());
          // With log output the trend lives on the log scale, so the output is taken back there
          // before the trend is subtracted.
          const double y = v.data.uselog ? std::log(out - v.data.offset) : out;
          yj.push_back(y);
          rest.push_back(y - trend);
        }
        // Divides by the number of points, not by one less; the divisor cancels in the ratio
        // below. Sums are kept in long double to limit rounding.
        const auto variance = [](const std::vector<double>& x) {
          long double mean = 0, sq = 0;
          for (double e : x) mean += e;
          mean /= static_cast<long double>(x.size());
          for (double e : x) sq += (e - mean) * (e - mean);
          return static_cast<double>(sq / static_cast<long double>(x.size()));
        };
        // If yj has variance 4 and the remainder 1, the share is 0.75. A trend that fits worse
        // than a constant gives a negative share. The constant term has no effect apart from
        // rounding, since a shift leaves a variance unchanged.
        const double got = 1.0 - variance(rest) / variance(yj);
        return judged{std::fabs(got - share.value) <= share.half_width, "share " + shortest_decimal(got)};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
