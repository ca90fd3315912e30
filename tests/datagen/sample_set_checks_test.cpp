// The checks of a sample set against its facts: a small hand-made set that meets every
// statement of its facts, and a table of one-fault variants, each of which must trip the
// property it breaks with that property's strength. Also the transcription of g1's facts
// against the sums its statements imply.
#include "datagen/properties/sample_set_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "tests/datagen/sample_set_fixture.h"

namespace quivane::datagen {
namespace {

// Gives the first result of that name, or null when there is none. The pointer goes into the
// report, which must stay alive while it is used.
const property_result* find(const property_report& report, const std::string& name) {
  for (const auto& r : report)
    if (r.name == name) return &r;
  return nullptr;
}

TEST(SampleSetChecks, FixtureMeetsEveryProperty) {
  const auto s = fixture_set();
  const property_report report = check_sample_set(fixture_facts(), s.data());
  // A floor on the number of results, so that the loop below cannot pass on an empty or much
  // shortened report.
  EXPECT_GT(report.size(), 25u);
  // Binding and target properties alike must hold here; otherwise a fault below could name a
  // property that had failed before its edit.
  for (const auto& r : report) EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
}

// One edit of the good set and the result it must cause. Only the named property is looked at, so
// an edit may trip others too.
struct fault {
  const char* what;
  // Point and column count from 1. Some faults need two cells at once: point 1 reaches the fixed
  // values only when columns 3 and 4 are both set.
  std::vector<cell> cells;  // new values
  const char* property;     // the property that must fail
  strength tag;
};

// Two rows may share an edit and differ in the property they look for, as the pair of {4, 5, 1.0}
// rows does. The sum 0.1 + 0.2 is used because as a double it is 0.30000000000000004, not the
// double written 0.3.
const fault faults[] = {
    {"given row changed", {{1, 1, 0.75}}, "t.row1", strength::binding},
    {"derived row changed", {{6, 3, 0.6}}, "t.row6", strength::binding},
    {"off the 0.05 grid", {{4, 5, 1.52}}, "t.design_fed.grid", strength::binding},
    {"outside the column range", {{4, 5, 2.25}}, "t.design_fed.range", strength::binding},
    {"not in the value set", {{4, 3, 0.55}}, "t.fixed_value.sets", strength::binding},
    {"not a short decimal", {{4, 5, 0.1 + 0.2}}, "t.values.form", strength::binding},
    {"negative value", {{4, 5, -1.5}}, "t.values.form", strength::binding},
    {"a point leaves the fixed values", {{4, 4, 0.9}}, "t.fixed.at_fixed", strength::binding},
    {"two equal points", {{3, 1, 0.7}}, "t.points.distinct", strength::binding},
    {"range end not held", {{4, 1, 2.15}}, "t.col1.range_ends", strength::target},
    {"one distinct value too many", {{5, 1, 1.05}}, "t.col1.distinct", strength::target},
    {"one unused step too many", {{3, 1, 0.7}, {5, 1, 0.7}}, "t.col1.unused_steps", strength::target},
    {"mode off the lower bound", {{2, 1, 1.0}}, "t.col1.mode_place", strength::target},
    {"mode count too high", {{4, 1, 0.7}}, "t.col1.mode_count", strength::target},
    {"tied mode", {{4, 2, 1.5}}, "t.col2.mode_place", strength::target},
    {"listed outside cell moved in", {{5, 2, 2.95}}, "t.outside_bounds", strength::target},
    {"unlisted cell outside", {{4, 2, 3.05}}, "t.outside_bounds", strength::target},
    {"one more on a lower bound", {{5, 5, 0.7}}, "t.bounds.on_lower", strength::target},
    {"one more on an upper bound", {{3, 5, 2.2}}, "t.bounds.on_upper", strength::target},
    {"value count off", {{4, 3, 0.6}}, "t.col3.counts", strength::target},
    {"stated point off the fixed values", {{2, 4, 0.9}}, "t.fixed.known_at", strength::target},
    {"stated point on the fixed values", {{1, 3, 0.5}, {1, 4, 0.8}}, "t.fixed.known_off", strength::target},
    {"first point at the fixed values", {{1, 3, 0.5}, {1, 4, 0.8}}, "t.fixed.first_at", strength::target},
    {"last point at the fixed values", {{6, 4, 0.9}}, "t.fixed.last_at", strength::target},
    {"deviation histogram", {{5, 4, 0.9}}, "t.fixed.off_in_1_1", strength::target},
    {"split of the deviating points", {{3, 3, 0.6}, {5, 3, 0.5}}, "t.fixed.split", strength::target},
    {"group broken outside its column", {{3, 2, 2.0}}, "t.group.one_apart", strength::target},
    {"group value", {{3, 1, 1.05}}, "t.group.one_apart", strength::target},
    {"pair too close", {{4, 5, 1.0}}, "t.distances.min_apart", strength::target},
    {"one more pair one apart", {{4, 5, 1.0}}, "t.distances.one_apart", strength::target},
    {"design-fed cells shared", {{5, 2, 2.5}, {5, 5, 1.0}}, "t.unique", strength::target},
    {"member outside the ball", {{3, 5, 1.5}}, "t.ball1.members", strength::target},
    {"other point inside the ball", {{5, 2, 2.0}}, "t.ball1.others", strength::target},
    {"largest value", {{5, 2, 2.95}}, "t.extremes", strength::target},
};

TEST(SampleSetChecks, EachFaultTripsItsProperty) {
  const sample_set_facts facts = fixture_facts();
  for (const fault& x : faults) {
    // A fresh copy for each fault, so that edits do not pile up from one row to the next.
    auto s = fixture_set();
    // Six points per column with the point index fastest: the cell (4, 5) is s[3 + 4 * 6] = s[27].
    for (const cell& c : x.cells) s[(c.point - 1) + (c.column - 1) * 6] = c.value;
    const property_report report = check_sample_set(facts, s.data());
    const property_result* r = find(report, x.property);
    // A missing name is told apart from a property that held, and the pointer is known to be good
    // before it is read.
    ASSERT_NE(r, nullptr) << x.what << ": no " << x.property;
    EXPECT_FALSE(r->held) << x.what << ": " << r->detail;
    // The strength is checked as well, so a binding property cannot turn into a target unnoticed.
    EXPECT_EQ(r->tag, x.tag) << x.what;
  }
}

TEST(SampleSetChecks, ClusterPairsOutsideTheirBand) {
  sample_set_facts facts = fixture_facts();
  facts.distances.cluster = {2, 3, 4};
  // Both ends are allowed distances, counted in differing coordinates: the untouched set keeps the
  // three points within 1 to 2, and a distance of 3 breaks the upper end.
  facts.distances.cluster_band = {1, 2};
  auto s = fixture_set();
  EXPECT_TRUE(find(check_sample_set(facts, s.data()), "t.distances.cluster")->held);
  s[3 + 1 * 6] = 3.0;  // point 4 now three apart from point 2
  EXPECT_FALSE(find(check_sample_set(facts, s.data()), "t.distances.cluster")->held);
}

// A NaN cell, sign bit set as 0/0 gives it, is named "NaN" where the report shows the cell.
TEST(SampleSetChecks, NaNCellReadsNaN) {
  auto s = fixture_set();
  // This is point 4, column 5, the cell the expected detail names as s(4,5).
  s[3 + 4 * 6] = std::copysign(std::numeric_limits<double>::quiet_NaN(), -1.0);
  const property_report report = check_sample_set(fixture_facts(), s.data());
  for (const char* name : {"t.values.form", "t.design_fed.grid"}) {
    const property_result* r = find(report, name);
    ASSERT_NE(r, nullptr) << name;
    EXPECT_FALSE(r->held) << name;
    // The whole text is compared, so the count of one, the indices from 1 and the unsigned
    // spelling of NaN are all fixed by this line.
    EXPECT_EQ(r->detail, "1 cells off, first s(4,5)=NaN") << name;
  }
}

// Facts whose sizes disagree give a report with one failed binding result, and none of the
// properties that would be read from the set.
TEST(SampleSetChecks, InconsistentFactsStopAtTheShape) {
  sample_set_facts facts = fixture_facts();
  facts.given[0].decimals = "0.7 2.0 0.6";  // three values for five inputs
  const auto s = fixture_set();
  const property_report report = check_sample_set(facts, s.data());
  ASSERT_EQ(report.size(), 1u);
  EXPECT_FALSE(report[0].held);
  EXPECT_EQ(report[0].tag, strength::binding);
  facts = fixture_facts();
  // The second way to disagree: the given rows are whole again, but there is one column fewer than
  // the inputs.
  facts.columns.pop_back();
  EXPECT_FALSE(check_sample_set(facts, s.data())[0].held);
}

// ---- g1's facts against the sums their statements imply -------------------------------

TEST(G1SampleSetFacts, FixedValueCountsCoverEveryPoint) {
  const sample_set_facts& f = g1_sample_set_facts();
  int deviating_cells = 0;
  // Columns 60 to 91 are the 32 fixed-value columns, numbered from 1, hence the k - 1 in the
  // index.
  for (int k = 60; k <= 91; ++k) {
    const column_facts& c = f.columns[k - 1];
    ASSERT_EQ(c.kind, column_kind::fixed_value) << k;
    int sum = 0;
    for (const auto& e : c.values) sum += e.count;
    EXPECT_EQ(sum, f.points) << "column " << k;
    // The first listed value must be the fixed one, because the next line takes every count after
    // the first as deviating cells.
    EXPECT_EQ(c.values.front().value, c.fixed) << "column " << k;
    deviating_cells += f.points - c.values.front().count;
  }
  // The deviating cells must fit the histogram: 10x1 + 10x2 + 7x3 + 2x4 + 2x10 + 32 for the
  // fixed bands, and 64 points of 21 to 28.
  EXPECT_GE(deviating_cells, 111 + 64 * 21);
  // The bands give 10 + 20 + 21 + 8 + 20 + 32 = 111 cells, so the total must lie from 111 + 1344 =
  // 1455 to 111 + 1792 = 1903.
  EXPECT_LE(deviating_cells, 111 + 64 * 28);
  // The points off the fixed values are reached three ways that must agree: the histogram's total,
  // all points less those at the fixed values, and the sum of off_before and off_after.
  int off = 0;
  for (const auto& b : f.fixed.histogram) off += b.points;
  EXPECT_EQ(off, f.points - f.fixed.at_fixed);
  EXPECT_EQ(f.fixed.off_before + f.fixed.off_after, off);
}

TEST(G1SampleSetFacts, GivenRowsShowTheirStatedDeviations) {
  const sample_set_facts& f = g1_sample_set_facts();
  // The deviations run over 32 columns, so point 1 differs from the fixed value in all of them and
  // point 2 in none.
  const struct {
    int point, deviations;
  } rows[] = {{1, 32}, {2, 0}, {3, 24}, {216, 3}, {194, 3}};
  const std::vector<fixed_row> fixed = fixed_rows(f);
  for (const auto& want : rows) {
    const auto r = std::find_if(fixed.begin(), fixed.end(),
                                [&](const fixed_row& x) { return x.point == want.point; });
    // A row is looked up by its point number, not its place in the list, and must be found before
    // its values are read.
    ASSERT_NE(r, fixed.end()) << want.point;
    int dev = 0;
    // Each comparison adds 0 or 1. It is exact, so a value that differs from the fixed one in its
    // last bit would count as a deviation.
    for (int k = 60; k <= 91; ++k) dev += r->values[k - 1] != f.columns[k - 1].fixed;
    EXPECT_EQ(dev, want.deviations) << "point " << want.point;
  }
}

TEST(G1SampleSetFacts, SizesOfTheStatedStructures) {
  const sample_set_facts& f = g1_sample_set_facts();
  EXPECT_EQ(f.columns.size(), 91u);
  EXPECT_EQ(f.balls.at(0).members.size(), 67u);
  EXPECT_EQ(f.distances.cluster.size(), 9u);
  int lower_mode = 0, upper_mode = 0;
  for (const auto& c : f.columns) {
    // Each column adds to at most one of the two counts; columns with another mode place add to
    // neither.
    lower_mode += c.mode == mode_place::lower_bound;
    upper_mode += c.mode == mode_place::upper_bound;
  }
  EXPECT_EQ(lower_mode, 19);
  EXPECT_EQ(upper_mode, 4);
  // Pairs one coordinate apart: 15 + 3 in the two single-column groups, 4 in the 67/73 one.
  int pairs = 0;
  // Points of a group with one column are taken to differ in that column alone, so n points give
  // n(n - 1)/2 pairs: 6 points give 15 and 3 give 3. Groups over several columns are passed over.
  for (const auto& g : f.groups)
    if (g.columns.size() == 1) pairs += static_cast<int>(g.points.size() * (g.points.size() - 1) / 2);
  // The 4 pairs of the 67/73 group are added by hand, as the loop skips groups of more than one
  // column; 18 + 4 makes 22.
  EXPECT_EQ(pairs + 4, f.distances.pairs_one_apart);
}

}  // namespace
}  // namespace quivane::datagen
