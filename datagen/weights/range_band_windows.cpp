/*
 * Translates bands of magnitude into a window for each free weight. The two box functions differ
 * only in how they pick a band: one reads it from the weight's own magnitude, the other hands
 * bands out by rank so that a group fills its counts. Both then narrow the box in the same helper,
 * with signs taken from the given point. The mean rows rely on those signs as well, to write a sum
 * of magnitudes as a linear condition.
 */
#include "datagen/weights/range_band_windows.h"

#include <algorithm>
#include <cmath>

namespace quivane::datagen {
namespace {

bool is_free(const range_box& b, std::size_t i) { return b.weight_low[i] != b.weight_high[i]; }

// A magnitude equal to an edge belongs to the band below it: with edges 0.1 and 1, 0.1 gives band
// 0, 0.5 band 1 and 3 band 2.
std::size_t band_of(const std::vector<double>& edges, double magnitude) {
  return static_cast<std::size_t>(
      std::count_if(edges.begin(), edges.end(), [magnitude](double e) { return magnitude > e; }));
}

// B with each free weight narrowed to its band of BANDS on the side of zero P gives.
range_box box_of_bands(range_box b, const std::vector<double>& edges, double least, const std::vector<std::size_t>& bands,
                       const std::vector<quad>& p) {
  for (std::size_t i = 0; i < b.weight_low.size(); ++i) {
    if (!is_free(b, i)) continue;
    const std::size_t band = bands[i];
    // The edges must ascend, as band k lies between edges k - 1 and k. Band 0 starts at least
    // instead of zero, which keeps the weight's sign definite.
    const double inner = band == 0 ? least : edges[band - 1] * (1 + range_band_margin);
    const double outer = band == edges.size() ? HUGE_VAL : edges[band] * (1 - range_band_margin);
    const bool positive = p[i] > 0;
    double low = positive ? std::max(b.weight_low[i], inner) : std::max(b.weight_low[i], -outer);
    double high = positive ? std::min(b.weight_high[i], outer) : std::min(b.weight_high[i], -inner);
    if (low > high) {
      // No room in the band: the side of zero alone.
      low = positive ? std::max(b.weight_low[i], least) : b.weight_low[i];
      high = positive ? b.weight_high[i] : std::min(b.weight_high[i], -least);
    }
    // If even that side of zero leaves no room, the weight keeps its incoming window.
    if (low <= high) {
      b.weight_low[i] = low;
      b.weight_high[i] = high;
    }
  }
  return b;
}

std::vector<std::size_t> bands_by_magnitude(const std::vector<double>& edges, const std::vector<quad>& p) {
  std::vector<std::size_t> bands(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) bands[i] = band_of(edges, std::fabs(static_cast<double>(p[i])));
  return bands;
}

}  // namespace

range_box band_window_box(range_box b, const std::vector<double>& edges, double least, const std::vector<quad>& p) {
  return box_of_bands(std::move(b), edges, least, bands_by_magnitude(edges, p), p);
}

range_box grouped_band_window_box(range_box b, const std::vector<double>& edges, double least,
                                  const std::vector<range_band_group>& groups, const std::vector<quad>& p) {
  // Weights in no group, or left over once a group's counts are used up, keep the band of their
  // own magnitude.
  std::vector<std::size_t> bands = bands_by_magnitude(edges, p);
  for (const range_band_group& g : groups) {
    std::vector<std::size_t> free;
    for (int point : g.points)
      if (is_free(b, static_cast<std::size_t>(point - 1))) free.push_back(static_cast<std::size_t>(point - 1));
    // Stable, so equal magnitudes keep the group's point order and the ranking is repeatable.
    std::stable_sort(free.begin(), free.end(), [&](std::size_t x, std::size_t y) { return quad_abs(p[x]) > quad_abs(p[y]); });
    std::size_t next = 0;
    // The highest band is filled first: counts 2, 1 with magnitudes 0.5, 0.9, 0.2 put 0.9 in band
    // 1 and the others in band 0.
    for (std::size_t band = g.counts.size(); band-- > 0;)
      for (int c = 0; c < g.counts[band] && next < free.size(); ++c) bands[free[next++]] = band;
  }
  return box_of_bands(std::move(b), edges, least, bands, p);
}

std::vector<extra_condition> mean_magnitude_rows(const std::vector<range_mean_magnitude>& means,
                                                const std::vector<quad>& p) {
  std::vector<extra_condition> rows;
  for (const range_mean_magnitude& m : means) {
    // The mean becomes a sum: 0.5 over points 3 to 6 asks for 0.5 * 4 = 2.
    extra_condition r{std::vector<double>(p.size(), 0.0), m.mean * (m.last - m.first + 1)};
    // A signed weight equals its magnitude only while it stays on p's side of zero, so the row
    // must be used with windows that hold those signs.
    for (int i = m.first; i <= m.last; ++i) r.row[static_cast<std::size_t>(i - 1)] = p[i - 1] > 0 ? 1.0 : -1.0;
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace quivane::datagen
