// The four ordered selections of the 544 points: which points each leaves out (so that the
// stated counts of points left out, in common and in all four hold), then the order of
// each, with the stated points at their positions and the points holding stated values
// where those are. Each selection is a list of table points, from 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datagen/base/set_property.h"

namespace quivane::datagen {

struct selection_order {
  std::string name;
  std::vector<int> points;  // the table point at each position
};

inline constexpr std::uint64_t pool_selection_seed = 0x5e1e'c710'0411'0001ull;

// TABLE is the 544-point table; throws std::runtime_error where the stated counts cannot
// be met from it.
std::vector<selection_order> make_selections(const point_table& table, std::uint64_t seed);

// The selection's own table: the rows of TABLE in ORDER, bit for bit, column by column.
std::vector<double> selection_table(const point_table& table, const std::vector<int>& order);

}  // namespace quivane::datagen
