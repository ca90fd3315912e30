// A stated property of built-in data and the outcome of checking it. Binding properties
// must hold; targets are met where they can be and reported with how far they miss.
#pragma once

#include <string>
#include <vector>

namespace quivane::datagen {

enum class strength { binding, target };

struct property_result {
  std::string name;      // short, stable identifier, e.g. "g1.pcoef.range"
  strength tag = strength::target;
  bool held = false;
  std::string detail;    // what was measured, e.g. "125 positive (want 125)"
};

using property_report = std::vector<property_result>;

inline property_result check(std::string name, strength tag, bool held, std::string detail) {
  return {std::move(name), tag, held, std::move(detail)};
}

}  // namespace quivane::datagen
