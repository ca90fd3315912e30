/*
 * Supplies what the constant-trend xrrrr models share: a row of inputs scaled from one design
 * value, reference outputs that need no weights, and a model frame; the non-finite cases start
 * from the row at design value 0.
 */
#include "datagen/facts/g63_group_facts.h"

#include <cstdio>
#include <limits>
#include <utility>

#include "datagen/base/design_ranges.h"
#include "datagen/facts/g56_group_facts.h"
#include "driver/problem_tables.h"

namespace quivane::datagen {

std::vector<double> g63_group_design_at(double x) {
  std::vector<int> map(n_rrrr);
  get_rrrr2opt(map.data());
  std::vector<double> out;
  for (int v : map) {
    // Map entries count from one; an entry of 0 would wrap to a huge index.
    const design_range& r = design_ranges()[static_cast<std::size_t>(v - 1)];
    out.push_back((r.upp - r.low) * x + r.low);
  }
  return out;
}

std::vector<reference_output> g63_group_far_and_non_finite(const std::vector<double>& fills) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<reference_output> out;
  for (double fill : fills) {
    char name[32];
    std::snprintf(name, sizeof name, "all_%g", fill);
    out.push_back({name, std::vector<double>(n_rrrr, fill), output_kind::trend_exactly, 0, 0, strength::binding});
  }
  for (const auto& [name, v] : {std::pair{"one_inf", inf}, std::pair{"one_minus_inf", -inf}, std::pair{"one_nan", nan}}) {
    // A fresh row on each pass keeps the previous special value out.
    std::vector<double> x = g63_group_design_at(0.0);
    x[0] = v;
    out.push_back({name, x, output_kind::nan, 0, 0, strength::binding});
  }
  return out;
}

model_facts g63_group_frame(const std::string& name, int uselog, double beta0, double sigmasqr, double offset,
                            std::vector<double> theta) {
  // The offset moves ahead of beta0 here. All three are doubles, so the compiler would accept a
  // wrong order.
  return xrrrr_model(name, trend_kind::constant, uselog, offset, beta0, sigmasqr, std::move(theta));
}

}  // namespace quivane::datagen
