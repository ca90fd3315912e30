// The kinds of the sets that hold fixed-input columns beside their design columns, each
// case corrupting a committed table so that the property of the facts that states it must
// report a miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datagen/catalogue.h"
#include "models/model_data.h"

namespace quivane::datagen {
namespace {

struct set_copy {
  int points = 0;
  std::vector<double> s;
  double& at(int i, int k) { return s[(i - 1) + static_cast<std::size_t>(k - 1) * points]; }
};

const pool_set_entry& entry_of(const std::string& name) {
  const auto it = std::find_if(pool_catalogue().begin(), pool_catalogue().end(),
                               [&](const pool_set_entry& e) { return e.name == name; });
  if (it == pool_catalogue().end()) throw std::logic_error("no set " + name);
  return *it;
}

set_copy copy_of(const pool_set_entry& e) {
  return {e.points, std::vector<double>(e.committed, e.committed + static_cast<std::size_t>(e.points) * e.inputs)};
}

struct corruption {
  const char* fault;
  void (*corrupt)(set_copy&);
  const char* property;
};

void expect_caught(const std::string& set, const std::vector<corruption>& cases) {
  const pool_set_entry& entry = entry_of(set);
  for (const corruption& c : cases) {
    set_copy copy = copy_of(entry);
    c.corrupt(copy);
    set_tables t = committed_tables(entry);
    t.self.s = copy.s.data();
    const property_report report = check_set(entry.facts(), t);
    const auto r = std::find_if(report.begin(), report.end(), [&](const property_result& p) { return p.name == c.property; });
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
         for (int k = 60; k <= 96; ++k) c.at(2, k) = c.at(4, k);
       },
       "g2.s.settings"},
      {"one more value on its lower bound", [](set_copy& c) { c.at(100, 53) = c.at(100, 53) == 2.5 ? 2.55 : 2.5; },
       "g2.s.bound_totals"},
      {"a point of the last quarter off the lower bounds",
       [](set_copy& c) {
         for (int k = 1; k <= 48; ++k)
           if (c.at(150, k) == 0.7) c.at(150, k) = 0.75;
       },
       "g2.s.lower_share(142)"},
      {"two points that differ in at most three design inputs",
       [](set_copy& c) {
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
         for (int k = 63; k <= 96; ++k)
           if (c.at(2, k) != c.at(188, k) && k != 95 && k != 96) {
             c.at(2, k) = c.at(188, k);
             return;
           }
       },
       "g2.s.off_fed"},
      {"a design column that determines its fixed partner",
       [](set_copy& c) {
         for (int i = 1; i <= c.points; ++i) c.at(i, 60) = c.at(i, 1) < 1.0 ? 0.871430143 : 0.879096011;
       },
       "g2.s.partner_columns"},
      {"a value below the lowest level", [](set_copy& c) { c.at(7, 70) = 0.3; }, "g2.s.span"},
  });
}

}  // namespace
}  // namespace quivane::datagen
