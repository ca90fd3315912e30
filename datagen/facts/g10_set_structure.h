// What is stated of the 544 points of g10 to g18 that shapes their construction: the
// rows given in full, the off-grid points, the spread and clustered parts, the stars, the
// group of 40 and its common values. The builder constructs from this, and the facts of
// the set (g10_sample_set_facts) turn the same data into checkable properties.
#pragma once

#include <string>
#include <vector>

namespace quivane::datagen {

struct g10_star {
  int centre = 0;
  std::vector<int> members;
  bool ssss_only = false;   // members differ only among the 59 inputs of ssss2opt
  int down = 0, up = 0;     // steps of 0.05 below and above the centre
  int fewest = 0, most = 0; // coordinates in which a member differs
};

struct g10_off_grid_point {
  int point = 0;
  int off = 0;          // coordinates off the 0.05 grid
  double factor = 0.0;  // of point 21 in the scaled inputs
};

// Values stated of point POINT from input FIRST on ("vxn" for n equal values); a full row
// starts at input 1 and holds 124 values. SOURCE names the statement.
struct g10_given_cells {
  int point = 0;
  int first = 1;
  std::string values;
  std::string source;
  bool down = false;  // the values run down column FIRST from point POINT on
};

// A level of an input that few points hold: exactly COUNT in the table, and no drawn
// clustered point (the holders are given cells, shared g1 points and spread points).
struct scarce_level {
  int input = 0;
  int milli = 0;
  int count = 0;
};

struct g10_structure {
  int points = 544;
  int inputs = 124;
  std::string row1, row4, row544;                     // decimals, "vxn" for n equal inputs
  std::vector<g10_off_grid_point> off_grid;           // in the order along their line
  std::vector<std::vector<int>> off_grid_equal;       // input groups that hold one value
  std::vector<int> off_grid_scaled;                   // inputs scaled from point 21
  std::vector<int> clustered_early;                   // clustered points among 1..315
  int first_late = 316;                               // every point from here is clustered
  std::vector<g10_star> stars;                        // 406 first, then the group of 40
  std::vector<int> ssss_inputs;                       // the 59 design variables of ssss2opt
  std::vector<int> last_ten_still;                    // inputs of ssss2opt the last ten share
  std::vector<std::pair<int, double>> special;        // the 12 values of the group of 40
  int pair_a = 411, pair_b = 478, pair_differ = 12;   // the closest pair by coordinates
  std::vector<int> pair_off_common;                   // inputs outside ssss2opt where they leave the group
  std::vector<int> pair_columns;                      // the inputs in which the closest pair differs
  int family_extra = 453;                             // with the 40 and the pair: the family of 43
  std::vector<int> family_off_common;                 // inputs outside ssss2opt where it leaves the group
  std::vector<g10_given_cells> given;                 // rows and runs of cells stated elsewhere
  std::vector<std::pair<int, int>> g1_pins;           // (table point, g1 point) copies named by their rows
  std::vector<scarce_level> scarce;
};

const g10_structure& g10_set_structure();

// The values of a row written as decimals with "vxn" for n equal values.
std::vector<double> row_values(const std::string& text);

// The points of a list "a-b" ranges and single numbers, e.g. {1, 315} minus some.
std::vector<int> range(int first, int last);
std::vector<int> without(std::vector<int> all, const std::vector<int>& out);
std::vector<int> joined(std::vector<int> a, const std::vector<int>& b);

}  // namespace quivane::datagen
