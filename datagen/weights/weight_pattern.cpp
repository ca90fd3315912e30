/*
 * Turns stated counts of signs and magnitude bands into one interval per weight. Windows start
 * from the general bounds and are narrowed by blocks; bands then choose magnitudes, signs choose a
 * side of zero, and the last loop joins the two. The order matters, because a band looks at what
 * the block windows allow and a sign at what the band demands. Any count that cannot be met, or
 * any free window left empty, gives no result.
 */
#include "datagen/weights/weight_pattern.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quivane::datagen {
namespace {

// The free points (0-based) in decreasing order of |P|.
std::vector<int> by_magnitude(const std::vector<quad>& p, const std::vector<bool>& given) {
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(p.size()); ++i)
    if (!given[static_cast<std::size_t>(i)]) order.push_back(i);
  // The stable sort keeps equal magnitudes in index order, so ties are settled the same way on
  // each run.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return quad_abs(p[static_cast<std::size_t>(a)]) > quad_abs(p[static_cast<std::size_t>(b)]);
  });
  return order;
}

}  // namespace

std::optional<weight_windows> weight_pattern(const model_facts& f, const convex_bounds& b, const std::vector<quad>& p,
                                             double margin) {
  const std::size_t n = p.size();
  weight_windows w{std::vector<double>(n, b.weight_low), std::vector<double>(n, b.weight_high)};
  std::vector<bool> given(n, false);
  std::vector<double> given_value(n, 0.0);
  for (const given_weight& g : f.given_pcoef) {
    const std::size_t i = static_cast<std::size_t>(g.index - 1);
    given[i] = true;
    given_value[i] = g.value;
    w.low[i] = w.high[i] = g.value;
  }
  for (const weight_block& block : b.blocks)
    for (int i = block.first - 1; i < block.last; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      if (given[k]) continue;
      // Windows are intersected, so blocks that overlap each narrow the weight further.
      w.low[k] = std::max(w.low[k], block.low);
      w.high[k] = std::min(w.high[k], block.high);
    }
  // Magnitude bands, highest first: each takes as many free weights, largest first, as its
  // count leaves once the given ones are counted; the weights no band takes stay below all.
  std::vector<magnitude_band> bands = b.bands;
  std::sort(bands.begin(), bands.end(), [](const magnitude_band& x, const magnitude_band& y) { return x.low > y.low; });
  std::vector<double> magnitude_low(n, 0.0), magnitude_high(n, HUGE_VAL);
  std::vector<bool> banded(n, false);
  const std::vector<int> order = by_magnitude(p, given);
  for (const magnitude_band& band : bands) {
    int wanted = band.count;
    // A given weight inside the half-open band uses up one place: a count of 5 with two given
    // weights inside leaves 3 to fill.
    for (std::size_t i = 0; i < n; ++i)
      wanted -= given[i] && std::fabs(given_value[i]) >= band.low && std::fabs(given_value[i]) < band.high;
    for (int i : order) {
      const std::size_t k = static_cast<std::size_t>(i);
      if (wanted <= 0) break;
      // The larger of -low and high is the greatest magnitude the window reaches on either side. A
      // window from -2 to 0.5 reaches 2, so it can enter a band from 1 with margin 0.1, which asks
      // for 1.1.
      if (banded[k] || std::max(-w.low[k], w.high[k]) < band.low + margin) continue;
      banded[k] = true;
      magnitude_low[k] = band.low + margin;
      magnitude_high[k] = band.high - margin;
      --wanted;
    }
    if (wanted > 0) return std::nullopt;
  }
  // After the sort the last band is the lowest. Without this cap a weight outside the bands could
  // grow into one and spoil its count.
  if (!bands.empty())
    for (std::size_t k = 0; k < n; ++k)
      if (!given[k] && !banded[k]) magnitude_high[k] = bands.back().low - margin;
  // Signs: as the shape gives them, the smallest weights of a sign in excess turned where
  // their windows allow the other sign.
  std::vector<int> sign(n, 0);
  int positive = 0, negative = 0;
  for (std::size_t k = 0; k < n; ++k) {
    if (given[k]) {
      positive += given_value[k] > 0;
      negative += given_value[k] < 0;
      continue;
    }
    sign[k] = p[k] < 0 ? -1 : 1;
  }
  for (std::size_t k = 0; k < n; ++k) {
    if (given[k]) continue;
    // A side of zero that cannot reach the required magnitude rules out its sign. In the window
    // from -2 to 0.5 with 1.1 required, 0.5 falls short, so the weight must be negative whatever
    // the sign of P.
    if (w.high[k] < magnitude_low[k]) sign[k] = -1;
    if (-w.low[k] < magnitude_low[k]) sign[k] = 1;
    positive += sign[k] > 0;
    negative += sign[k] < 0;
  }
  const auto turn = [&](int from, int wanted_from, int& count_from, int& count_to) {
    // Walking the order backwards turns the smallest weights first, which disturbs the shape
    // least. Given weights are not in the order and so keep their signs.
    for (auto it = order.rbegin(); it != order.rend() && count_from > wanted_from; ++it) {
      const std::size_t k = static_cast<std::size_t>(*it);
      if (sign[k] != from) continue;
      const bool other_allowed = from > 0 ? -w.low[k] >= magnitude_low[k] : w.high[k] >= magnitude_low[k];
      if (!other_allowed) continue;
      sign[k] = -from;
      --count_from;
      ++count_to;
    }
  };
  if (b.positive_count >= 0 && positive > b.positive_count) turn(1, b.positive_count, positive, negative);
  if (b.negative_count >= 0 && negative > b.negative_count) turn(-1, b.negative_count, negative, positive);
  // Each turn also raises the count of the other sign, so both counts are tested again once the
  // turning is done.
  if ((b.positive_count >= 0 && positive != b.positive_count) || (b.negative_count >= 0 && negative != b.negative_count))
    return std::nullopt;
  for (std::size_t k = 0; k < n; ++k) {
    if (given[k]) continue;
    // The magnitude window on the side of its sign, away from zero by the margin.
    const double low_magnitude = std::max(magnitude_low[k], margin);
    if (sign[k] > 0) {
      w.low[k] = std::max(w.low[k], low_magnitude);
      w.high[k] = std::min(w.high[k], magnitude_high[k]);
    } else {
      // For a negative weight the magnitude limits swap ends: magnitudes from 1.1 to 1.9 become
      // the window from -1.9 to -1.1.
      w.high[k] = std::min(w.high[k], -low_magnitude);
      w.low[k] = std::max(w.low[k], -magnitude_high[k]);
    }
    if (!(w.low[k] < w.high[k])) return std::nullopt;
  }
  return w;
}

}  // namespace quivane::datagen
