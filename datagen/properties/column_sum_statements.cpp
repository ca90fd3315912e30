/*
 * Measures how nearly a model's weights cancel against the columns of its sample table, and wraps
 * such measurements as statements. Two summing functions supply the figures: one free of
 * accumulated rounding, the other deliberately keeping the rounding of a plain double loop. Each
 * factory passes a name, a text and a lambda to judged_by; the lambda does its work when it is
 * given a model view, and returns a verdict with the measured figures. The ratio of a sum to the
 * magnitudes of its terms makes columns of different scale comparable.
 */
#include "datagen/properties/column_sum_statements.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "datagen/emit.h"
#include "datagen/properties/judged_statement.h"
#include "datagen/weights/extended.h"

namespace quivane::datagen {

// Splits each product into a rounded head and the remainder, then leaves the addition to
// exact_sum_of, so cancellation between large terms loses nothing before the final double. For
// weights 1e16, 1, -1e16 and a null column the sum is 1, where the index-order loop below gives 0.
column_sum_figures exact_column_sum(const double* pcoef, const double* column, int n) {
  std::vector<double> terms;
  long double magnitude = 0;
  for (int i = 0; i < n; ++i) {
    // The product of two doubles is exact in binary128 and splits exactly into two doubles.
    const quad t = static_cast<quad>(pcoef[i]) * (column ? column[i] : 1.0);
    const double hi = static_cast<double>(t);
    terms.push_back(hi);
    // The remainder is taken in binary128, since t is a quad; without it the sum would be that of
    // the rounded products.
    terms.push_back(static_cast<double>(t - hi));
    // The heads are enough here, because the magnitude serves only as the scale of the ratio.
    magnitude += std::fabs(static_cast<long double>(hi));
  }
  return {exact_sum_of(terms), static_cast<double>(magnitude)};
}

// The rounding is part of the result: the accumulator has to stay a double and the rows have to
// run upwards. A wider type or another order would give a different t from the one the statement
// is about.
column_sum_figures index_order_column_sum(const double* pcoef, const double* column, int n) {
  double t = 0.0;
  long double magnitude = 0;
  for (int i = 0; i < n; ++i) {
    // The product is rounded to a double by itself before the addition; fusing the two steps could
    // change the last bits of t.
    const double term = pcoef[i] * (column ? column[i] : 1.0);
    t = t + term;
    magnitude += std::fabs(static_cast<long double>(term));
  }
  return {t, static_cast<double>(magnitude)};
}

namespace {

// Inputs count from 1 and columns lie one after another, so with n = 50 input 2 starts at element
// 50.
const double* column_of(const model_view& v, int k) { return v.data.s + static_cast<std::size_t>(k - 1) * v.facts.n; }

std::string figure(double v) { return shortest_decimal(v); }

}  // namespace

std::shared_ptr<const model_statement> index_order_sums_within(double sum_fraction, double column_fraction,
                                                               strength tag, std::string source) {
  // The lambdas in these factories capture by copy, so they do not depend on the parameters of a
  // call that has already returned.
  return judged_by(
      "pcoef.index_order_sums",
      "sum within " + figure(sum_fraction) + " columns within " + figure(column_fraction) + " of the magnitudes",
      [=](const model_view& v) {
        // The null column stands for a factor of 1 in each row, which gives the sum of the weights
        // themselves.
        const double sum_ratio = index_order_column_sum(v.data.pcoef, nullptr, v.facts.n).ratio();
        double worst = 0.0;
        int worst_k = 0;
        for (int k = 1; k <= v.facts.d; ++k) {
          const double r = index_order_column_sum(v.data.pcoef, column_of(v, k), v.facts.n).ratio();
          // The test for zero accepts the first input even when its ratio is 0, so the report
          // names a real input; later ties keep the lower number.
          if (r > worst || worst_k == 0) worst = r, worst_k = k;
        }
        return judged{sum_ratio <= sum_fraction && worst <= column_fraction,
                      "in index order: sum " + figure(sum_ratio) + " of the magnitudes (want at most " +
                          figure(sum_fraction) + "), largest column ratio " + figure(worst) + " at input " +
                          std::to_string(worst_k) + " (want at most " + figure(column_fraction) + ")"};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> column_ratios_below_except(int except, double fraction, strength tag,
                                                                  std::string source) {
  return judged_by(
      "pcoef.column_ratios_but_" + std::to_string(except),
      "exact column sums below " + figure(fraction) + " of the magnitudes",
      [=](const model_view& v) {
        double worst = 0.0;
        int worst_k = 0;
        for (int k = 1; k <= v.facts.d; ++k) {
          // The excepted input is left out of both the maximum and the reported position, so its
          // ratio cannot affect the verdict.
          if (k == except) continue;
          const double r = exact_column_sum(v.data.pcoef, column_of(v, k), v.facts.n).ratio();
          if (r > worst || worst_k == 0) worst = r, worst_k = k;
        }
        // The bound is strict here, unlike the index-order statement, which accepts a ratio equal
        // to its limit.
        return judged{worst < fraction, "largest ratio but at input " + std::to_string(except) + ": " + figure(worst) +
                                            " at input " + std::to_string(worst_k) + " (want below " +
                                            figure(fraction) + ")"};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> largest_column_ratio_at(int k, approximate value, strength tag,
                                                               std::string source) {
  return judged_by(
      "pcoef.largest_column_ratio",
      "at " + std::to_string(k) + " sum " + figure(value.value) + " +- " + figure(value.half_width),
      [=](const model_view& v) {
        double worst = 0.0;
        int worst_k = 0;
        for (int j = 1; j <= v.facts.d; ++j) {
          const double r = exact_column_sum(v.data.pcoef, column_of(v, j), v.facts.n).ratio();
          if (r > worst || worst_k == 0) worst = r, worst_k = j;
        }
        // The loop keeps only ratios, so the sum at the stated input is formed again. This happens
        // even when another input has the largest ratio, which lets the report show both; k must
        // therefore be a valid input number.
        const column_sum_figures at = exact_column_sum(v.data.pcoef, column_of(v, k), v.facts.n);
        // The sum is compared with its sign, so a sum of the right size but opposite sign fails
        // unless the half-width spans the difference.
        const bool held = worst_k == k && std::fabs(at.sum - value.value) <= value.half_width;
        return judged{held, "largest ratio " + figure(worst) + " at input " + std::to_string(worst_k) +
                                "; sum at input " + std::to_string(k) + " " + figure(at.sum) + " (stated " +
                                figure(value.value) + " at input " + std::to_string(k) + ")"};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> square_column_sum(int k, approximate value, strength tag, std::string source) {
  return judged_by(
      "pcoef.square_column_sum(" + std::to_string(k) + ")",
      figure(value.value) + " +- " + figure(value.half_width),
      [=](const model_view& v) {
        const double* column = column_of(v, k);
        // Accumulated in long double and rounded once at the end, so the value judged is the same
        // double that is printed.
        long double total = 0;
        for (int i = 0; i < v.facts.n; ++i)
          total += static_cast<long double>(v.data.pcoef[i]) * column[i] * column[i];
        const double sum = static_cast<double>(total);
        return judged{std::fabs(sum - value.value) <= value.half_width,
                      "sum of pcoef(i) s(i," + std::to_string(k) + ")^2 " + figure(sum) + " (stated " +
                          figure(value.value) + " +- " + figure(value.half_width) + ")"};
      },
      tag, std::move(source));
}

std::shared_ptr<const model_statement> misaligned_column_ratios(double every, double many_ratio, int many, strength tag,
                                                                std::string source) {
  return judged_by(
      "pcoef.misaligned_column_ratios",
      "above " + figure(every) + " everywhere, above " + figure(many_ratio) + " at more than " + std::to_string(many),
      [=](const model_view& v) {
        const int n = v.facts.n;
        // Two rearranged copies of the weights; the model's own array stays untouched.
        std::vector<double> moved(static_cast<std::size_t>(n)), reversed(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
          // The remainder wraps the last weight round to the first row: weights a, b, c, d become
          // d, a, b, c here and d, c, b, a in the reversed copy.
          moved[static_cast<std::size_t>((i + 1) % n)] = v.data.pcoef[i];
          reversed[static_cast<std::size_t>(n - 1 - i)] = v.data.pcoef[i];
        }
        bool held = true;
        std::string detail;
        // The pairs hold pointers, so the loop does not copy the weight vectors.
        for (const auto& [label, p] : {std::pair{"moved", &moved}, std::pair{"reversed", &reversed}}) {
          double lowest = HUGE_VAL;
          int above = 0;
          for (int k = 1; k <= v.facts.d; ++k) {
            const double r = exact_column_sum(p->data(), column_of(v, k), n).ratio();
            lowest = std::min(lowest, r);
            // The comparison adds 1 or 0, which makes this a count of inputs strictly above the
            // second threshold.
            above += r > many_ratio;
          }
          // Both arrangements have to pass, and both limits are strict: with many = 5, at least 6
          // inputs must exceed the higher ratio. The loop goes on after a failure so that the
          // detail covers both.
          held = held && lowest > every && above > many;
          detail += std::string(detail.empty() ? "" : "; ") + label + ": smallest ratio " + figure(lowest) + ", " +
                    std::to_string(above) + " above " + figure(many_ratio);
        }
        return judged{held, detail};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
