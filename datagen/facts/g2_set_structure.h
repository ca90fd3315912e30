// The stated structure of the xeeee set (188 points over the 96 inputs of eeee2opt, the
// set of g2 to g6), as plain numbers: per design column its span and counts, per fixed
// column its values and counts, the groups of points, their fixed-input settings and the
// rows given in full. Design values are whole thousandths ("milli").
#pragma once

#include <vector>

namespace quivane::datagen {

struct g2_design_column {
  int low = 0, high = 0;          // smallest and largest value held
  int distinct = 0;
  int most = 0, most_count = 0;   // the most frequent value and its points
};

struct g2_value_count {
  double value = 0.0;
  int count = 0;
};

struct g2_structure {
  int points = 188, inputs = 96, design = 59;
  std::vector<g2_design_column> columns;          // inputs 1 to 59
  std::vector<std::vector<g2_value_count>> fixed;  // inputs 60 to 96: every value and its points
  std::vector<double> fed;                         // inputs 60 to 96: aaaa(j)
  int at_lower = 1897, at_upper = 512;             // design values on their variable's bounds
  int empty_levels = 155;                          // grid levels of the 59 ranges no point takes
  std::vector<int> full_columns;                   // columns holding every level of their range
  std::vector<int> column_43_missing = {1200, 1300};
  // Design values on the lower bound per quarter of the table, stated in tenths of a percent.
  std::vector<int> quarter_lower_permille = {67, 140, 218, 260};
  std::vector<int> base, varied;                   // the 110 and the 78
  std::vector<int> varied_95_96 = {9, 114, 149};   // hold 0.806790788 at inputs 95 and 96
  std::vector<int> far_setting = {1, 13};          // the setting of point 1
  int far_setting_apart = 26;                      // 1.135132644 at 62, 0.489292537 at 68
  std::vector<int> shared_setting;                 // the 26 points of one setting
  std::vector<double> shared_values;               // its 37 values
  std::vector<int> own_settings;                   // the 46 points of a setting of their own
  std::vector<double> far_values;                  // the setting of points 1 and 13
  // Per varied point: the fixed inputs off the fed value, and how many points have each count.
  std::vector<std::pair<int, int>> off_fed_histogram = {{2, 3}, {28, 27}, {29, 3}, {30, 7}, {31, 13},
                                                        {32, 11}, {33, 10}, {34, 1}, {36, 3}};
  std::vector<int> common_72 = {61, 62, 64, 65, 66, 67, 68, 69, 72, 73, 74, 75, 76, 80, 82, 85, 90, 91};
  std::vector<int> loose_19;                       // the other 19 fixed inputs of the 72
  std::pair<int, int> own_apart = {4, 15};         // inputs of the 19 where the 46 depart from the 26
  // The cluster near point 188.
  int centre = 188;
  std::vector<int> cluster;                        // the 30 points sharing 45 inputs with 188
  std::vector<int> cluster_varying = {4, 5, 11, 15, 16, 25, 26, 27, 28, 44, 45, 46, 47, 48};
  std::pair<int, int> cluster_apart = {6, 12};     // inputs of the 14 where a member differs
  int always_apart = 16;
  std::vector<int> near_cluster = {120, 127};      // with the 30 and 188: the 33
  std::vector<int> near_varying;                   // the 21 inputs that vary within the 33
  int near_agree = 44;                             // agree with 188 in at least
  int runner_up = 103, runner_up_agree = 36, others_agree = 18;
  int centre_most = 45;                            // inputs where 188 holds the most frequent value
  // Points that differ in input 16 alone, with their values; every other pair in 6 or more.
  std::vector<std::vector<std::pair<int, int>>> triples = {{{9, 2200}, {114, 1750}, {149, 1250}},
                                                           {{179, 2000}, {182, 2200}, {183, 1800}}};
  int min_differ = 6;
  std::vector<std::pair<int, std::vector<int>>> rows;  // (point, 59 design values in milli)
  std::vector<std::pair<int, int>> first_inputs;       // input 1 of points 1 to 10
  // Fixed inputs paired with design inputs, (fixed, design).
  std::vector<std::pair<int, int>> partners;
  int distinct_values = 90;
  double lowest = 0.34309981, highest = 4.2;
};

const g2_structure& g2_set_structure();

}  // namespace quivane::datagen
