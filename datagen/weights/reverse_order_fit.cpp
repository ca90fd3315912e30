/*
 * Nudges free weights in place until the gap between the model's output and reverse_order_output
 * at one sample point comes close enough to the stated figure. Pairs are tried one after another
 * against the running miss, and a refused pair is restored before the next. Kept moves stay in p
 * even when the result is false.
 */
#include "datagen/weights/reverse_order_fit.h"

#include <cmath>
#include <set>

#include "datagen/emit.h"
#include "datagen/properties/reverse_order_difference.h"
#include "datagen/weights/extended.h"

namespace quivane::datagen {
namespace {

// Bounds the work, since every trial evaluates the output in both orders.
constexpr int most_trials = 400;

}  // namespace

bool fit_reverse_order(const model_facts& f, const std::vector<double>& s, const output_at& at,
                       const weight_form& form, std::vector<double>& p, std::vector<std::string>& log) {
  const std::optional<stated_reverse_order> want = stated_reverse_order_of(f);
  if (!want) return true;
  // The point is 1-based and s runs column by column: for point 3 and n = 10, coordinate k sits at
  // 2 + 10k.
  std::vector<double> xin(static_cast<std::size_t>(f.d));
  for (int k = 0; k < f.d; ++k) xin[k] = s[(want->point - 1) + static_cast<std::size_t>(k) * f.n];
  const auto miss = [&](const std::vector<double>& q) {
    const surrogate_parameters d{f.nused, f.uselog, f.p, s.data(), f.theta.data(), f.evp, f.beta.data(),
                                 f.sigmasqr, q.data(), f.offset, nullptr};
    const double apart = std::fabs(reverse_order_output(f, d, xin.data()) - at(q, xin.data()));
    return std::fabs(apart - want->difference.value);
  };
  std::set<int> given;
  for (const given_weight& g : f.given_pcoef) given.insert(g.index - 1);
  // Pairs of free weights from 1 up to 10 in magnitude, whose units are alike.
  std::vector<int> pool;
  for (int i = 0; i < f.n; ++i)
    if (!given.count(i) && std::fabs(p[static_cast<std::size_t>(i)]) >= 1.0 && std::fabs(p[static_cast<std::size_t>(i)]) < 10.0)
      pool.push_back(i);
  // A decimal form's unit moves are not exact in binary: the stated exact sum must stay.
  const auto sum_kept = [&](const std::vector<double>& q) {
    if (!f.pcoef.exact_sum) return true;
    const approximate a = f.pcoef.exact_sum->value;
    return std::fabs(exact_sum_of(q) - a.value) <= a.half_width / 2;
  };
  double left = miss(p);
  int trials = 0, kept = 0;
  // Each weight joins at most one pair and an odd last one is left out: a pool of 7 gives the
  // pairs (0,1), (2,3) and (4,5).
  for (std::size_t a = 0; a + 1 < pool.size() && left > want->difference.half_width && trials < most_trials;
       a += 2, ++trials) {
    const std::size_t i = static_cast<std::size_t>(pool[a]), j = static_cast<std::size_t>(pool[a + 1]);
    const double pi = p[i], pj = p[j];
    p[i] = form.moved(pi, 1);
    p[j] = form.moved(pj, -1);
    const double now = miss(p);
    // The strict test makes the miss fall with every kept pair. Units are compared at the old
    // values, because one unit up and one down cancel only when the units are equal.
    if (now < left && form.unit(pi) == form.unit(pj) && sum_kept(p)) {
      left = now;
      ++kept;
      continue;
    }
    p[i] = pi;
    p[j] = pj;
  }
  log.push_back("reverse-order difference redrawn by " + std::to_string(kept) + " pairs of unit moves in " +
                std::to_string(trials) + " trials: " + shortest_decimal(left) + " from the stated figure");
  return left <= want->difference.half_width;
}

}  // namespace quivane::datagen
