/*
 * Alternates between ranking the weights into bands and solving linear programs until the point
 * found agrees with its own ranking. Signs and group ceilings are fixed once from the starting
 * point; each round then ranks the last point, and the point it finds feeds the next ranking.
 */
#include "datagen/weights/range_band_program.h"

#include <algorithm>
#include <cmath>

#include "datagen/weights/range_band_windows.h"
#include "datagen/weights/range_lp.h"

namespace quivane::datagen {
namespace {

// Distances outside the bands below this are the simplex's own.
constexpr double inside_bands = 1e-9;

}  // namespace

range_box group_cap_box(range_box b, const std::vector<double>& edges, double least,
                        const std::vector<range_band_group>& groups, const std::vector<quad>& p) {
  for (const range_band_group& g : groups) {
    std::size_t top = 0;
    for (std::size_t band = 0; band < g.counts.size(); ++band)
      if (g.counts[band] > 0) top = band;
    // With edges 0.1 and 1, counts 3, 2, 0 give top = 1 and a cap just below 1; a count in the
    // third band gives top = 2, past the last edge, so no cap.
    const double cap = top >= edges.size() ? HUGE_VAL : edges[top] * (1 - range_band_margin);
    for (int point : g.points) {
      const std::size_t i = static_cast<std::size_t>(point - 1);
      // Equal bounds mark a weight that is not free, and it keeps its value.
      if (b.weight_low[i] == b.weight_high[i]) continue;
      const bool positive = p[i] > 0;
      const double low = positive ? std::max(b.weight_low[i], least) : std::max(b.weight_low[i], -cap);
      const double high = positive ? std::min(b.weight_high[i], cap) : std::min(b.weight_high[i], -least);
      // When the window and the capped range do not meet, the window stays as it was, so the box
      // never becomes empty here.
      if (low > high) continue;
      b.weight_low[i] = low;
      b.weight_high[i] = high;
    }
  }
  return b;
}

std::optional<band_program_result> grouped_band_program(const pcoef_system& sys, const range_box& box,
                                                        const std::vector<double>& edges, double least,
                                                        const std::vector<range_band_group>& groups,
                                                        const std::vector<extra_condition>& rows,
                                                        const std::vector<quad>& p, int rounds, double margin,
                                                        double margin_cap) {
  const range_box capped = group_cap_box(box, edges, least, groups, p);
  std::vector<quad> last = p;
  for (int round = 1; round <= rounds; ++round) {
    // The signs stay those of P: the capped box holds every grouped weight to them.
    range_box bands = grouped_band_window_box(capped, edges, least, groups, last);
    // The bands are only a target in this program, while the capped box is binding; finding no
    // point therefore ends the search, since another ranking would not widen that box.
    const std::optional<range_lp_point> near = range_lp(sys, capped, rows, margin, &bands);
    if (!near) return std::nullopt;
    last = near->pcoef;
    if (near->outside > inside_bands) continue;
    // Now the bands themselves are the windows, so the returned point keeps its margin from the
    // band limits too.
    const std::optional<range_lp_point> inside = range_lp(sys, bands, rows, margin_cap);
    if (!inside) return std::nullopt;
    return band_program_result{std::move(bands), inside->pcoef, inside->margin, round};
  }
  return std::nullopt;
}

}  // namespace quivane::datagen
