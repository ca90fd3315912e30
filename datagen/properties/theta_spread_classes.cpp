/*
 * Sorts the inputs of a model into stated classes by theta times a power of the spread, and tests
 * each input by the rule of its class. The spread is either that of the sample column or the width
 * of the design range, as the classes choose. The helpers round to 15 significant digits so that
 * theta can be compared exactly with a recomputed value. Inputs in no list must lie between the
 * ends, and their extremes are compared with the stated ones.
 */
#include "datagen/properties/theta_spread_classes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "datagen/base/design_ranges.h"
#include "datagen/properties/judged_statement.h"

namespace quivane::datagen {
namespace {

// The 15 digits and the exponent of V's 15-digit decimal.
void digits_of(double v, long long& mantissa, int& exponent) {
  char text[40];
  std::snprintf(text, sizeof text, "%.14e", v);
  // Joins the digit before the point with the 14 after it, so 0.00123 gives mantissa
  // 123000000000000 and exponent -3. V must be finite and not negative, since text[0] is taken as
  // a digit and an 'e' is expected.
  char digits[20] = {text[0]};
  std::memcpy(digits + 1, text + 2, 14);
  mantissa = std::atoll(digits);
  exponent = std::atoi(std::strchr(text, 'e') + 1);
}

bool one_unit_apart(double a, double b) {
  long long ma = 0, mb = 0;
  int ea = 0, eb = 0;
  digits_of(a, ma, ea);
  digits_of(b, mb, eb);
  // The last test requires A itself to be a 15-digit decimal; otherwise a double that merely
  // rounds to the neighbouring decimal would pass. Equal exponents are needed for the mantissas to
  // be comparable.
  return ea == eb && std::llabs(ma - mb) == 1 && to_15_digits(a) == a;
}

bool listed(const std::vector<int>& v, int k) { return std::find(v.begin(), v.end(), k) != v.end(); }


}  // namespace

std::vector<int> input_runs(const std::vector<std::pair<int, int>>& runs) {
  // The runs {1, 3} and {7, 8} give 1, 2, 3, 7, 8; a run whose last is below its first adds
  // nothing.
  std::vector<int> out;
  for (const auto& [first, last] : runs)
    for (int k = first; k <= last; ++k) out.push_back(k);
  return out;
}

double design_width(int k) {
  const design_range& r = design_ranges()[static_cast<std::size_t>(k - 1)];
  // Subtracting whole thousandths keeps the width free of the rounding error that a difference of
  // two doubles can carry.
  return milli_value(r.upp_milli - r.low_milli);
}

double to_15_digits(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.14e", v);
  return std::strtod(text, nullptr);
}

double column_spread(const double* s, int n, int k) {
  const double* col = s + static_cast<std::size_t>(k - 1) * n;
  const auto [lo, hi] = std::minmax_element(col, col + n);
  return *hi - *lo;
}

std::shared_ptr<const model_statement> theta_in_spread_classes(spread_classes c, strength tag, std::string source) {
  std::string text = list("floor", c.at_floor) + list("off by one", c.off_by_one) + list("one", c.at_one) +
                     std::to_string(c.lowest_at) + " " + shortest_decimal(c.lowest.value) + " " +
                     std::to_string(c.highest_at) + " " + shortest_decimal(c.highest.value);
  if (c.design_widths)
    text += " widths" + list("", c.above_one) + shortest_decimal(c.above_one_from) + " " +
            shortest_decimal(c.others_below);
  return judged_by(
      "theta.spread_classes", text,
      [c](const model_view& v) {
        int wrong = 0, first_wrong = 0, low_at = 0, high_at = 0;
        double low = HUGE_VAL, high = -HUGE_VAL;
        for (int k = 1; k <= v.facts.d; ++k) {
          const double theta = v.data.theta[k - 1];
          const double spread = c.design_widths ? design_width(k) : column_spread(v.data.s, v.facts.n, k);
          const double rp = std::pow(spread, v.data.p);
          const double floor = to_15_digits(0.001 / rp);
          bool ok = false;
          // The lists are searched in this order, so an input named in two of them is judged by
          // the first.
          if (listed(c.at_floor, k)) {
            ok = theta == floor;
          } else if (listed(c.off_by_one, k)) {
            ok = one_unit_apart(theta, floor);
          } else if (listed(c.at_one, k)) {
            ok = theta == to_15_digits(1.0 / rp);
          } else if (listed(c.above_one, k)) {
            ok = theta * rp > c.above_one_from;
          } else {
            const double scaled = theta * rp;
            ok = scaled > 0.001 && scaled < c.others_below;
            // Only unlisted inputs feed the extremes, and ties keep the lowest input.
            if (scaled < low) low = scaled, low_at = k;
            if (scaled > high) high = scaled, high_at = k;
          }
          // Every failure is counted, but only the first one is kept for the report.
          if (!ok && wrong++ == 0) first_wrong = k;
        }
        // With both positions 0 the extremes are still reported but cannot fail the statement.
        const bool unstated = c.lowest_at == 0 && c.highest_at == 0;
        const bool ends = unstated || (low_at == c.lowest_at && high_at == c.highest_at &&
                                       std::fabs(low - c.lowest.value) <= c.lowest.half_width &&
                                       std::fabs(high - c.highest.value) <= c.highest.half_width);
        return judged{wrong == 0 && ends, std::to_string(wrong) + " inputs out of their class (first " +
                                              std::to_string(first_wrong) + "); others from " +
                                              shortest_decimal(low) + " at " + std::to_string(low_at) + " to " +
                                              shortest_decimal(high) + " at " + std::to_string(high_at)};
      },
      tag, std::move(source));
}

}  // namespace quivane::datagen
