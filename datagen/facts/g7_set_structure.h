// The stated structure of the xssss set (812 points over the 84 inputs of ssss2opt, the set
// of g7 to g9), as plain numbers: per design column its grid and counts, per fixed column
// its values and counts, the settings of the fixed part and where they stand, the groups'
// ranges, the rows given in full and the points that differ in one or two inputs. Design
// values are whole hundredths.
#pragma once

#include <utility>
#include <vector>

namespace quivane::datagen {

struct g7_design_column {
  int step = 5;                  // the grid in hundredths: 5, or 1 where rows 31 and 233 leave it
  int distinct = 0, at_low = 0, at_high = 0;
  std::vector<int> empty;        // levels of the 0.05 grid no point takes
  int most = 0, most_count = 0;  // the most frequent level where stated (0: not stated)
};

struct g7_value_count {
  double value = 0.0;
  int count = 0;
};

// A setting of the fixed part as the inputs where it departs from the fed values.
struct g7_setting {
  std::vector<std::pair<int, double>> off;
};

struct g7_structure {
  int points = 812, inputs = 84, design = 59;
  int low = 70, high = 220;                        // every design column spans 0.7 to 2.2
  std::vector<g7_design_column> columns;
  std::vector<int> most_at_high = {23, 39, 42, 51, 53, 58, 59};  // 2.2 the most frequent level
  int most_low_columns = 36;                                   // 0.7 the most frequent level
  std::vector<std::vector<g7_value_count>> fixed;  // inputs 60 to 84
  std::vector<double> fed;                         // the run-time combination
  // The groups of points of one setting: the run-time one, then the 76, 53, 31 and 30, and
  // the two of three points.
  std::vector<int> run_time, group76, group53, group31, group30;
  std::vector<int> triple_a = {115, 174, 183}, triple_b = {320, 339, 356};
  g7_setting set76, set53, set31, set30, set_a, set_b;
  std::vector<int> eight = {61, 62, 70, 71, 78, 79, 83, 84};  // depart together
  std::vector<std::pair<int, std::vector<double>>> eight_pairs;  // 68, 73, 75, 76, 77: the two levels
  std::vector<int> singles;                        // points of a setting of their own, point 1 first
  int singles_eight = 53;                          // of them, departing in the eight inputs
  std::pair<int, int> eight_apart = {15, 21}, other_apart = {2, 12};
  // The 0.7 and 2.2 of the design part.
  int at_low_total = 11874, at_high_total = 2111;
  std::vector<int> no_low = {6, 8, 9, 33, 41, 49, 59, 61};
  int most_low_point = 347, most_low = 38, low_median = 14;
  int no_high_points = 145, most_high_point = 221, most_high = 14, high_median = 2;
  int bound_cap = 43;
  int first_hundred_low = 652, eighth_hundred_low = 2286;
  std::pair<int, int> last_low = {2627, 2633};     // rows 701 to 812: 39.8 %
  std::pair<int, int> hundred_high = {222, 356};
  int column_28 = 28, column_28_from = 608;
  // Ranges of the run-time group in the 18 columns where it does not reach both bounds.
  std::vector<std::pair<int, std::pair<int, int>>> run_time_ranges;
  std::vector<std::pair<int, int>> maxima76;       // columns where the 76 stay below 2.2
  std::pair<int, int> width53 = {40, 130};
  int width31 = 50, width30 = 60;
  int triple_a_agree = 12;
  // Pairs: equal design parts; pairs differing in stated inputs only.
  std::vector<std::pair<int, int>> same_design = {{282, 356}, {287, 376}};
  std::vector<std::pair<int, int>> one_apart;      // differ in input 15 alone
  std::vector<std::pair<int, int>> fifteen;        // (point, value of input 15) of those
  int near_a = 328, near_b = 338;                  // differ at inputs 3 and 31 only
  std::vector<std::pair<int, std::vector<int>>> rows;  // (point, 59 design values in hundredths)
  std::vector<double> row1_fixed;
  std::vector<std::pair<int, int>> first_inputs;   // input 1 of points 1 to 10
  std::vector<std::pair<int, int>> partners;       // (fixed input, design input of its variable)
};

const g7_structure& g7_set_structure();

// Column pairs (xssss column, column of the other map) where ssss2opt and OTHER name the same
// design variable, or with FIXED the same fixed value.
std::vector<std::pair<int, int>> ssss_shared_columns(const std::vector<int>& other, bool fixed);

}  // namespace quivane::datagen
