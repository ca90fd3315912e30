/*
 * Sorts the free weights by magnitude and deals them to the bands in that order, rewriting in
 * place those that miss their band. Given weights stay as they are but use up room; free weights
 * left when the room runs out are not dealt.
 */
#include "datagen/weights/magnitude_bands.h"

#include <algorithm>
#include <cmath>

namespace quivane::datagen {
namespace {

// A magnitude inside [LO, HI) at fraction T of the band: evenly in the logarithm where
// both ends are positive and finite.
double inside(double lo, double hi, double t) {
  if (lo <= 0) return hi * (0.2 + 0.7 * t);
  if (!std::isfinite(hi)) return lo * (1.1 + 0.4 * t);
  // For [1, 100) and t = 0.5 the exponent is 0.5, which gives 10; the margins keep results off
  // both edges.
  return lo * std::pow(hi / lo, 0.05 + 0.9 * t);
}

}  // namespace

void spread_over_bands(const model_facts& f, std::vector<quad>& p, const std::set<int>& given, double low,
                       double high) {
  const std::vector<double>& edges = f.recipe.band_edges;
  if (edges.empty()) return;
  const int bands = static_cast<int>(edges.size()) + 1;
  // A magnitude equal to an edge counts in the band above it, matching the half-open test m >= lo
  // && m < hi below.
  const auto band_of = [&](double m) { return static_cast<int>(std::upper_bound(edges.begin(), edges.end(), m) - edges.begin()); };
  std::vector<int> room(f.recipe.band_counts.begin(), f.recipe.band_counts.end());
  std::vector<int> free;
  for (int i = 0; i < static_cast<int>(p.size()); ++i) {
    if (given.count(i))
      --room[static_cast<std::size_t>(band_of(static_cast<double>(quad_abs(p[i]))))];
    else
      free.push_back(i);
  }
  // Weights held at a bound share one value: spread them below it.
  int held = 0;
  // The first held weight shrinks by 0.2%, the second by 0.4%, so the sort sees distinct
  // magnitudes.
  for (int i : free)
    if (p[i] == low || p[i] == high) p[i] *= 1 - 0.002 * ++held;
  std::stable_sort(free.begin(), free.end(), [&](int a, int b) { return quad_abs(p[a]) < quad_abs(p[b]); });
  std::size_t next = 0;
  for (int b = 0; b < bands; ++b) {
    const int count = std::max(0, room[static_cast<std::size_t>(b)]);
    const double lo = b == 0 ? 0.0 : edges[static_cast<std::size_t>(b - 1)];
    const double hi = b + 1 == bands ? HUGE_VAL : edges[static_cast<std::size_t>(b)];
    for (int r = 0; r < count && next < free.size(); ++r, ++next) {
      const int i = free[next];
      const double m = static_cast<double>(quad_abs(p[i]));
      if (m >= lo && m < hi) continue;
      const double cap = p[i] < 0 ? -low : high;
      // Two weights in a band take t = 0.25 and 0.75, which keeps their order. The cap follows the
      // weight's sign and wins over the band where the bound is tighter.
      const double moved = std::min(inside(lo, hi, (r + 0.5) / count), 0.98 * cap);
      p[i] = p[i] < 0 ? -moved : moved;
    }
  }
}

}  // namespace quivane::datagen
