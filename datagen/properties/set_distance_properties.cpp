// Property kinds of real-valued and counted distances between points: differing
// coordinates, nearest-neighbour windows, floors between parts, stars, mean places.
#include <algorithm>
#include <cmath>
#include <limits>

#include "datagen/properties/set_measures.h"
#include "datagen/properties/set_property_kinds.h"

namespace quivane::datagen {

// The stated pair must differ in exactly the given number of coordinates, while the other pairs
// need at least min. With min 10, a pair that differs in 8 adds 2. The fewest count is taken over
// the other pairs only and starts one above the number of inputs, so the first of them replaces
// it.
property_ptr differing_coordinates(property_head h, int a, int b, int pair, int min) {
  const std::string text = "differ pair " + std::to_string(a) + "," + std::to_string(b) + " in " +
                           std::to_string(pair) + ", others in " + std::to_string(min);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    double miss = 0.0;
    int fewest = t.self.inputs + 1, fa = 0, fb = 0;
    for (int i = 1; i <= t.self.points; ++i)
      for (int j = i + 1; j <= t.self.points; ++j) {
        const int n = differing(t.self, i, j);
        // The loops visit pairs with i below j, so both orders are tested and the caller may state
        // a and b either way round.
        const bool stated = (i == a && j == b) || (i == b && j == a);
        if (stated) {
          miss += gap(n, pair);
          continue;
        }
        if (n < min) miss += min - n;
        if (n < fewest) fewest = n, fa = i, fb = j;
      }
    return measured{miss, "pair differs in " + std::to_string(differing(t.self, a, b)) + "; others at least " +
                              std::to_string(fewest) + " (" + std::to_string(fa) + "," + std::to_string(fb) + ")"};
  });
}

namespace {

// Scans the whole table on each call. With a single point there is no other one, and the result
// stays infinity.
double nearest(const point_table& t, int i) {
  double best = std::numeric_limits<double>::infinity();
  for (int j = 1; j <= t.points; ++j)
    if (j != i) best = std::min(best, unit_distance(t, i, j));
  return best;
}

}  // namespace

// Neighbours are sought among all points of the table, not just the listed ones. Each listed point
// adds the amount by which its nearest distance lies outside the window, and the worst one is
// named in the detail.
property_ptr nearest_window(property_head h, std::vector<int> points, window w) {
  const std::string text = "nearest " + num(w.low) + " " + num(w.high) + " of " + ints(points);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    double miss = 0.0, lo = 1e9, hi = 0.0;
    int worst = 0;
    for (int i : points) {
      const double d = nearest(t.self, i);
      // Here 0 means no worst point yet. It is tested first so that nearest is not asked about
      // point 0, which does not exist. The strict comparison keeps the earlier point when two are
      // equally far outside.
      if (outside(d, w) > 0.0 && (worst == 0 || outside(d, w) > outside(nearest(t.self, worst), w))) worst = i;
      miss += outside(d, w);
      lo = std::min(lo, d);
      hi = std::max(hi, d);
    }
    return measured{miss, "nearest other point " + num(lo) + " to " + num(hi) +
                              (worst ? " (worst point " + std::to_string(worst) + ")" : std::string())};
  });
}

// Each pair closer than min adds its shortfall, so a distance of 0.4 under a floor of 0.5 adds
// 0.1. The two lists may overlap: a point is not compared with itself, but two points that are
// both in both lists are met in each order and charged twice.
property_ptr distance_floor(property_head h, std::vector<int> a, std::vector<int> b, double min) {
  const std::string text = "floor " + num(min) + " between " + ints(a) + " and " + ints(b);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    double miss = 0.0, lo = 1e9;
    for (int i : a)
      for (int j : b) {
        if (i == j) continue;
        const double d = unit_distance(t.self, i, j);
        lo = std::min(lo, d);
        if (d < min) miss += min - d;
      }
    return measured{miss, "closest " + num(lo)};
  });
}

// Averages the unit coordinates of all cells in the listed rows, so the divisor is points times
// inputs: a sum of 30 over 5 points and 10 inputs gives 0.6. The list must not be empty, or the
// divisor is zero.
property_ptr mean_unit(property_head h, std::vector<int> points, window w) {
  const std::string text = "mean unit " + num(w.low) + " " + num(w.high) + " of " + ints(points);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    double sum = 0.0;
    for (int i : points)
      for (int k = 1; k <= t.self.inputs; ++k) sum += design_ranges()[k - 1].unit(t.self.at(i, k));
    const double mean = sum / (static_cast<double>(points.size()) * t.self.inputs);
    return measured{outside(mean, w), "mean unit coordinate " + num(mean)};
  });
}

namespace {

// How far member M breaks the star's rule of differences from the centre.
double member_miss(const point_table& t, const star_shape& s, int m, int& changed) {
  // The number of coordinates that differ from the centre is handed back through changed, which
  // star uses for its report. Disallowed differences are included in it.
  double miss = 0.0;
  changed = 0;
  for (int k = 1; k <= t.inputs; ++k) {
    const double a = t.at(m, k), c = t.at(s.centre, k);
    if (a == c) continue;
    ++changed;
    int ma = 0, mc = 0;
    const bool allowed = s.inputs.empty() || std::find(s.inputs.begin(), s.inputs.end(), k) != s.inputs.end();
    // The order matters: ma and mc are used only after both conversions have succeeded. A
    // difference must lie in an allowed input, with an empty list allowing all inputs, and be a
    // whole multiple of 50 thousandths. Otherwise it costs 1 and has no step count to test.
    if (!allowed || !whole_milli(a, ma) || !whole_milli(c, mc) || (ma - mc) % 50 != 0) {
      miss += 1.0;
      continue;
    }
    // The division is exact because the remainder was just checked. Values 1050 and 900 are 3
    // steps up, which costs 1 if s.up is 2.
    const int steps = (ma - mc) / 50;
    if (steps < -s.down || steps > s.up) miss += 1.0;
  }
  miss += outside(changed, s.count);
  return miss + outside(unit_distance(t, m, s.centre), s.at);
}

}  // namespace

// Checks two sides of a star: member_miss judges each member against the centre, and each point
// that is neither centre nor member must lie at least s.far away, adding its shortfall if it does
// not.
property_ptr star(property_head h, star_shape s) {
  const std::string text = "star " + std::to_string(s.centre) + " of " + ints(s.members) + " in " + ints(s.inputs) +
                           " steps " + std::to_string(s.down) + " " + std::to_string(s.up) + " count " +
                           num(s.count.low) + " " + num(s.count.high) + " at " + num(s.at.low) + " " +
                           num(s.at.high) + " far " + num(s.far);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    double miss = 0.0, lo = 1e9, hi = 0.0, far = 1e9;
    int fewest = t.self.inputs, most = 0;
    for (int m : s.members) {
      int changed = 0;
      miss += member_miss(t.self, s, m, changed);
      // A member numbered after the centre costs 1, so the centre has to follow its members in
      // table order.
      miss += m > s.centre;
      fewest = std::min(fewest, changed);
      most = std::max(most, changed);
      lo = std::min(lo, unit_distance(t.self, m, s.centre));
      hi = std::max(hi, unit_distance(t.self, m, s.centre));
    }
    for (int j = 1; j <= t.self.points; ++j) {
      if (j == s.centre || std::find(s.members.begin(), s.members.end(), j) != s.members.end()) continue;
      const double d = unit_distance(t.self, j, s.centre);
      far = std::min(far, d);
      if (d < s.far) miss += s.far - d;
    }
    return measured{miss, "members differ in " + std::to_string(fewest) + " to " + std::to_string(most) + ", lie " +
                              num(lo) + " to " + num(hi) + " away; others from " + num(far)};
  });
}

}  // namespace quivane::datagen
