/*
 * Turns a stated sum of the weights of one sign into a linear condition, and separately nudges
 * stored weights until their exact sum meets its stated value again. The condition picks its
 * weights by their sign in P at the time of the call, so its row fits only while those signs stay.
 * The nudging works in place and leaves the given weights alone.
 */
#include "datagen/weights/signed_sum_conditions.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "datagen/emit.h"
#include "datagen/properties/signed_index_order_sums.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {

std::vector<extra_condition> signed_sum_conditions(const model_facts& f, const std::vector<quad>& p) {
  if (!f.recipe.signed_sums_exact) return {};
  std::vector<stated_signed_sum> sums = stated_signed_sums(f);
  // A sum in index order of the weights of one sign is one exactly, up to its roundings.
  for (const stated_signed_index_order_sum& s : stated_signed_index_order_sums(f)) sums.push_back({s.positive, s.value});
  if (sums.empty()) return {};
  // The index-order sums were appended last, so one of them is used only where no other signed sum
  // is stated.
  extra_condition c;
  c.row.assign(p.size(), 0.0);
  for (std::size_t i = 0; i < p.size(); ++i)
    if (sums.front().positive ? p[i] > 0 : p[i] < 0) c.row[i] = 1.0;
  c.value = sums.front().value;
  return {c};
}

bool resum_keeping(const model_facts& f, const weight_form& form,
                   const std::function<bool(const std::vector<double>&)>& keep, std::vector<double>& p,
                   std::vector<std::string>& log) {
  if (!f.recipe.resum_after_outputs || !f.pcoef.exact_sum) return true;
  const approximate want = f.pcoef.exact_sum->value;
  const double close = want.half_width / 8;
  std::set<int> given;
  for (const given_weight& g : f.given_pcoef) given.insert(g.index - 1);
  std::vector<int> order;
  for (int i = 0; i < f.n; ++i)
    if (!given.count(i)) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return std::fabs(p[a]) > std::fabs(p[b]); });
  int moves = 0;
  for (int i : order) {
    const double miss = want.value - exact_sum_of(p);
    if (std::fabs(miss) <= close) break;
    // Truncation towards zero keeps a move from overshooting: a miss of 3.7 units gives k = 3, one
    // of 20 units is cut to 8, and one of 0.6 gives 0. What remains passes on to smaller weights,
    // whose units are finer or equal.
    const long k = std::clamp(std::lround(std::trunc(miss / form.unit(p[i]))), -8L, 8L);
    if (k == 0) continue;
    const double before = p[i];
    p[i] = form.moved(p[i], k);
    if (keep && !keep(p)) {
      p[i] = before;
      continue;
    }
    moves += static_cast<int>(std::labs(k));
  }
  const double sum = exact_sum_of(p);
  log.push_back("exact sum " + shortest_decimal(sum) + " again after " + std::to_string(moves) +
                " unit moves that keep the outputs");
  return std::fabs(sum - want.value) <= close;
}

}  // namespace quivane::datagen
