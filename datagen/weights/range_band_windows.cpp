#include "datagen/weights/range_band_windows.h"

#include <algorithm>
#include <cmath>

namespace quivane::datagen {

range_box band_window_box(range_box b, const std::vector<double>& edges, double least, const std::vector<quad>& p) {
  for (std::size_t i = 0; i < b.weight_low.size(); ++i) {
    if (b.weight_low[i] == b.weight_high[i]) continue;
    const double magnitude = std::fabs(static_cast<double>(p[i]));
    const std::size_t band = static_cast<std::size_t>(
        std::count_if(edges.begin(), edges.end(), [magnitude](double e) { return magnitude > e; }));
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
    if (low <= high) {
      b.weight_low[i] = low;
      b.weight_high[i] = high;
    }
  }
  return b;
}

}  // namespace quivane::datagen
