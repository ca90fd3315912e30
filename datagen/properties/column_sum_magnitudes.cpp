/*
 * Turns a claim about the smallest and largest column-sum magnitudes of a model into a statement
 * object that can print itself and test itself. The factory at the end is the way in, as the class
 * is hidden in the unnamed namespace. text() writes the stated figures on one line, while check()
 * recomputes the sums from the model's weights and table and reports the figures it found.
 */
#include "datagen/properties/column_sum_magnitudes.h"

#include <cmath>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"

namespace quivane::datagen {
namespace {

class column_sum_magnitudes_statement final : public model_statement {
 public:
  column_sum_magnitudes_statement(int smallest_at, approximate smallest, int largest_at, approximate largest,
                                  strength tag, std::string source)
      : model_statement(tag, std::move(source)), smallest_at_(smallest_at), largest_at_(largest_at),
        smallest_(smallest), largest_(largest) {}

  std::string name() const override { return "pcoef.column_sum_magnitudes"; }
  std::string text() const override {
    return name() + " " + std::to_string(smallest_at_) + " " + shortest_decimal(smallest_.value) + " +- " +
           shortest_decimal(smallest_.half_width) + " " + std::to_string(largest_at_) + " " +
           shortest_decimal(largest_.value) + " +- " + shortest_decimal(largest_.half_width) + " " + tag_text(tag()) +
           "\n";
  }
  property_result check(const model_view& v) const override {
    int lo_k = 0, hi_k = 0;
    // The start values lie outside the range of a finite magnitude, so input 1 sets both ends,
    // even with a sum of zero.
    long double lo = HUGE_VALL, hi = -1;
    for (int k = 1; k <= v.facts.d; ++k) {
      // The table is stored column by column and k counts from 1: with n = 100, input 3 starts at
      // element 200. The cast makes the product a size_t rather than an int.
      const double* col = v.data.s + static_cast<std::size_t>(k - 1) * v.facts.n;
      long double sum = 0;
      for (int i = 0; i < v.facts.n; ++i) sum += static_cast<long double>(v.data.pcoef[i]) * col[i];
      const long double m = std::fabs(sum);
      // Strict comparisons leave a tie with the lower input number.
      if (m < lo) lo = m, lo_k = k;
      if (m > hi) hi = m, hi_k = k;
    }
    // Both positions must match exactly; only the magnitudes have a tolerance.
    const bool held = lo_k == smallest_at_ && hi_k == largest_at_ &&
                      std::fabs(lo - smallest_.value) <= smallest_.half_width &&
                      std::fabs(hi - largest_.value) <= largest_.half_width;
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), held,
                                   "from " + shortest_decimal(static_cast<double>(lo)) + " (input " +
                                       std::to_string(lo_k) + ") to " + shortest_decimal(static_cast<double>(hi)) +
                                       " (input " + std::to_string(hi_k) + ")");
  }

 private:
  int smallest_at_, largest_at_;
  approximate smallest_, largest_;
};

}  // namespace

std::shared_ptr<const model_statement> column_sum_magnitudes(int smallest_at, approximate smallest, int largest_at,
                                                             approximate largest, strength tag, std::string source) {
  return std::make_shared<column_sum_magnitudes_statement>(smallest_at, smallest, largest_at, largest, tag,
                                                           std::move(source));
}

}  // namespace quivane::datagen
