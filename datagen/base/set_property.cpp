/*
 * Turns each property's measured miss into a result and walks a fact list in order, either to
 * check a set or to write its canonical text. A failed property does not stop the walk, while
 * asking for a set not yet in `known` throws and ends it.
 */
#include "datagen/base/set_property.h"

#include <cstdio>
#include <stdexcept>

namespace quivane::datagen {

const point_table& set_tables::other(const std::string& name) const {
  const auto it = known.find(name);
  if (it == known.end()) throw std::invalid_argument("set " + name + " is not made yet");
  return it->second;
}

property_result set_property::check(const set_tables& t) const {
  const measured m = measure(t);
  std::string detail = m.detail;
  // A NaN miss compares unequal to 0, so it is reported and counts as not held.
  if (m.miss != 0.0) {
    char text[40];
    std::snprintf(text, sizeof text, "; miss %.6g", m.miss);
    detail += text;
  }
  return {name_, tag_, m.miss == 0.0, detail + " [" + source_ + "]"};
}

property_report check_set(const set_fact_list& facts, const set_tables& t) {
  property_report report;
  for (const auto& p : facts) report.push_back(p->check(t));
  return report;
}

std::string facts_text(const set_fact_list& facts) {
  std::string out;
  for (const auto& p : facts)
    out += p->name() + (p->tag() == strength::binding ? " binding " : " target ") + p->source() + ": " +
           p->text() + "\n";
  return out;
}

}  // namespace quivane::datagen
