#include "datagen/weights/calm_tail.h"

#include <set>

namespace quivane::datagen {
namespace {

// Above the smallest stated magnitudes of the models that use it, and apart from each other.
constexpr double calm_first = 3.5;
constexpr double calm_step = 0.37;

}  // namespace

model_facts with_calm_tail(const model_facts& f) {
  model_facts out = f;
  out.recipe.calm_tail = 0;
  std::set<int> given;
  for (const given_weight& g : f.given_pcoef) given.insert(g.index);
  int i = f.n;
  while (i > 0 && given.count(i)) --i;
  int held = 0;
  for (; i > 0 && held < f.recipe.calm_tail; --i) {
    if (given.count(i)) continue;
    const double magnitude = calm_first + calm_step * held;
    out.given_pcoef.push_back({i, held % 2 == 0 ? -magnitude : magnitude, false});
    out.recipe.lever_indices.push_back(i - 1);
    ++held;
  }
  return out;
}

}  // namespace quivane::datagen
