// The stated structure of the xrrrr set (218 points over the 44 inputs of rrrr2opt, the
// set of g56 to g68), as plain numbers: per column its counts and the window of the
// gathered points 81 to 218, the rows given in full and the two groups of points. Values
// are whole thousandths ("milli").
#pragma once

#include <vector>

namespace quivane::datagen {

struct g56_column {
  int distinct = 0, at_low = 0, at_upper = 0;
  std::vector<int> missing;       // grid levels no point takes
  std::vector<int> most;          // the most frequent level(s)
  int most_count = 0;
  int gathered_low = 0, gathered_high = 0;  // range over points 81 to 218
  std::vector<std::pair<int, int>> late;     // (level, points) stated among points 81 to 218
};

struct g56_cell {
  int point = 0, input = 0, milli = 0;
};

// Any two points of a group differ in DIFFER coordinates or more, by SUM or more in
// summed difference and by LARGEST or more in one coordinate (thousandths).
struct separation {
  int differ = 0, sum = 0, largest = 0;
};

struct window_milli {
  int low = 0, high = 0;
};

struct g56_structure {
  int points = 218, inputs = 44;
  int low = 700, upper = 2200, upper_last = 2500;  // input 44 runs to 2.5
  std::vector<g56_column> columns;
  std::vector<std::pair<int, std::vector<int>>> rows;  // (point, 44 values in milli)
  std::vector<g56_cell> cells;                       // single values stated beyond the rows
  std::vector<int> spread, gathered;                   // the 77 and the 141 points
  std::vector<int> block_low;                          // points at 0.7 in blocks of 20 from 81
  int first_late = 81;                                 // the second run by index
  int pair_a = 174, pair_b = 178, pair_differ = 14;    // the fewest differing coordinates
  separation spread_apart{39, 15500, 950};             // among the 77 spread points
  int first_run_next = 41;                             // consecutive points of 1 to 80 differ in
  std::vector<int> high_lying = {22, 24, 30, 31, 34, 43, 44};  // the gathered median 1.75 to 2.4
  window_milli gathered_mean{1060, 1250}, spread_mean{1310, 1610};  // each point's mean coordinate
  std::vector<std::pair<int, int>> means = {{2, 1130}, {64, 1150}, {78, 1160}};
  std::vector<int> twenty_low = {138, 185, 192, 194, 212, 217};  // the only points with 20 at 0.7
  window_milli gathered_lowest_two{9, 24};  // coordinates at 0.7 or 0.75 (counts, not thousandths)
  int spread_lowest_two = 8;
  int first_profile = 40;                   // differing from the most frequent values, at least
  window_milli second_profile{16, 36};      // point 218 the fewest
  // Whole-table counts of levels: 0.75 exactly, the levels 0.8 to 2.15 within a window,
  // and the top levels, which only input 44 holds.
  int at_second_level = 748;
  window_milli inner_levels{150, 295};
  std::vector<std::pair<int, int>> top_levels = {{2200, 328}, {2250, 8}, {2300, 2}, {2350, 4}, {2400, 10}, {2450, 18}};
  int upper_of(int k) const { return k == inputs ? upper_last : upper; }
};

const g56_structure& g56_set_structure();

}  // namespace quivane::datagen
