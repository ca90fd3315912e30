// The kinds of the sets that hold fixed-input columns beside their design columns, each
// case corrupting a committed table so that the property of the facts that states it must
// report a miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "datagen/catalogue.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

// Mutable copy of a table stored column by column, with at() taking a 1-based point i and input k.
// With 200 points, at(5, 2) is element 4 + 1 * 200 = 204. Nothing checks the range, so s must hold
// points times inputs values.
struct set_copy {
  int points = 0;
  std::vector<double> s;
  double& at(int i, int k) { return s[(i - 1) + static_cast<std::size_t>(k - 1) * points]; }
};

// Throws on an unknown name, so a misspelt set stops the test instead of dereferencing end(). The
// entry is returned by reference and belongs to the catalogue.
const pool_set_entry& entry_of(const std::string& name) {
  const auto it = std::find_if(pool_catalogue().begin(), pool_catalogue().end(),
                               [&](const pool_set_entry& e) { return e.name == name; });
  if (it == pool_catalogue().end()) throw std::logic_error("no set " + name);
  return *it;
}

set_copy copy_of(const pool_set_entry& e) {
  return {e.points, std::vector<double>(e.committed, e.committed + static_cast<std::size_t>(e.points) * e.inputs)};
}

// The corruption is a plain function pointer, so its lambda can capture nothing and works on the
// set_copy alone. The property must match a name in the report exactly.
struct corruption {
  const char* fault;
  void (*corrupt)(set_copy&);
  const char* property;
};

// Every case starts from a new copy, so faults never add up. Only the named property is looked at;
// a corruption may break others as well without failing the test.
void expect_caught(const std::string& set, const std::vector<corruption>& cases) {
  const pool_set_entry& entry = entry_of(set);
  for (const corruption& c : cases) {
    set_copy copy = copy_of(entry);
    c.corrupt(copy);
    set_tables t = committed_tables(entry);
    // Only the set's own values are swapped, through a raw pointer, so copy has to outlive the
    // check_set call.
    t.self.s = copy.s.data();
    const property_report report = check_set(entry.facts(), t);
    const auto r = std::find_if(report.begin(), report.end(), [&](const property_result& p) { return p.name == c.property; });
    // Guards the dereference of r below. A name absent from the report ends this function, leaving
    // the set's later cases unrun.
    ASSERT_NE(r, report.end()) << c.property;
    EXPECT_FALSE(r->held) << c.fault << ": " << r->detail;
  }
}

TEST(FixedInputSetKinds, XeeeeKindsCatchTheirCorruption) {
  expect_caught("g2", {
      {"a design value above its column's largest", [](set_copy& c) { c.at(5, 1) = 2.2; }, "g2.s.census"},
      {"a fixed value moved to another level", [](set_copy& c) { c.at(3, 60) = 0.879096011; }, "g2.s.fixed_values"},
      {"two varied points of one setting",
       [](set_copy& c) {
         // Point 2 takes columns 60 to 96 of point 4 and keeps its own design columns.
         for (int k = 60; k <= 96; ++k) c.at(2, k) = c.at(4, k);
       },
       "g2.s.settings"},
      {"one more value on its lower bound", [](set_copy& c) { c.at(100, 53) = c.at(100, 53) == 2.5 ? 2.55 : 2.5; },
       "g2.s.bound_totals"},
      {"a point of the last quarter off the lower bounds",
       [](set_copy& c) {
         // Exact comparison with 0.7 picks out the values at that bound; others stay as they are.
         for (int k = 1; k <= 48; ++k)
           if (c.at(150, k) == 0.7) c.at(150, k) = 0.75;
       },
       "g2.s.lower_share(142)"},
      {"two points that differ in at most three design inputs",
       [](set_copy& c) {
         // Columns 57 to 59 are left alone, which is why up to three design inputs can still
         // differ.
         for (int k = 1; k <= 56; ++k) c.at(21, k) = c.at(20, k);
       },
       "g2.s.differing"},
      {"a far point that agrees with point 188 in 20 inputs",
       [](set_copy& c) {
         for (int k = 1; k <= 20; ++k) c.at(50, k) = c.at(188, k);
       },
       "g2.s.far_from_centre"},
      {"a point of its own setting at one more fed value",
       [](set_copy& c) {
         // Changes one column only, the first from 63 on where points 2 and 188 differ, passing
         // over 95 and 96. Without the return, point 2 would take over the other differing columns
         // too.
         for (int k = 63; k <= 96; ++k)
           if (c.at(2, k) != c.at(188, k) && k != 95 && k != 96) {
             c.at(2, k) = c.at(188, k);
             return;
           }
       },
       "g2.s.off_fed"},
      {"a design column that determines its fixed partner",
       [](set_copy& c) {
         // Makes column 60 a function of column 1 at every point.
         for (int i = 1; i <= c.points; ++i) c.at(i, 60) = c.at(i, 1) < 1.0 ? 0.871430143 : 0.879096011;
       },
       "g2.s.partner_columns"},
      {"a value below the lowest level", [](set_copy& c) { c.at(7, 70) = 0.3; }, "g2.s.span"},
  });
}

TEST(FixedInputSetKinds, XssssKindsCatchTheirCorruption) {
  // One corruption is listed twice, for run_time and for sizes, because a case checks a single
  // property.
  expect_caught("g7", {
      {"a design value off the 0.01 grid", [](set_copy& c) { c.at(5, 1) = 0.733; }, "g7.s.census"},
      {"a value between levels at another point", [](set_copy& c) { c.at(5, 1) = 0.73; }, "g7.s.grid"},
      {"a run-time point off its setting", [](set_copy& c) { c.at(700, 60) = 0.512194712; }, "g7.s.run_time"},
      {"a run-time point off its setting", [](set_copy& c) { c.at(700, 60) = 0.512194712; }, "g7.s.sizes"},
      {"a late point in the setting of the 53", [](set_copy& c) { c.at(600, 76) = 1.110428158; }, "g7.s.stretch(526)"},
      {"two more neighbours of one setting",
       [](set_copy& c) {
         for (int k = 60; k <= 84; ++k) c.at(225, k) = c.at(224, k);
       },
       "g7.s.runs"},
      {"the longest run-time run broken", [](set_copy& c) { c.at(500, 76) = 1.110428158; }, "g7.s.runs"},
      {"one input departs apart from the other seven", [](set_copy& c) { c.at(700, 61) = 0.371808311; },
       "g7.s.eight_together"},
      {"the last single departs in 17 inputs",
       [](set_copy& c) {
         // Writes 12 of the 25 columns from 60 to 84; the skipped ones keep their committed
         // values.
         for (int k = 60; k <= 84; ++k)
           if (k != 61 && k != 62 && k != 63 && k != 66 && k != 70 && k != 71 && k < 78) c.at(376, k) = 0.512194712;
       },
       "g7.s.single_departures"},
      {"a point of the 76 at the fed value of input 68", [](set_copy& c) { c.at(31, 68) = 0.529695378; },
       "g7.s.eight_levels(68)"},
      {"a run-time point above its range in input 2", [](set_copy& c) { c.at(812, 2) = 1.3; }, "g7.s.run_time_ranges"},
      {"three points that agree everywhere",
       [](set_copy& c) {
         // Assigned from right to left, so points 183 and 174 both receive the design values of
         // point 115.
         for (int k = 1; k <= 59; ++k) c.at(174, k) = c.at(183, k) = c.at(115, k);
       },
       "g7.s.triple_agree"},
      {"30 points without 2.2",
       [](set_copy& c) {
         for (int i = 3; i <= 40; ++i)
           for (int k = 1; k <= 59; ++k)
             if (c.at(i, k) == 2.2) c.at(i, k) = 2.15;
       },
       "g7.s.no_high"},
      {"more 0.7 in the first hundred",
       [](set_copy& c) {
         for (int k = 1; k <= 20; ++k) c.at(50, k) = 0.7;
       },
       "g7.s.first_hundred"},
      {"input 23 most often at 0.7",
       [](set_copy& c) {
         for (int i = 1; i <= 300; ++i) c.at(i, 23) = 0.7;
       },
       "g7.s.most_high"},
      {"a point of the 30 at 2.2 throughout",
       [](set_copy& c) {
         for (int k = 1; k <= 59; ++k) c.at(10, k) = 2.2;
       },
       "g7.s.widths_30"},
      {"a row that rounds row 31 to the levels",
       [](set_copy& c) {
         // Rounds to multiples of 0.05: 0.73 * 20 = 14.6 goes to 15, giving 0.75.
         for (int k = 1; k <= 59; ++k) c.at(100, k) = std::round(c.at(31, k) * 20.0) / 20.0;
       },
       "g7.s.rounded_rows"},
      {"the hundreds of 0.7 dipping twice",
       [](set_copy& c) {
         // Touches odd columns only, so some 0.7 may remain in this hundred.
         for (int i = 301; i <= 400; ++i)
           for (int k = 1; k <= 59; k += 2)
             if (c.at(i, k) == 0.7) c.at(i, k) = 0.75;
       },
       "g7.s.low_rising"},
      {"many more points below the median of 0.7",
       [](set_copy& c) {
         // Clears 0.7 from the design columns of all 401 points from 300 to 700.
         for (int i = 300; i <= 700; ++i)
           for (int k = 1; k <= 59; ++k)
             if (c.at(i, k) == 0.7) c.at(i, k) = 0.75;
       },
       "g7.s.low_median_below"},
  });
}

}  // namespace
}  // namespace quivane::datagen
