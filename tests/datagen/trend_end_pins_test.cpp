// The cells behind the stated ends of the trends of the 514-point selection: the check of
// them fails where a cell is off its level; the pool brings them to their levels without
// breaking any binding property of the 544 table or of its selections, and the selections
// keep the points where the statement names them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "datagen/catalogue.h"
#include "datagen/base/design_ranges.h"
#include "datagen/facts/trend_end_cells.h"
#include "datagen/sets/pool_builder.h"
#include "datagen/sets/pool_selections.h"
#include "datagen/sets/trend_end_pins.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

const set_fact_list& pool_facts(const std::string& name) {
  for (const pool_set_entry& e : pool_catalogue())
    if (e.name == name) return e.facts();
  throw std::logic_error("no pool set " + name);
}

int binding_misses(const property_report& report) {
  int bad = 0;
  for (const property_result& r : report)
    if (r.tag == strength::binding && !r.held) {
      ++bad;
      ADD_FAILURE() << r.name << ": " << r.detail;
    }
  return bad;
}

TEST(TrendEndPins, TheCheckFailsOnACellOffItsLevelAndThePinsNameTheTablePoints) {
  const std::unique_ptr<const set_property> statement = g22_trend_end_statement();
  set_tables t;
  t.self = {514, 124, sample_set_g22};
  const property_result committed = statement->check(t);
  EXPECT_TRUE(committed.held) << committed.detail;
  // The cells the table held before the pins: s(300, 37) = 1.55, s(95, 6) = 1.35.
  std::vector<double> moved(sample_set_g22, sample_set_g22 + 514 * 124);
  moved[(300 - 1) + (37 - 1) * 514] = 1.55;
  moved[(95 - 1) + (6 - 1) * 514] = 1.35;
  t.self = {514, 124, moved.data()};
  const property_result r = statement->check(t);
  EXPECT_FALSE(r.held);
  EXPECT_NE(r.detail.find("2 stated cells differ"), std::string::npos) << r.detail;
  // The pins name the table points at positions 300 and 95, three cells each.
  const std::vector<double> table(sample_set_g10, sample_set_g10 + 544 * 124);
  const std::vector<pool_pin> pins = trend_end_pins(table);
  ASSERT_EQ(pins.size(), 6u);
  const std::vector<position_value> cells = g22_trend_end_cells();
  for (std::size_t e = 0; e < pins.size(); ++e) {
    // The table point holds the selection's row at that position.
    for (int k = 1; k <= 124; ++k)
      ASSERT_EQ(sample_set_g10[(pins[e].point - 1) + (k - 1) * 544], sample_set_g22[(cells[e].position - 1) + (k - 1) * 514]);
    EXPECT_EQ(pins[e].input, cells[e].input);
    EXPECT_EQ(milli_value(pins[e].milli), cells[e].value);
  }
}

// The statement is one of g22's own facts, so the check of the selection covers it.
TEST(TrendEndPins, ThePoolMeetsThemAndKeepsEveryBindingSetProperty) {
  pool_options options;
  options.redraw.pins = trend_end_pins;
  const pool_build built = build_g10_set({253, 91, sample_set_g1}, options);
  EXPECT_EQ(built.pinned, 6);
  EXPECT_EQ(built.pins_missed, 0);
  set_tables t;
  t.known["g1"] = {253, 91, sample_set_g1};
  t.self = {544, 124, built.s.data()};
  EXPECT_EQ(binding_misses(check_set(pool_facts("g10"), t)), 0);
  t.known["g10"] = t.self;
  // The selections as the generator draws them from the new table, each checked with the
  // ones before it.
  std::vector<std::vector<double>> tables;
  for (const selection_order& o : make_selections(t.known["g10"], pool_selection_seed))
    tables.push_back(selection_table(t.known["g10"], o.points));
  const char* names[] = {"g19", "g20", "g21", "g22"};
  for (std::size_t j = 0; j < tables.size(); ++j) {
    SCOPED_TRACE(names[j]);
    t.self = {static_cast<int>(tables[j].size() / 124), 124, tables[j].data()};
    const property_report report = check_set(pool_facts(names[j]), t);
    EXPECT_EQ(binding_misses(report), 0);
    t.known[names[j]] = t.self;
    const bool has_ends = std::any_of(report.begin(), report.end(),
                                      [](const property_result& r) { return r.name == "g22.s.trend_ends"; });
    EXPECT_EQ(has_ends, j == 3);
  }
}

}  // namespace
}  // namespace quivane::datagen
