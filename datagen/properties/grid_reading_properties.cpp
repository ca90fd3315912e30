/*
 * Counts how often two ways of rebuilding a grid value in doubles, as a multiple of the step and
 * as an offset from the column's low bound, miss the stored value. The lambda holds its own copies
 * of the arguments and reports the summed gaps to the three wanted counts, so an excess or a
 * shortfall shows up alike.
 */
#include "datagen/properties/grid_reading_properties.h"

#include <cmath>
#include <set>

#include "datagen/properties/set_measures.h"

namespace quivane::datagen {

property_ptr grid_rereadings(property_head h, std::vector<column_bounds> columns, double step, grid_rereading want) {
  std::string text = "grid rereadings step " + num(step) + " want " +
                     ints({want.levels, want.product_cells, want.offset_cells}) + " of";
  for (const auto& c : columns) text += ' ' + num(c.low);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::set<double> levels;
    long product = 0, offset = 0;
    for (std::size_t j = 0; j < columns.size(); ++j)
      for (int i = 1; i <= t.self.points; ++i) {
        const double v = t.self.at(i, static_cast<int>(j) + 1);
        const double n = std::nearbyint(v / step);
        // With step 0.1, v = 0.3 gives n = 3, but 3 * 0.1 is 0.30000000000000004, so the cell
        // counts.
        if (n * step != v) {
          ++product;
          levels.insert(v);
        }
        const double low = columns[j].low;
        const double m = std::nearbyint((v - low) / step);
        offset += low + step * m != v;
      }
    const long got_levels = static_cast<long>(levels.size());
    return measured{gap(got_levels, want.levels) + gap(product, want.product_cells) + gap(offset, want.offset_cells),
                    "n*step misses " + std::to_string(product) + " cells at " + std::to_string(got_levels) +
                        " values, low+step*m misses " + std::to_string(offset) + " cells"};
  });
}

}  // namespace quivane::datagen
