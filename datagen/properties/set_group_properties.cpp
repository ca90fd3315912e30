// Property kinds of groups of points and of relations between columns: common values,
// values only a group holds, points that differ in named inputs only, equal inputs inside
// a point, columns scaled from a base point, and points strung along a line.
#include <algorithm>
#include <cmath>

#include "datagen/properties/set_measures.h"
#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {

// The first listed point is the reference for both checks, so the list must not be empty when
// inputs are given. Common inputs are charged per deviating cell: values 1,1,2 cost 1, but 2,1,1
// cost 2. Varying inputs are charged once each, and only if all the points agree.
property_ptr common_values(property_head h, std::vector<int> points, std::vector<int> common,
                           std::vector<int> varying) {
  const std::string text = "common " + ints(common) + " varying " + ints(varying) + " over " + ints(points);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    int split = 0, still = 0;
    for (int k : common)
      for (int i : points) split += t.self.at(i, k) != t.self.at(points[0], k);
    for (int k : varying) {
      bool varies = false;
      for (int i : points) varies = varies || t.self.at(i, k) != t.self.at(points[0], k);
      still += !varies;
    }
    return measured{static_cast<double>(split + still), std::to_string(split) + " cells off the common values, " +
                                                            std::to_string(still) + " inputs that do not vary"};
  });
}

// The holders must be exactly the points that have all the stated values together. Another point
// may share some of them without a miss. With an empty cell list all_of is true, so each point
// would count as holding them.
property_ptr exclusive_values(property_head h, std::vector<int> holders, std::vector<input_value> cells) {
  std::string text = "exclusive over " + ints(holders);
  for (const auto& c : cells) text += ' ' + std::to_string(c.input) + ':' + num(c.value);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    int missing = 0, others = 0;
    for (int i = 1; i <= t.self.points; ++i) {
      const bool all = std::all_of(cells.begin(), cells.end(), [&](const input_value& c) { return t.self.at(i, c.input) == c.value; });
      const bool holder = std::find(holders.begin(), holders.end(), i) != holders.end();
      missing += holder && !all;
      others += !holder && all;
    }
    return measured{static_cast<double>(missing + others),
                    std::to_string(missing) + " holders lack them, " + std::to_string(others) + " others hold them"};
  });
}

// Works in both directions: within over, a stated input whose values are equal costs 1, and so
// does an unstated one whose values differ. An input that is in inputs but not in over is not
// looked at.
property_ptr differs_exactly(property_head h, int a, int b, std::vector<int> over, std::vector<int> inputs) {
  const std::string text = std::to_string(a) + " differs from " + std::to_string(b) + " over " + ints(over) + " in " + ints(inputs);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    int bad = 0;
    for (int k : over) {
      const bool stated = std::find(inputs.begin(), inputs.end(), k) != inputs.end();
      bad += stated != (t.self.at(a, k) != t.self.at(b, k));
    }
    return measured{static_cast<double>(bad), std::to_string(bad) + " inputs against the statement"};
  });
}

// Each cell is compared with the first input of its group within the same point, so neither
// different groups nor different points need to agree. An empty group adds nothing, because g[0]
// is read only inside the loop over its inputs.
property_ptr equal_inputs(property_head h, std::vector<int> points, std::vector<std::vector<int>> groups) {
  std::string text = "equal inputs over " + ints(points);
  for (const auto& g : groups) text += " (" + ints(g) + ')';
  return make_property(std::move(h), text, [=](const set_tables& t) {
    int bad = 0;
    for (int i : points)
      for (const auto& g : groups)
        for (int k : g) bad += t.self.at(i, k) != t.self.at(i, g[0]);
    return measured{static_cast<double>(bad), std::to_string(bad) + " cells differ within their group"};
  });
}

// Tests two things: that each point is a multiple of the base row in the named inputs, within tol
// per cell, and that the fitted factor is near the stated one, within slack. The base row must not
// be zero in those inputs, since the ratios divide by it.
property_ptr scaled_inputs(property_head h, int base, std::vector<scaled_point> points, std::vector<int> inputs,
                           double tol, double slack) {
  std::string text = "scaled from " + std::to_string(base) + " in " + ints(inputs) + " within " + num(tol) + ":";
  for (const auto& p : points) text += ' ' + std::to_string(p.point) + 'x' + num(p.factor);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    double miss = 0.0, worst = 0.0, factor_miss = 0.0;
    for (const auto& p : points) {
      // The factor that best fits in the largest deviation: midway of the extreme ratios.
      double lo = 1e9, hi = -1e9;
      for (int k : inputs) {
        lo = std::min(lo, t.self.at(p.point, k) / t.self.at(base, k));
        hi = std::max(hi, t.self.at(p.point, k) / t.self.at(base, k));
      }
      // Ratios of 1.1 and 1.3 give a factor of 1.2. A base value of 0.5 then predicts 0.6, so a
      // cell of 0.55 deviates by 0.05.
      const double f = 0.5 * (lo + hi);
      for (int k : inputs) {
        const double d = std::fabs(t.self.at(p.point, k) - f * t.self.at(base, k));
        worst = std::max(worst, d);
        if (d > tol) miss += d - tol;
      }
      factor_miss = std::max(factor_miss, std::fabs(f - p.factor));
    }
    // The factor error is charged once, for the worst point, and only for the part above slack.
    // Cell deviations are summed over all points.
    if (factor_miss > slack) miss += factor_miss - slack;
    return measured{miss, "largest deviation " + num(worst) + ", factors within " + num(factor_miss)};
  });
}

// The line runs through the first and last listed points in unit coordinates, so ranges of
// different width weigh alike. Those two points must differ, because the projection divides by the
// squared length between them. Points may stray up to width from the line and must follow one
// another along it.
property_ptr on_a_line(property_head h, std::vector<int> points, double width) {
  const std::string text = "line " + ints(points) + " width " + num(width);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    const auto& r = design_ranges();
    const int a = points.front(), b = points.back();
    std::vector<double> dir(t.self.inputs);
    double len2 = 0.0;
    for (int k = 1; k <= t.self.inputs; ++k) {
      dir[k - 1] = r[k - 1].unit(t.self.at(b, k)) - r[k - 1].unit(t.self.at(a, k));
      len2 += dir[k - 1] * dir[k - 1];
    }
    double miss = 0.0, widest = 0.0, last = -1e9;
    for (int i : points) {
      double along = 0.0, off2 = 0.0;
      for (int k = 1; k <= t.self.inputs; ++k)
        along += (r[k - 1].unit(t.self.at(i, k)) - r[k - 1].unit(t.self.at(a, k))) * dir[k - 1];
      // After this division the position is 0 at the first point and 1 at the last, whatever the
      // length of the line.
      along /= len2;
      for (int k = 1; k <= t.self.inputs; ++k) {
        // Taking away the part along the line leaves the perpendicular offset, whose squares add
        // up to the squared distance from the line.
        const double d = r[k - 1].unit(t.self.at(i, k)) - r[k - 1].unit(t.self.at(a, k)) - along * dir[k - 1];
        off2 += d * d;
      }
      widest = std::max(widest, std::sqrt(off2));
      if (std::sqrt(off2) > width) miss += std::sqrt(off2) - width;
      // Positions must not fall in list order: 0.6 followed by 0.5 adds 0.1, while equal positions
      // pass. The very low start value keeps the first point from being charged.
      if (along < last) miss += last - along;
      last = along;
    }
    return measured{miss, "farthest from the line " + num(widest)};
  });
}

}  // namespace quivane::datagen
