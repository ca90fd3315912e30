/*
 * Formats doubles for reports, catching NaN before the shortest-decimal formatter or snprintf can
 * put a sign on it.
 */
#include "datagen/properties/real_text.h"

#include <cmath>
#include <cstdio>

#include "datagen/emit.h"

namespace quivane::datagen {

std::string real_text(double v) { return std::isnan(v) ? "NaN" : shortest_decimal(v); }

std::string real_text(double v, int significant) {
  if (std::isnan(v)) return "NaN";
  char text[40];
  std::snprintf(text, sizeof text, "%.*g", significant, v);
  return text;
}

}  // namespace quivane::datagen
