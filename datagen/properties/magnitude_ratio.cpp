/*
 * Compares the average size of the weights in two blocks of points and judges the ratio against a
 * stated value. Each check averages the later and the earlier block through one helper, divides
 * the first by the second, and reports both means beside the ratio.
 */
#include "datagen/properties/magnitude_ratio.h"

#include <cmath>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"
#include "datagen/base/model_facts.h"

namespace quivane::datagen {
namespace {

std::string block_text(point_block b) { return std::to_string(b.first) + ".." + std::to_string(b.last); }

class magnitude_ratio final : public model_statement {
 public:
  magnitude_ratio(point_block later, point_block earlier, double value, double tolerance, strength tag,
                  std::string source)
      : model_statement(tag, std::move(source)), later_(later), earlier_(earlier), value_(value), tolerance_(tolerance) {}

  std::string name() const override { return "pcoef.mean_magnitude_ratio"; }
  std::string text() const override {
    return name() + " " + block_text(later_) + " over " + block_text(earlier_) + " " + shortest_decimal(value_) +
           " +- " + shortest_decimal(tolerance_) + " " + tag_text(tag()) + "\n";
  }
  property_result check(const model_view& v) const override {
    const double later = mean_magnitude(v, later_), earlier = mean_magnitude(v, earlier_);
    // If the earlier block is all zeros, the ratio is infinite or NaN and the comparison with a
    // finite tolerance fails.
    const double ratio = later / earlier;
    // The qualified name is needed: inside the class, plain check would find this member function
    // and not the one in the namespace.
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), std::fabs(ratio - value_) <= tolerance_,
                                   "mean |pcoef| " + shortest_decimal(later) + " over points " + block_text(later_) +
                                       ", " + shortest_decimal(earlier) + " over " + block_text(earlier_) +
                                       ": ratio " + shortest_decimal(ratio) + " (want " + shortest_decimal(value_) +
                                       " +- " + shortest_decimal(tolerance_) + ")");
  }

 private:
  // Averages over an inclusive 1-based block, which must satisfy 1 <= first <= last <= N, because
  // the bounds index pcoef directly and the length is the divisor. Weights -1 and 3 in a block of
  // two give 4 / 2 = 2.
  static double mean_magnitude(const model_view& v, point_block b) {
    long double sum = 0;
    for (int i = b.first; i <= b.last; ++i) sum += std::fabs(v.data.pcoef[i - 1]);
    return static_cast<double>(sum / (b.last - b.first + 1));
  }

  point_block later_, earlier_;
  double value_, tolerance_;
};

}  // namespace

std::shared_ptr<const model_statement> mean_magnitude_ratio(point_block later, point_block earlier, double value,
                                                            double tolerance, strength tag, std::string source) {
  return std::make_shared<magnitude_ratio>(later, earlier, value, tolerance, tag, std::move(source));
}

}  // namespace quivane::datagen
