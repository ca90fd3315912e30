#include "datagen/properties/theta_band_statements.h"

#include <set>

#include "datagen/properties/judged_statement.h"

namespace quivane::datagen {

std::shared_ptr<const model_statement> theta_band_count(int first, int last, double low, double high, int count,
                                                        strength tag, std::string source) {
  const std::string run = std::to_string(first) + "_" + std::to_string(last);
  return judged_by("theta.band_" + run + "_" + shortest_decimal(low) + "_" + shortest_decimal(high),
                   std::to_string(count) + " of inputs " + run + " in (" + shortest_decimal(low) + ", " +
                       shortest_decimal(high) + "]",
                   [=](const model_view& v) {
                     int in = 0;
                     for (int k = first; k <= last; ++k) {
                       const double t = v.data.theta[k - 1];
                       in += t > low && t <= high;
                     }
                     return judged{in == count, std::to_string(in) + " in the band (want " + std::to_string(count) + ")"};
                   },
                   tag, std::move(source));
}

std::shared_ptr<const model_statement> theta_design_fixed_apart(int first_fixed, strength tag, std::string source) {
  return judged_by("theta.design_fixed_apart", "from input " + std::to_string(first_fixed),
                   [=](const model_view& v) {
                     const std::set<double> design(v.data.theta, v.data.theta + first_fixed - 1);
                     int shared = 0;
                     for (int k = first_fixed; k <= v.facts.d; ++k) shared += design.count(v.data.theta[k - 1]) > 0;
                     return judged{shared == 0, std::to_string(shared) + " fixed inputs share a design input's weight"};
                   },
                   tag, std::move(source));
}

}  // namespace quivane::datagen
