/*
 * Searches for small changes of the free weights after which settling the index-order sum also
 * leaves the exact sum near its stated value. Each trial is judged on a settled copy, so P itself
 * comes back moved but not settled. The exact sum must be stated, since it is read without a test.
 */
#include "datagen/weights/sum_rounding.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include "datagen/emit.h"
#include "datagen/weights/extended.h"

namespace quivane::datagen {
namespace {

constexpr int most_moves = 400;
constexpr int passes = 4;

}  // namespace

double draw_sum_rounding(const model_facts& f, const std::function<void(std::vector<double>&)>& settle,
                         const weight_form& form, std::vector<double>& p, std::vector<std::string>& log) {
  const approximate exact = f.pcoef.exact_sum->value;
  const auto miss = [&](const std::vector<double>& q) {
    std::vector<double> settled = q;
    try {
      settle(settled);
    } catch (const std::runtime_error&) {
      // A settling that fails counts as infinitely far, so such a move is never kept, while any
      // finite result improves on a failing start.
      return HUGE_VAL;
    }
    return std::fabs(exact_sum_of(settled) - exact.value);
  };
  std::set<int> given;
  for (const given_weight& g : f.given_pcoef) given.insert(g.index - 1);
  double left = miss(p);
  int moves = 0;
  for (int pass = 0; pass < passes && left > exact.half_width / 4 && moves < most_moves; ++pass)
    for (int i = 0; i < f.n && left > exact.half_width / 4 && moves < most_moves; ++i) {
      if (given.count(i) || !(std::fabs(p[static_cast<std::size_t>(i)]) < 1.0)) continue;
      const double original = p[static_cast<std::size_t>(i)];
      for (const long k : {1L, -1L}) {
        p[static_cast<std::size_t>(i)] = form.moved(original, k);
        const double now = miss(p);
        // The gain must be strict. Otherwise the weight is restored before the other direction is
        // tried, so that LEFT stays the distance of P as it stands.
        if (now < left) {
          left = now;
          ++moves;
          break;
        }
        p[static_cast<std::size_t>(i)] = original;
      }
    }
  log.push_back("rounding of the index-order sum redrawn by " + std::to_string(moves) + " unit moves: " +
                shortest_decimal(left) + " from the stated exact sum once the index-order sum is set");
  return left;
}

}  // namespace quivane::datagen
