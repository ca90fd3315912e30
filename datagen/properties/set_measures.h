// Measures over a table that several property kinds share: unit distances, differing
// coordinates, the level of a value, the median, mean and spread of values, and the texts
// of numbers and lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datagen/base/design_ranges.h"
#include "datagen/base/set_property.h"
#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {

// Euclidean distance of points A and B over unit coordinates; column k is variable k.
double unit_distance(const point_table& t, int a, int b);
int differing(const point_table& t, int a, int b);
// Whether V is a level of the 0.05 grid of variable K (bit for bit).
bool on_level(double v, int k);
// The bit patterns of point I, for finding equal points.
std::vector<std::uint64_t> row_bits(const point_table& t, int i);
std::vector<std::uint64_t> row_bits(const point_table& t, int i, const std::vector<int>& inputs);
// Columns FIRST to LAST of point I.
std::vector<double> row_over(const point_table& t, int i, int first, int last);

std::string num(double v);
std::string ints(const std::vector<int>& v);
inline std::string ratio(long got, long want) { return std::to_string(got) + " (want " + std::to_string(want) + ")"; }
inline double gap(long got, long want) { return static_cast<double>(got > want ? got - want : want - got); }
// How far V lies outside W (0 inside).
inline double outside(double v, window w) { return v < w.low ? w.low - v : (v > w.high ? v - w.high : 0.0); }
// Of values in any order; 0 for none.
double median_of(std::vector<double> v);
double mean_of(const std::vector<double>& v);
double sd_of(const std::vector<double>& v);  // population standard deviation
// How far V, a figure named LABEL, lies outside W; ", LABEL V" is added to DETAIL.
double noted_miss(double v, window w, const std::string& label, std::string& detail);

}  // namespace quivane::datagen

#include <functional>

namespace quivane::datagen {

// A property kind's check as a function of the tables; TEXT is its canonical statement.
std::unique_ptr<const set_property> make_property(property_head h, std::string text,
                                                  std::function<measured(const set_tables&)> measure);

}  // namespace quivane::datagen
