// Outputs stated bit for bit that no free weights reach: three points on one input, the last
// weight given as -3 and the output asked at that point, so the output is the partial sum
// before it, a double of [5, 6), less 3 exactly. Those partial sums are multiples of 2^-50,
// so of the doubles of [2, 3) only every other one is an output; with the last weight free
// every double is.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "datagen/weights/exact_output_reach.h"

namespace quivane::datagen {
namespace {

model_facts three_points(double stated, bool last_given) {
  model_facts f;
  f.name = "three";
  f.d = 1;
  f.n = 3;
  f.p = 1.9;
  f.theta = {1.0};
  f.beta = {0.0, 0.0};
  if (last_given) f.given_pcoef = {{3, -3.0}};
  f.references = {{"at_point_3", {10.0}, output_kind::exact, stated, 0, strength::binding},
                  {"far", {1e6}, output_kind::trend_exactly, 0, 0, strength::binding}};
  return f;
}

TEST(ExactOutputReach, AnOutputBetweenTheReachableDoublesIsNamedWithItsNeighbours) {
  const std::vector<double> s = {0.0, 5.0, 10.0};
  const double u = std::ldexp(1.0, -51);  // the spacing of the doubles of [2, 4)
  struct reach_case {
    const char* name;
    double stated;
    bool last_given;
    bool reached;
  };
  for (const reach_case& c : {reach_case{"even multiple", 2.5 + 2 * u, true, true},
                              reach_case{"odd multiple", 2.5 + u, true, false},
                              reach_case{"odd multiple, last weight free", 2.5 + u, false, true}}) {
    const model_facts f = three_points(c.stated, c.last_given);
    const std::vector<unreachable_output> missing = unreachable_outputs(f, s);
    ASSERT_EQ(missing.size(), c.reached ? 0u : 1u) << c.name;
    if (c.reached) {
      EXPECT_NO_THROW(require_reachable_outputs(f, s)) << c.name;
      continue;
    }
    EXPECT_EQ(missing[0].name, "at_point_3");
    EXPECT_EQ(missing[0].below, 2.5);
    EXPECT_EQ(missing[0].above, 2.5 + 2 * u);
    EXPECT_THROW(require_reachable_outputs(f, s), std::runtime_error);
  }
}

}  // namespace
}  // namespace quivane::datagen
