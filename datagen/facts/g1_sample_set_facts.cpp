// The facts of g1's sample set: 253 points of 91 inputs, columns 1-59 fed by design
// variables and 60-91 by fixed values. Bounds, map and fixed values come from the problem
// tables; everything else here is transcribed as stated, each statement tagged.
#include <algorithm>
#include <numeric>

#include "datagen/base/sample_set_facts.h"
#include "driver/problem_tables.h"

namespace quivane::datagen {
namespace {

constexpr int n_points = 253;

// Both ends are included: span(60, 91) gives the 32 numbers 60 to 91. last may be first - 1, which
// gives an empty list, but nothing lower, since a negative length would turn into a huge unsigned
// size.
std::vector<int> span(int first, int last) {
  std::vector<int> v(last - first + 1);
  std::iota(v.begin(), v.end(), first);
  return v;
}

// Columns whose range differs from the bounds of their variable.
struct range_exception {
  int column;
  double low, high;
};
// The highs for columns 9 and 39 reappear as the cell values in outside_bounds in make_g1_facts,
// so change both places together.
const range_exception range_exceptions[] = {
    {1, 0.7, 2.15}, {6, 0.7, 2.15}, {30, 0.7, 2.15}, {45, 0.7, 2.15}, {9, 0.7, 2.25},
    {39, 0.7, 2.4}, {14, 1.1, 2.2},  {19, 0.75, 2.2}, {56, 2.5, 4.15},
};

// Distinct values per column where stated exactly; columns 1-48 otherwise hold 22 to 35.
struct distinct_count {
  int column, count;
};
// Columns 49 to 59 must all stay listed, because design_fed_column has no stated default band
// above column 48.
const distinct_count distinct_counts[] = {
    {10, 35}, {14, 22}, {49, 31}, {50, 31}, {51, 38}, {52, 34}, {53, 34},
    {54, 30}, {55, 33}, {56, 30}, {57, 11}, {58, 11}, {59, 21},
};

// A column may stand in this list or in mode_at_upper, not both: design_fed_column tests this one
// first, so a duplicate would silently count as lower. A column in neither list has its mode
// inside.
const std::vector<int> mode_at_lower = {1,  4,  5,  6,  11, 12, 13, 15, 17, 24,
                                        26, 27, 30, 32, 34, 44, 45, 46, 56};
const std::vector<int> mode_at_upper = {19, 39, 54, 58};

// k is the column and j the design variable feeding it, both counted from 1, so j must be at least
// 1. General values are set first and the exception tables then overwrite them, so the loops must
// stay below the defaults.
column_facts design_fed_column(int k, int j, const double* xlow, const double* xupp) {
  column_facts c;
  c.kind = column_kind::design_fed;
  c.source = j;
  c.grid = 20;
  c.bound_low = xlow[j - 1];
  c.bound_high = xupp[j - 1];
  // The range starts as the variable's bounds and may be replaced below, while bound_low and
  // bound_high keep the original limits for comparison.
  c.range_low = c.bound_low;
  c.range_high = c.bound_high;
  for (const auto& e : range_exceptions)
    if (e.column == k) c.range_low = e.low, c.range_high = e.high;
  // Column 10 first gets 22 to 35 here, then exactly 35 to 35 from the loop below.
  c.distinct = k <= 48 ? count_band{22, 35} : count_band{};
  for (const auto& e : distinct_counts)
    if (e.column == k) c.distinct = {e.count, e.count};
  c.max_unused_steps = k >= 57 ? 0 : 7;
  c.mode = contains(mode_at_lower, k)   ? mode_place::lower_bound
           : contains(mode_at_upper, k) ? mode_place::upper_bound
                                     : mode_place::inside;
  // Column 46 is pinned to 162, the top of the band that the other columns share.
  c.mode_count = k == 46 ? count_band{162, 162} : count_band{34, 162};
  return c;
}

// One row of the fixed-value table: points at the fixed value, then the other values.
struct fixed_column_row {
  int column;
  int at_fixed;
  std::vector<value_count> others;
};

// Built on the first call and then shared by reference, so looking up 32 columns does not rebuild
// the nested vectors. There is one row for each column from 60 to 91.
const std::vector<fixed_column_row>& fixed_column_rows() {
  static const std::vector<fixed_column_row> rows = {
      {60, 188, {{0.512194712, 30}, {0.529695378, 1}, {0.879096011, 34}}},
      {61, 189, {{0.34309981, 64}}},
      {62, 229, {{0.512194712, 23}, {0.529695378, 1}}},
      {63, 187, {{0.510049917, 1}, {0.512194712, 64}, {0.513833828, 1}}},
      {64, 251, {{0.406802796, 1}, {0.411509925, 1}}},
      {65, 188, {{0.512194712, 1}, {0.653308533, 64}}},
      {66, 189, {{0.34309981, 36}, {0.512194712, 28}}},
      {67, 185, {{0.510049917, 1}, {0.512194712, 23}, {0.513833828, 3}, {0.806790788, 21},
                 {0.879096011, 20}}},
      {68, 186, {{0.510049917, 1}, {0.512194712, 65}, {0.513833828, 1}}},
      {69, 186, {{0.34309981, 1}, {0.510049917, 1}, {0.512194712, 64}, {0.513833828, 1}}},
      {70, 186, {{0.347506112, 1}, {0.356131766, 1}, {0.510049917, 1}, {0.512194712, 63},
                 {0.513833828, 1}}},
      {71, 251, {{0.512194712, 1}, {0.529695378, 1}}},
      {72, 232, {{1.135132644, 21}}},
      {73, 177, {{0.489292537, 29}, {0.510049917, 8}, {0.512194712, 36}, {0.513833828, 3}}},
      {74, 188, {{0.411509925, 65}}},
      {75, 232, {{0.723048449, 21}}},
      {76, 189, {{0.34309981, 32}, {0.512194712, 32}}},
      {77, 188, {{0.606549664, 1}, {0.653308533, 1}, {0.879096011, 63}}},
      {78, 188, {{0.723048449, 31}, {0.879096011, 34}}},
      {79, 188, {{0.512194712, 1}, {0.529695378, 1}, {1.135132644, 63}}},
      {80, 189, {{0.34309981, 38}, {0.512194712, 26}}},
      {81, 227, {{0.406802796, 1}, {0.411509925, 25}}},
      {82, 227, {{0.512194712, 25}, {0.529695378, 1}}},
      {83, 188, {{0.723048449, 27}, {0.879096011, 38}}},
      {84, 223, {{0.512194712, 29}, {0.529695378, 1}}},
      {85, 187, {{0.34309981, 1}, {0.510049917, 1}, {0.512194712, 63}, {0.513833828, 1}}},
      {86, 186, {{0.34309981, 29}, {0.357418513, 1}, {0.510049917, 1}, {0.512194712, 35},
                 {0.513833828, 1}}},
      {87, 188, {{0.512194712, 28}, {0.879096011, 37}}},
      {88, 252, {{0.489292537, 1}}},
      {89, 221, {{0.502813168, 32}}},
      {90, 165, {{0.502813168, 15}, {0.513833828, 17}, {0.806790788, 23}, {0.871430143, 4},
                 {0.879096011, 29}}},
      {91, 159, {{0.502813168, 24}, {0.513833828, 10}, {0.806790788, 25}, {0.871430143, 17},
                 {0.879096011, 18}}},
  };
  return rows;
}

// map_entry must be negative: -1 picks aaaa[0] and -3 picks aaaa[2], while zero would read before
// the array.
column_facts fixed_value_column(int k, int map_entry, const double* aaaa) {
  column_facts c;
  c.kind = column_kind::fixed_value;
  c.source = map_entry;
  c.fixed = aaaa[-map_entry - 1];
  for (const auto& row : fixed_column_rows()) {
    if (row.column != k) continue;
    // The fixed value goes first, taken from the problem table rather than typed again in the
    // rows. A column without a row would leave values empty, with no error.
    c.values.push_back({c.fixed, row.at_fixed});
    c.values.insert(c.values.end(), row.others.begin(), row.others.end());
  }
  return c;
}

// Columns are appended in ascending order, so the facts of column k sit at index k - 1.
std::vector<column_facts> g1_columns() {
  double xlow[n_design], xupp[n_design], glim[n_constraints], aaaa[n_design];
  int map[n_uuuu];
  get_bbbb(xlow, xupp, glim);
  get_aaaa(aaaa);
  get_uuuu2opt(map);
  std::vector<column_facts> columns;
  for (int k = 1; k <= n_uuuu; ++k) {
    // The sign of the entry chooses the source: 5 means design variable 5, read at xlow[4] and
    // xupp[4], while -5 means the fixed value at aaaa[4].
    const int j = map[k - 1];
    columns.push_back(j > 0 ? design_fed_column(k, j, xlow, xupp)
                            : fixed_value_column(k, j, aaaa));
  }
  return columns;
}

// Each row is a point number and its 91 values as text, 59 design values and then 32 fixed ones.
// Adjacent literals are joined as they stand, so the space ending a line keeps two numbers from
// running together.
std::vector<given_row> g1_given_rows() {
  return {
      {1,
       "0.8 0.8 0.8 1.2 0.8 0.7 1.2 2.2 2.2 2.4 1.2 1.2 1.2 1.6 2.0 1.2 1.8 1.2 1.2 1.2 "
       "2.0 1.6 1.6 0.7 1.4 1.4 1.2 1.0 1.2 1.2 1.5 1.2 2.0 1.6 2.0 1.6 1.5 2.2 2.2 1.8 "
       "2.0 1.8 2.5 0.7 1.0 1.5 1.45 1.6 2.5 2.5 3.0 2.0 4.0 4.0 3.5 4.0 1.8 1.8 2.2 "
       "0.512194712 0.34309981 0.512194712 0.512194712 0.411509925 0.512194712 0.34309981 "
       "0.512194712 0.512194712 0.34309981 0.347506112 0.512194712 1.135132644 0.489292537 "
       "0.411509925 0.723048449 0.34309981 0.653308533 0.723048449 0.512194712 0.34309981 "
       "0.411509925 0.512194712 0.723048449 0.512194712 0.34309981 0.34309981 0.512194712 "
       "0.489292537 0.502813168 0.502813168 0.502813168"},
      {2,
       "0.7 0.7 0.7 1.55 0.75 0.7 0.9 2.1 1.75 1.85 0.7 0.7 0.7 1.7 0.7 1.25 0.8 1.35 2.2 "
       "0.7 2.05 2.15 1.4 1.0 1.75 1.5 0.7 0.85 0.7 0.7 0.7 0.7 1.3 0.7 0.7 0.7 0.7 0.9 "
       "1.9 2.2 0.7 2.15 1.95 1.05 0.7 0.7 2.0 1.75 2.65 3.0 1.75 1.5 3.15 4.2 3.6 2.5 1.9 "
       "1.5 1.5 "
       "0.871430143 0.357418513 0.723048449 0.529695378 0.806790788 0.606549664 0.357418513 "
       "0.529695378 0.529695378 0.529695378 0.529695378 0.806790788 1.110428158 0.529695378 "
       "0.406802796 1.110428158 0.357418513 0.871430143 0.871430143 1.211460968 0.357418513 "
       "0.806790788 0.723048449 0.871430143 0.806790788 0.529695378 0.529695378 0.871430143 "
       "0.723048449 0.723048449 0.723048449 0.723048449"},
      {3,
       "2.1 1.35 2.15 1.8 1.85 1.75 1.35 1.4 1.8 1.95 1.7 1.05 2.1 1.25 1.6 1.8 1.5 1.7 1.9 "
       "1.7 1.95 1.45 1.75 2.0 1.1 1.7 2.0 1.05 0.75 2.05 0.7 1.6 2.1 1.85 1.4 0.75 1.95 "
       "2.1 0.7 1.0 1.55 1.1 1.4 1.15 1.7 2.05 1.25 1.85 2.2 2.65 2.5 2.8 3.0 2.9 2.5 3.2 "
       "1.75 1.7 1.9 "
       "0.512194712 0.34309981 0.723048449 0.512194712 0.806790788 0.653308533 0.512194712 "
       "0.879096011 0.512194712 0.512194712 0.512194712 0.806790788 1.110428158 0.489292537 "
       "0.411509925 1.110428158 0.34309981 0.879096011 0.879096011 1.135132644 0.512194712 "
       "0.806790788 0.512194712 0.723048449 0.512194712 0.512194712 0.512194712 0.879096011 "
       "0.723048449 0.723048449 0.879096011 0.806790788"},
      {216,
       "0.7 0.75 0.85 0.7 0.7 0.85 1.8 1.25 2.1 1.85 0.85 0.95 0.7 1.8 1.1 2.2 1.15 1.6 2.0 "
       "1.95 1.5 1.45 1.05 0.7 1.5 0.7 0.7 1.0 1.45 0.7 1.05 0.85 1.2 1.3 1.3 1.35 1.55 "
       "2.0 2.2 1.4 1.05 1.85 2.05 1.05 0.7 0.7 1.95 0.9 2.9 1.95 2.0 2.2 3.1 4.2 3.8 2.5 "
       "1.8 1.9 2.1 "
       "0.871430143 0.357418513 0.723048449 0.529695378 0.806790788 0.606549664 0.357418513 "
       "0.529695378 0.529695378 0.529695378 0.529695378 0.806790788 1.110428158 0.510049917 "
       "0.406802796 1.110428158 0.357418513 0.871430143 0.871430143 1.211460968 0.357418513 "
       "0.806790788 0.723048449 0.871430143 0.806790788 0.529695378 0.529695378 0.871430143 "
       "0.723048449 0.723048449 0.513833828 0.871430143"},
  };
}

// Where values are given, their rows follow the order of the points. Point 216 is fifth in
// one_apart_col14 and so has 1.8, and it is last in cols_67_73 with 0.529695378 and 0.510049917;
// both agree with its row in g1_given_rows.
std::vector<point_group> g1_groups() {
  const std::vector<int> fixed_columns = span(60, 91);
  return {
      {"shared_design_216", strength::target, {5, 40, 102, 120, 194, 216}, fixed_columns, {}},
      {"shared_design_106", strength::target, {106, 243}, fixed_columns, {}},
      {"one_apart_col14",
       strength::target,
       {145, 166, 176, 204, 216, 222},
       {14},
       {{1.5}, {1.55}, {1.95}, {1.9}, {1.8}, {1.75}}},
      {"one_apart_col16", strength::target, {114, 152, 191}, {16}, {{1.75}, {2.2}, {1.25}}},
      {"cols_67_73",
       strength::target,
       {102, 120, 194, 216},
       {67, 73},
       {{0.513833828, 0.510049917},
        {0.513833828, 0.513833828},
        {0.529695378, 0.513833828},
        {0.529695378, 0.510049917}}},
      {"same_fixed_pattern",
       strength::target,
       {71, 75, 77, 81, 83, 85, 88, 91, 94, 97, 106},
       span(1, 59),
       {}},
  };
}

// The counts must agree with each other: 253 - 157 = 96 points are off the fixed values, which is
// both 68 + 28 and the sum of the histogram.
fixed_value_facts g1_fixed_facts() {
  fixed_value_facts f;
  f.at_fixed = 157;
  f.known_at = {2, 251, 252, 253};
  f.first_at = 2;
  f.last_at = {251, 252, 253};
  f.known_off = {1, 71, 75, 77, 81, 83, 85, 88, 91, 94, 97, 106};
  // Each entry pairs a band of columns off the fixed value with a number of points. The
  // fixed-value table has 1687 such cells; the exact entries use 111, leaving 1576 for the 64
  // points in the 21 to 28 band, about 24.6 each. Point 1 differs in all 32 columns.
  f.histogram = {{{1, 1}, 10}, {{2, 2}, 10}, {{3, 3}, 7},   {{4, 4}, 2},
                 {{10, 10}, 2}, {{21, 28}, 64}, {{32, 32}, 1}};
  f.split_after = 106;
  f.off_before = 68;
  f.off_after = 28;
  return f;
}

ball_facts g1_ball() {
  ball_facts b;
  b.centre = 216;
  b.columns = span(1, 59);
  b.inside = 7.2;
  b.outside = 12.0;
  b.members = {5,   40,  80,  97,  102, 106, 114, 120, 127, 134, 139, 145, 152, 157, 163, 166, 172,
               176, 180, 183, 188, 191, 194, 197, 199, 202, 204, 208, 210, 213, 215, 216, 218};
  // Adds the 34 points 220 to 253 to the 33 listed above; point 219 stays out.
  for (int i = 220; i <= n_points; ++i) b.members.push_back(i);
  // The same points as group shared_design_216, centre included: equal values in columns 1 to 59
  // put them at distance zero.
  b.at_zero = {5, 40, 102, 120, 194, 216};
  return b;
}

sample_set_facts make_g1_facts() {
  sample_set_facts f;
  f.name = "g1.s";
  f.points = n_points;
  f.inputs = n_uuuu;
  f.significant_digits = 10;
  f.columns = g1_columns();
  f.given = g1_given_rows();
  // Point 194 is point 216 with column 73 changed from 0.510049917 to 0.513833828, as the third
  // row of cols_67_73 also says.
  f.derived = {{194, 216, {{194, 73, 0.513833828}}}};
  f.groups = g1_groups();
  f.outside_bounds.cells = {{134, 9, 2.25}, {188, 9, 2.25}, {199, 9, 2.25},
                            {220, 9, 2.25}, {226, 9, 2.25}, {11, 39, 2.4}};
  f.bounds.on_lower = 2737;
  f.bounds.on_upper = 766;
  f.fixed = g1_fixed_facts();
  // The groups account for all 22: 15 pairs among the six points of column 14, 3 among the three
  // of column 16, and 4 in cols_67_73, whose other two pairs differ in both columns.
  f.distances.pairs_one_apart = 22;
  f.distances.min_apart = 6;
  f.distances.cluster = {145, 166, 176, 204, 216, 222, 102, 120, 194};
  // Points 145 and 120 show the upper end: one step in column 14 to reach 216, then two more in
  // columns 67 and 73.
  f.distances.cluster_band = {1, 3};
  f.unique.columns = span(1, 59);
  f.balls = {g1_ball()};
  f.extremes = {strength::target, 0.34309981, 4.2};
  return f;
}

}  // namespace

// The facts are built on the first call, which is when the problem tables are read; later calls
// return the same object.
const sample_set_facts& g1_sample_set_facts() {
  static const sample_set_facts facts = make_g1_facts();
  return facts;
}

}  // namespace quivane::datagen
