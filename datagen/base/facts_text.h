// Helpers for the canonical text of facts, whose hash the banner of a generated file records:
// one statement a line, doubles as shortest round-trip decimals.
#pragma once

#include <string>
#include <vector>

#include "datagen/emit.h"
#include "datagen/base/property.h"

namespace quivane::datagen {

inline std::string tag_text(strength t) { return t == strength::binding ? "binding" : "target"; }

inline std::string list(const std::string& name, const std::vector<double>& values) {
  std::string out = name;
  for (double v : values) {
    out += ' ';
    out += shortest_decimal(v);
  }
  return out + "\n";
}

inline std::string list(const std::string& name, const std::vector<int>& values) {
  std::string out = name;
  for (int v : values) {
    out += ' ';
    out += std::to_string(v);
  }
  return out + "\n";
}

}  // namespace quivane::datagen
