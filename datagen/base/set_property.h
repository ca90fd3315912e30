// A stated property of a sample set as one small type: its name, strength and source, a
// check over the set's table and a measured miss (0 when it holds). A set's facts are a
// list of these; the generator, the property test and the data report walk the same list.
// The sets already made are passed along, so that a property may relate a set to another
// (a selection to its parent table, the shared points to g1's set).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "datagen/base/property.h"

namespace quivane::datagen {

// A table of POINTS x INPUTS doubles, column by column, the point index fastest.
struct point_table {
  int points = 0;
  int inputs = 0;
  const double* s = nullptr;
  // Coordinate K of point I, both counted from 1.
  double at(int i, int k) const { return s[(i - 1) + static_cast<long>(k - 1) * points]; }
};

// The table a property checks and every set made before it, by name ("g1", "g10", ...).
struct set_tables {
  point_table self;
  std::map<std::string, point_table> known;
  const point_table& other(const std::string& name) const;  // throws when it is not known
};

// What a check measured: how far it misses (0: holds) and what it saw.
struct measured {
  double miss = 0.0;
  std::string detail;
};

class set_property {
 public:
  set_property(std::string name, strength tag, std::string source)
      : name_(std::move(name)), tag_(tag), source_(std::move(source)) {}
  virtual ~set_property() = default;

  const std::string& name() const { return name_; }
  strength tag() const { return tag_; }
  const std::string& source() const { return source_; }

  // The canonical line of the statement for the banner's hash of the facts.
  virtual std::string text() const = 0;
  virtual measured measure(const set_tables& t) const = 0;

  property_result check(const set_tables& t) const;

 private:
  std::string name_;
  strength tag_;
  std::string source_;
};

using set_fact_list = std::vector<std::unique_ptr<const set_property>>;

property_report check_set(const set_fact_list& facts, const set_tables& t);

// One statement a line: name, strength, source and the statement's own text.
std::string facts_text(const set_fact_list& facts);

}  // namespace quivane::datagen
