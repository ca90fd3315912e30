/*
 * Tabulates cell values stated of two selections as (position, input, value) triples, gathered
 * into named groups with a source and a strength. Each table is built by feeding rows and single
 * cells to a small collector and closing one group before the next begins. Positions and inputs
 * count from 1. Both tables are built at the first lookup, and later lookups read the same static
 * lists.
 */
#include "datagen/facts/selection_cells.h"

#include "datagen/base/design_ranges.h"
#include "datagen/facts/g10_set_structure.h"

namespace quivane::datagen {
namespace {

// Collects cells until close() turns them into one group, so a cell has to be added before the
// close() that names its group.
class groups {
 public:
  // Pairs ks[j] with vs[j]: inputs {87, 96} with {1.45, 0.75} give two cells. The loop runs over
  // ks alone, so vs must be at least as long, and surplus values are dropped.
  void row(int i, const std::vector<int>& ks, const std::vector<double>& vs) {
    for (std::size_t j = 0; j < ks.size(); ++j) cells_.push_back({i, ks[j], vs[j]});
  }
  void cell(int i, int k, double v) { cells_.push_back({i, k, v}); }
  // Copies the pending cells into a new group, then empties them; without the clear the next group
  // would repeat them under its own name and source.
  void close(const std::string& name, const std::string& source, strength tag = strength::binding) {
    out_.push_back({name, source, cells_, tag});
    cells_.clear();
  }
  // Cells added after the last close() are not in the result.
  std::vector<stated_cell_group> done() { return out_; }

 private:
  std::vector<cell_value> cells_;
  std::vector<stated_cell_group> out_;
};

// The nine off-grid points of the 514, by position.
const std::vector<int> fine = {4, 9, 11, 13, 17, 21, 27, 48, 204};

// A cell may stand in several groups, as point 2 with input 1 at 0.7 does, since each group
// becomes a fact of its own. Binding groups have to agree on it, so a value must be changed in all
// of them together.
std::vector<stated_cell_group> g22_groups() {
  const std::string by26 = "g26 sample points", by27 = "g27 sample points", by28 = "g28 sample points",
                    by31 = "g31 sample points", by34 = "g34 sample points", models = "models of the 514 points";
  groups g;
  // The corner: points 1 to 6, 513 and 514 in inputs 1 to 6, 46, 61 and 124.
  const std::vector<int> corner = {1, 2, 3, 4, 5, 6, 46, 61, 124};
  g.row(1, corner, {2.0, 1.6, 1.9, 2.05, 1.6, 1.95, 2.1, 0.9, 1.95});
  g.row(2, corner, {0.7, 1.25, 0.7, 0.7, 0.85, 1.15, 0.7, 0.75, 2.35});
  g.row(3, corner, {1.5, 0.9, 1.55, 1.15, 0.7, 1.0, 1.4, 1.05, 1.9});
  g.row(4, corner, {0.857, 0.726, 0.726, 0.913, 0.783, 0.805, 1.509, 1.575, 2.106});
  g.row(5, corner, {1.85, 0.75, 1.15, 1.1, 0.7, 1.6, 1.6, 1.3, 2.25});
  g.row(6, corner, {1.0, 0.9, 1.25, 0.75, 0.75, 1.55, 1.05, 1.85, 2.2});
  g.row(513, corner, {0.7, 0.75, 0.85, 0.7, 0.7, 0.85, 0.7, 1.5, 2.1});
  g.row(514, corner, {0.7, 0.75, 0.85, 0.7, 0.7, 0.85, 0.95, 1.5, 2.1});
  g.close("corner_cells", by26);
  // The first ten inputs of point 2 and of the off-grid points.
  const std::vector<int> first_ten = range(1, 10);
  g.row(2, first_ten, {0.7, 1.25, 0.7, 0.7, 0.85, 1.15, 1.25, 0.7, 1.85, 2.15});
  g.row(9, first_ten, {0.893, 0.7, 0.7, 0.947, 0.793, 0.76, 1.174, 1.731, 2.081, 2.149});
  g.row(11, first_ten, {0.789, 0.707, 0.708, 0.827, 0.797, 0.784, 0.985, 1.525, 1.84, 2.054});
  g.row(13, first_ten, {0.876, 0.7, 0.701, 1.023, 0.8, 0.742, 1.185, 1.871, 2.153, 2.233});
  g.row(17, first_ten, {0.817, 0.713, 0.713, 0.864, 0.79, 0.782, 1.021, 1.568, 1.893, 2.085});
  g.row(21, first_ten, {0.805, 0.7, 0.701, 0.848, 0.79, 0.787, 1.008, 1.539, 1.858, 2.06});
  g.row(27, first_ten, {0.891, 0.7, 0.7, 0.88, 0.798, 0.776, 1.128, 1.601, 1.925, 2.069});
  g.row(48, first_ten, {0.797, 0.7, 0.701, 0.835, 0.805, 0.792, 0.994, 1.51, 1.823, 2.035});
  g.row(204, first_ten, {0.833, 0.7, 0.7, 0.848, 0.805, 0.797, 1.041, 1.539, 1.859, 2.047});
  g.close("first_ten_cells", by27);
  // Inputs 1 to 10 and 118 to 124 of points 2, 281 and 313, with point 313's two values off
  // the 0.1 grid.
  const std::vector<int> telling = joined(first_ten, range(118, 124));
  g.row(2, telling, {0.7, 1.25, 0.7, 0.7, 0.85, 1.15, 1.25, 0.7, 1.85, 2.15, 2.5, 3.55, 3.55, 2.5, 2.0, 1.5, 2.35});
  g.row(281, telling, {0.7, 0.75, 0.85, 0.7, 0.7, 0.85, 1.8, 1.25, 2.15, 1.9, 3.1, 4.2, 3.8, 2.5, 1.8, 2.0, 2.1});
  g.row(313, telling, {0.8, 0.8, 0.8, 1.2, 0.8, 0.7, 1.2, 2.2, 2.2, 2.4, 4.0, 4.0, 3.5, 4.0, 1.8, 1.8, 2.2});
  g.row(313, {87, 96}, {1.45, 0.75});
  g.close("telling_cells", by28);
  // Input 1 of points 1 to 20 and of the off-grid points beyond them.
  const std::vector<double> column1 = {2.0,   0.7,  1.5,   0.857, 1.85, 1.0, 2.2,   1.05, 0.893, 2.05,
                                       0.789, 1.65, 0.876, 1.3,   0.7,  1.4, 0.817, 2.2,  1.4,   1.9};
  for (int i = 1; i <= 20; ++i) g.cell(i, 1, column1[static_cast<std::size_t>(i - 1)]);
  g.row(21, {1}, {0.805});
  g.row(27, {1}, {0.891});
  g.row(48, {1}, {0.797});
  g.row(204, {1}, {0.833});
  g.close("column1_cells", by31);
  // The off-grid points: inputs 1 and 124, their largest value (input 119), the value of
  // inputs 12, 26, 84 and 105, input 112, point 204's two inner levels.
  const std::vector<double> fine1 = {0.857, 0.893, 0.789, 0.876, 0.817, 0.805, 0.891, 0.797, 0.833};
  const std::vector<double> fine124 = {2.106, 2.032, 2.093, 2.05, 2.094, 2.089, 2.029, 2.073, 2.055};
  for (std::size_t j = 0; j < fine.size(); ++j) g.row(fine[j], {1, 124}, {fine1[j], fine124[j]});
  g.close("off_grid_ends", by34);
  const std::vector<double> fine119 = {3.926, 3.715, 3.868, 3.763, 3.875, 3.865, 3.784, 3.832, 3.803};
  // Point 21 is one thousandth short of 2.2 in input 112, which is why its upper-bound list below
  // is empty while the other eight lists contain 112.
  for (std::size_t j = 0; j < fine.size(); ++j) g.row(fine[j], {119, 112}, {fine119[j], fine[j] == 21 ? 2.199 : 2.2});
  g.row(204, {66, 116}, {1.55, 2.2});
  g.close("off_grid_cells", by28);
  const std::vector<double> fine12 = {1.509, 1.573, 1.384, 1.7, 1.424, 1.398, 1.455, 1.371, 1.398};
  for (std::size_t j = 0; j < fine.size(); ++j)
    g.row(fine[j], {12, 26, 84, 105}, {fine12[j], fine12[j], fine12[j], fine12[j]});
  g.close("off_grid_linked", by31);
  // The coordinates of the off-grid points at their bounds.
  const std::vector<std::pair<std::vector<int>, std::vector<int>>> fine_bounds = {
      {{}, {37, 100, 112, 122, 123}},
      {{2, 3, 18, 19, 20}, {112}},
      {{15, 52}, {37, 100, 112, 122, 123}},
      {{2, 18, 19, 20, 21, 96}, {112}},
      {{15}, {37, 100, 112, 122, 123}},
      {{2, 15, 18, 19, 20, 48, 73, 82, 96, 117}, {}},
      {{2, 3, 18, 19, 20, 96, 117}, {37, 112}},
      {{2, 15, 18, 19, 20, 48, 73, 82, 96, 117}, {37, 112, 122, 123}},
      {{2, 3, 15, 18, 19, 20, 48, 73, 82, 96, 117}, {37, 112, 122, 123}}};
  // The first list of a pair goes to the lower bound, the second to the upper: point 9 gets inputs
  // 2, 3, 18, 19 and 20 at low and input 112 at upp.
  for (std::size_t j = 0; j < fine.size(); ++j) {
    for (int k : fine_bounds[j].first) g.cell(fine[j], k, design_ranges()[static_cast<std::size_t>(k - 1)].low);
    for (int k : fine_bounds[j].second) g.cell(fine[j], k, design_ranges()[static_cast<std::size_t>(k - 1)].upp);
  }
  g.close("off_grid_at_bounds", by28);
  // Input 117 reaches 3.5 at point 23 alone; input 37 is 0.7 at points 95, 121, 220, 231.
  g.row(23, {117}, {3.5});
  for (int i : {95, 121, 220, 231}) g.row(i, {37}, {0.7});
  g.close("rare_bound_cells", by34);
  // The cells the models of the set give at their telling rows.
  g.row(2, range(1, 10), {0.7, 1.25, 0.7, 0.7, 0.85, 1.15, 1.25, 0.7, 1.85, 2.15});
  g.row(2, {67, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124},
        {1.9, 2.2, 2.35, 3.0, 1.85, 1.5, 2.5, 3.55, 3.55, 2.5, 2.0, 1.5, 2.35});
  g.row(3, {1, 2, 3, 10, 67, 113, 114, 116, 118, 122, 123, 124}, {1.5, 0.9, 1.55, 2.05, 1.8, 2.45, 2.65, 3.15, 4.15, 1.6, 2.0, 1.9});
  g.row(5, {1, 2, 10, 67, 113, 114, 116, 118, 122, 124}, {1.85, 0.75, 1.8, 2.25, 1.35, 2.85, 1.9, 3.05, 1.5, 2.25});
  // Reads column1 again, so these points cannot drift from the column1_cells group; point 6 takes
  // column1[5], 1.0.
  for (int i = 6; i <= 12; ++i) g.cell(i, 1, column1[static_cast<std::size_t>(i - 1)]);
  g.row(13, {1, 2, 10, 67, 113, 114, 116, 118, 122, 124},
        {0.876, 0.7, 2.233, 2.332, 2.14, 2.125, 2.554, 3.412, 1.998, 2.05});
  g.row(21, {112}, {2.199});
  g.row(23, {117}, {3.5});
  g.row(204, {1, 2, 3, 4, 5, 6, 7, 8, 122, 123, 124}, {0.833, 0.7, 0.7, 0.848, 0.805, 0.797, 1.041, 1.539, 2.0, 2.0, 2.055});
  g.row(314, {1, 2, 3, 4, 5, 6, 7, 8, 121, 122, 123, 124}, {0.95, 0.7, 0.75, 0.7, 0.8, 0.75, 1.25, 1.15, 2.6, 1.95, 1.5, 2.35});
  g.row(468, {1, 2, 3, 4, 5, 120, 121, 122, 123, 124}, {0.7, 0.7, 0.7, 0.85, 0.75, 3.6, 2.5, 1.85, 1.7, 1.5});
  for (std::size_t j = 0; j < fine.size(); ++j)
    if (fine[j] != 48) g.cell(fine[j], 12, fine12[j]);
  g.row(48, {12}, {1.371});
  // Stops at 513, as corner_cells already binds point 514 to 2.1 in input 124.
  for (int i = 504; i <= 513; ++i) g.cell(i, 124, 2.1);
  g.close("model_cells", models);
  // Input 121 is one of those scaled from point 13: 0.822 times its 3.399 is 2.794, and
  // 2.796 lies 0.0017 off the fitted factor, beyond the 0.0011 that binds.
  g.row(204, {121}, {2.796});
  // A group of its own, because the strength applies to a whole group: inside model_cells this
  // cell would bind too.
  g.close("scaled_cell(204,121)", models, strength::target);
  return g.done();
}

// Positions count in g21's own list, so values do not carry over from g22 by number: in input 12,
// position 21 holds 1.7 here but 1.398 in g22.
std::vector<stated_cell_group> g21_groups() {
  groups g;
  // Coordinate 12 of the fine points, to the thousandth.
  g.row(4, {12}, {1.509});
  g.row(8, {12}, {1.573});
  g.row(11, {12}, {1.384});
  g.row(14, {12}, {1.453});
  g.row(17, {12}, {1.424});
  g.row(21, {12}, {1.7});
  g.row(25, {12}, {1.398});
  g.row(36, {12}, {1.455});
  g.row(51, {12}, {1.371});
  g.row(193, {12}, {1.398});
  g.close("fine_coordinate(12)", "g21 sample points");
  return g.done();
}

}  // namespace

const std::vector<stated_cell_group>& selection_cell_groups(const std::string& selection) {
  // Built together at the first call, whichever selection is asked for. g22_groups() reads the
  // namespace-scope list fine, so that call must not come from a static initialiser that may run
  // before fine is set up.
  static const std::vector<stated_cell_group> none, g21 = g21_groups(), g22 = g22_groups();
  // An unknown name yields the empty list, not an error, so a misspelt selection simply states no
  // cells.
  return selection == "g22" ? g22 : selection == "g21" ? g21 : none;
}

}  // namespace quivane::datagen
