// What is stated of the four ordered selections of the 544 points (g19, g20, g21 and g22
// to g55): sizes, the points left out, the table points at stated positions, the stated
// values at positions, the levels they lack, and their overlaps. The selection builder
// and the facts of each selection read the same data.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quivane::datagen {

struct position_value {
  int position = 0, input = 0;
  double value = 0.0;
};

struct selection_structure {
  std::string name;
  int size = 0;
  std::string source;
  std::vector<std::pair<int, int>> placed;  // (position, table point)
  std::vector<int> left_out;                // stated in full, or empty
  std::vector<int> keeps;                   // table points it must hold (beside those placed)
  std::vector<int> may_leave;               // the table points it may leave out (empty: any not kept)
  std::vector<position_value> values;       // values stated at positions
  std::vector<std::pair<int, int>> lacks_levels;  // (input, thousandths) no point of it holds
  std::vector<std::pair<std::string, int>> shares;  // points in common with another selection
  std::vector<int> family;                  // table points that fill FAMILY_POSITIONS, in table order
  std::vector<int> family_positions;
  // Runs of positions (first, last) and the table points they hold: a part of the set.
  struct part {
    std::string name;
    int first = 0, last = 0;
    std::vector<int> points;
  };
  std::vector<part> parts;
};

// g19, g20, g21, g22, in the order they are made.
const std::vector<selection_structure>& selection_structures();

// The table point at each position that the structure fixes: those placed, then the family
// at its positions in table order. (position, table point), by position.
std::vector<std::pair<int, int>> fixed_positions(const selection_structure& s);

// Table points FIRST..LAST placed at positions from AT on.
std::vector<std::pair<int, int>> run_at(int at, int first, int last);

}  // namespace quivane::datagen
