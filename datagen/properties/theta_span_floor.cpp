/*
 * Checks theta against a floor computed from the range of each input's own column: none may lie
 * below it, a stated number must equal it, and a stated input must have the largest scaled weight.
 * The floor function can also be called on its own. The statement's check calls it for each input
 * and scales theta by the same column range, so both tests rest on one measure of spread.
 */
#include "datagen/properties/theta_span_floor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "datagen/emit.h"
#include "datagen/base/design_ranges.h"
#include "datagen/base/facts_text.h"

namespace quivane::datagen {
namespace {

// The column's range in thousandths where every value is a whole number of them, so that
// 2.5 - 0.7 is 1.8 and not the double difference; the double difference otherwise.
double column_range(const double* s, int n, int k) {
  const double* col = s + static_cast<std::size_t>(k - 1) * n;
  const auto [lo, hi] = std::minmax_element(col, col + n);
  int lo_m = 0, hi_m = 0;
  // Both ends must convert. The subtraction is then done on integers and only the division rounds:
  // 1200 - 300 thousandths gives the double nearest 0.9.
  if (whole_milli(*lo, lo_m) && whole_milli(*hi, hi_m)) return (hi_m - lo_m) / 1000.0;
  return *hi - *lo;
}

class span_floor_statement final : public model_statement {
 public:
  span_floor_statement(int at_floor, int largest, approximate scaled, strength tag, std::string source)
      : model_statement(tag, std::move(source)), at_floor_(at_floor), largest_(largest), scaled_(scaled) {}

  std::string name() const override { return "theta.span_floor"; }
  std::string text() const override {
    return name() + " " + std::to_string(at_floor_) + " at the floor, largest scaled " + std::to_string(largest_) +
           " about " + shortest_decimal(scaled_.value) + " +- " + shortest_decimal(scaled_.half_width) + " " +
           tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    int below = 0, at = 0, top = 0;
    double top_scaled = -1.0;
    for (int k = 1; k <= v.facts.d; ++k) {
      const double theta = v.data.theta[k - 1];
      const double floor = span_floor(v.data.s, v.facts.n, k, v.data.p);
      below += theta < floor;
      // Exact equality works because the floor is the double read back from a 15-digit decimal; a
      // theta read from the same decimal is the same double.
      at += theta == floor;
      const double scaled = theta * std::pow(column_range(v.data.s, v.facts.n, k), v.data.p);
      // The strict comparison keeps the lowest input among equals, and the start at -1 lets a
      // scaled weight of 0 be recorded.
      if (scaled > top_scaled) {
        top_scaled = scaled;
        top = k;
      }
    }
    const bool held = below == 0 && at == at_floor_ && top == largest_ &&
                      std::fabs(top_scaled - scaled_.value) <= scaled_.half_width;
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), held,
                                   std::to_string(below) + " below the floor, " + std::to_string(at) +
                                       " at it (want " + std::to_string(at_floor_) + "); largest scaled theta(" +
                                       std::to_string(top) + ") " + shortest_decimal(top_scaled));
  }

 private:
  int at_floor_, largest_;
  approximate scaled_;
};

}  // namespace

double span_floor(const double* s, int n, int k, double p) {
  char text[40];
  // One digit before the point and 14 after make 15 significant digits: a range of 2 with p = 2
  // gives 2.50000000000000e-04.
  std::snprintf(text, sizeof text, "%.14e", 0.001 / std::pow(column_range(s, n, k), p));
  return std::strtod(text, nullptr);
}

std::shared_ptr<const model_statement> theta_at_least_span_floor(int at_floor, int largest, approximate scaled,
                                                                 strength tag, std::string source) {
  return std::make_shared<span_floor_statement>(at_floor, largest, scaled, tag, std::move(source));
}

}  // namespace quivane::datagen
