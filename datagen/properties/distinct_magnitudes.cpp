/*
 * Checks that no two weights of a model share an absolute value, by collecting the magnitudes in a
 * set and comparing its size with the number of weights.
 */
#include "datagen/properties/distinct_magnitudes.h"

#include <cmath>
#include <set>

#include "datagen/base/facts_text.h"
#include "datagen/base/model_facts.h"

namespace quivane::datagen {
namespace {

class distinct_magnitudes_statement final : public model_statement {
 public:
  using model_statement::model_statement;

  std::string name() const override { return "pcoef.distinct_magnitudes"; }
  std::string text() const override { return name() + " " + tag_text(tag()) + "\n"; }
  property_result check(const model_view& v) const override {
    std::set<double> magnitudes;
    for (int i = 0; i < v.facts.n; ++i) magnitudes.insert(std::fabs(v.data.pcoef[i]));
    // Counts the surplus weights, not the pairs: 2, -2, 2, 3 leaves two magnitudes in the set, so
    // 2 are reported as repeated.
    const int repeated = v.facts.n - static_cast<int>(magnitudes.size());
    return quivane::datagen::check(v.facts.name + "." + name(), tag(), repeated == 0,
                                   std::to_string(repeated) + " magnitudes repeated");
  }
};

}  // namespace

std::shared_ptr<const model_statement> weights_distinct_in_magnitude(strength tag, std::string source) {
  return std::make_shared<distinct_magnitudes_statement>(tag, std::move(source));
}

}  // namespace quivane::datagen
