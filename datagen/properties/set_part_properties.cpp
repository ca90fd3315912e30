// Property kinds of the statistics of a part of a table over the 124 design variables:
// per-column and per-point statistics, classes of columns, distances, correlations, level
// totals, joint holders of cells and the direction between two points.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "datagen/properties/set_measures.h"
#include "datagen/properties/set_part_kinds.h"

namespace quivane::datagen {
namespace {

std::string window_text(window w) { return num(w.low) + " " + num(w.high); }

std::string summary_text(const value_summary& s) {
  std::string out = (s.attained ? "from " : "within ") + window_text(s.range) + " tol " + num(s.tol);
  if (s.median) out += " median " + window_text(*s.median);
  if (s.mean) out += " mean " + window_text(*s.mean);
  if (s.sd) out += " sd " + window_text(*s.sd);
  return out;
}

// How far VALUES break S, and what they show.
measured judge(const std::vector<double>& values, const value_summary& s) {
  // An empty list counts as a miss of 1, so a statement about no values cannot hold.
  if (values.empty()) return measured{1.0, "no values"};
  const auto [lo_it, hi_it] = std::minmax_element(values.begin(), values.end());
  const double lo = *lo_it, hi = *hi_it;
  const window wide{s.range.low - s.tol, s.range.high + s.tol};
  double miss = 0.0;
  // Each value outside the widened range adds its distance from it: with range 0.2 to 0.6 and tol
  // 0.01, a value of 0.18 adds 0.01.
  for (double v : values) miss += outside(v, wide);
  if (s.attained) {
    // An infinite end cannot be attained and is skipped. Otherwise the whole distance counts, not
    // just the part beyond tol, on top of the range miss: a smallest value of 0.18 against 0.2
    // with tol 0.01 adds another 0.02.
    if (std::isfinite(s.range.low) && std::fabs(lo - s.range.low) > s.tol) miss += std::fabs(lo - s.range.low);
    if (std::isfinite(s.range.high) && std::fabs(hi - s.range.high) > s.tol) miss += std::fabs(hi - s.range.high);
  }
  std::string detail = "from " + num(lo) + " to " + num(hi);
  // tol does not widen the windows of the median, mean and sd.
  if (s.median) miss += noted_miss(median_of(values), *s.median, "median", detail);
  if (s.mean) miss += noted_miss(mean_of(values), *s.mean, "mean", detail);
  if (s.sd) miss += noted_miss(sd_of(values), *s.sd, "sd", detail);
  return measured{miss, detail};
}

// The points of POINTS at each level of the 0.05 grid of column K.
std::vector<double> level_counts_of(const point_table& t, const std::vector<int>& points, int k) {
  const design_range& r = design_ranges()[k - 1];
  // Slot j stands for the level 50 * j thousandths above the lower bound, so with low_milli 500 a
  // value of 650 goes to slot 3. Callers rely on the first and last slots being the two bounds.
  std::vector<double> counts(static_cast<std::size_t>(r.levels()), 0.0);
  for (int i : points) {
    int m = 0;
    const double v = t.at(i, k);
    // Values off the grid or outside the column's bounds fall on no level.
    if (!on_level(v, k) || !whole_milli(v, m) || m < r.low_milli || m > r.upp_milli) continue;
    counts[static_cast<std::size_t>((m - r.low_milli) / 50)] += 1.0;
  }
  return counts;
}

// Gives the statistic of column k over the points: a single value, or a list for level_counts,
// inner_levels and bound_levels. Unit values serve the widths and averages, counts of exact values
// the distinct, modal and cover figures. A point listed twice counts twice.
std::vector<double> column_values(const point_table& t, const std::vector<int>& points, int k, column_stat stat) {
  const design_range& r = design_ranges()[k - 1];
  std::vector<double> unit;
  std::map<double, int> count;
  for (int i : points) {
    unit.push_back(r.unit(t.at(i, k)));
    ++count[t.at(i, k)];
  }
  // Rounded up, so half of 7 points is 4.
  const std::size_t half = (points.size() + 1) / 2;
  switch (stat) {
    case column_stat::distinct:
      return {static_cast<double>(count.size())};
    case column_stat::off_grid_distinct: {
      int off = 0;
      for (const auto& [v, n] : count) off += !on_level(v, k);
      return {static_cast<double>(off)};
    }
    case column_stat::modal_count: {
      int top = 0;
      for (const auto& [v, n] : count) top = std::max(top, n);
      return {static_cast<double>(top)};
    }
    case column_stat::half_cover: {
      std::vector<int> n;
      for (const auto& [v, c] : count) n.push_back(c);
      // Largest counts first, so taking values in turn reaches half with as few as possible:
      // counts 4, 3, 3 need 2 values to hold 5 of 10 points. The loop ends because the counts add
      // up to all the points.
      std::sort(n.rbegin(), n.rend());
      std::size_t held = 0, used = 0;
      while (held < half) held += static_cast<std::size_t>(n[used++]);
      return {static_cast<double>(used)};
    }
    case column_stat::half_width: {
      std::sort(unit.begin(), unit.end());
      double best = 1e300;
      // In sorted order, the narrowest window holding half of the points spans half neighbouring
      // values. For 0, 0.1, 0.15, 0.9 half is 2, the widths are 0.1, 0.05 and 0.75, and the result
      // is 0.05.
      for (std::size_t i = 0; i + half <= unit.size(); ++i) best = std::min(best, unit[i + half - 1] - unit[i]);
      return {best};
    }
    case column_stat::mean_unit:
      return {mean_of(unit)};
    case column_stat::median_unit:
      return {median_of(unit)};
    case column_stat::max_unit:
      return {*std::max_element(unit.begin(), unit.end())};
    case column_stat::level_counts:
      return level_counts_of(t, points, k);
    case column_stat::inner_levels: {
      const std::vector<double> all = level_counts_of(t, points, k);
      // Drops the slots of the two bounds, so the column needs at least two levels.
      return std::vector<double>(all.begin() + 1, all.end() - 1);
    }
    case column_stat::bound_levels: {
      const std::vector<double> all = level_counts_of(t, points, k);
      return {all.front(), all.back()};
    }
    case column_stat::inner_dispersion: {
      const std::vector<double> all = level_counts_of(t, points, k);
      const std::vector<double> inner(all.begin() + 1, all.end() - 1);
      const double sd = sd_of(inner);
      // Variance over mean: inner counts 2 and 4 have mean 3 and variance 1, giving 1/3. Counts
      // scattered as by a Poisson law give about 1, more even ones less.
      return {sd * sd / mean_of(inner)};
    }
  }
  return {};
}

const char* stat_text(column_stat s) {
  // Indexed by the enum's value, so the order must follow column_stat.
  static const char* const names[] = {"distinct",   "off-grid distinct", "modal count",  "half cover",
                                      "half width", "mean unit",         "median unit",  "max unit",
                                      "level counts", "inner levels",    "bound levels", "inner dispersion"};
  return names[static_cast<int>(s)];
}

}  // namespace

// Pools the values of all the columns into one list before judging. Mean, median and sd are thus
// those of the pool, and an attained end needs to be reached by one column only.
property_ptr column_statistics(property_head h, column_stat_shape s) {
  const std::string text = std::string("column ") + stat_text(s.stat) + " over " + ints(s.points) + " in " +
                           ints(s.columns) + " " + summary_text(s.want);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::vector<double> values;
    for (int k : s.columns) {
      const std::vector<double> v = column_values(t.self, s.points, k, s.stat);
      values.insert(values.end(), v.begin(), v.end());
    }
    measured m = judge(values, s.want);
    m.detail = std::string(stat_text(s.stat)) + " " + m.detail;
    return m;
  });
}

// Sorts all inputs of the table into classes by their statistic, then checks each class's size and
// listed inputs. The statistic must give one value per column, because only the first is read.
property_ptr column_classes(property_head h, std::vector<int> points, column_stat stat,
                            std::vector<column_class> classes) {
  std::string text = std::string("column classes of ") + stat_text(stat) + " over " + ints(points);
  for (const column_class& c : classes)
    text += " (" + window_text(c.w) + " count " + std::to_string(c.count) + " at " + ints(c.inputs) + ")";
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::vector<std::vector<int>> members(classes.size());
    for (int k = 1; k <= t.self.inputs; ++k) {
      const double v = column_values(t.self, points, k, stat).front();
      // The first matching class takes the column, so with windows 0 to 5 and 5 to 10 a value of 5
      // goes to the first. A column that fits no class adds no miss itself; it shows only where a
      // count or a listed input lacks it.
      for (std::size_t c = 0; c < classes.size(); ++c)
        if (outside(v, classes[c].w) == 0.0) {
          members[c].push_back(k);
          break;
        }
    }
    double miss = 0.0;
    std::string detail;
    for (std::size_t c = 0; c < classes.size(); ++c) {
      const column_class& want = classes[c];
      const auto& got = members[c];
      const long n = static_cast<long>(got.size());
      if (want.count >= 0) miss += gap(n, want.count);
      for (int k : want.inputs) miss += std::find(got.begin(), got.end(), k) == got.end();
      detail += (c ? "; " : "") + window_text(want.w) + ": " + std::to_string(n);
      if (n <= 12) detail += " (" + ints(got) + ")";
    }
    return measured{miss, detail};
  });
}

// Counts, for each listed point, the inputs where it sits exactly on a bound or equals point ref,
// and judges the list of counts, one per point.
property_ptr point_statistics(property_head h, point_stat_shape s) {
  // Order follows point_stat; the last name ends in a space for the number of ref.
  static const char* const names[] = {"at lower", "at upper", "at a bound", "agreeing with "};
  const std::string what =
      names[static_cast<int>(s.stat)] + (s.stat == point_stat::agreement ? std::to_string(s.ref) : std::string());
  const std::string text = "point " + what + " over " + ints(s.points) + " " + summary_text(s.want);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::vector<double> values;
    for (int i : s.points) {
      int n = 0;
      for (int k = 1; k <= t.self.inputs; ++k) {
        const design_range& r = design_ranges()[k - 1];
        const double v = t.self.at(i, k);
        switch (s.stat) {
          case point_stat::at_lower: n += v == r.low; break;
          case point_stat::at_upper: n += v == r.upp; break;
          case point_stat::at_bound: n += v == r.low || v == r.upp; break;
          case point_stat::agreement: n += v == t.self.at(s.ref, k); break;
        }
      }
      values.push_back(n);
    }
    measured m = judge(values, s.want);
    m.detail = what + " " + m.detail;
    return m;
  });
}

namespace {

// The loop serves the summed and the largest difference, both starting from 0: differences 0.1 and
// 0.3 give 0.4 summed and 0.3 largest.
double metric_of(const point_table& t, int i, int j, pair_metric m) {
  if (m == pair_metric::unit) return unit_distance(t, i, j);
  if (m == pair_metric::differing) return differing(t, i, j);
  double out = 0.0;
  for (int k = 1; k <= t.inputs; ++k) {
    const double d = std::fabs(t.at(i, k) - t.at(j, k));
    out = m == pair_metric::summed ? out + d : std::max(out, d);
  }
  return out;
}

// Order is ignored, so a statement may name a pair either way round.
bool same_pair(std::pair<int, int> p, int i, int j) {
  return (p.first == i && p.second == j) || (p.first == j && p.second == i);
}

}  // namespace

// Collects distances by mode, judges them as one list, and then checks the named closest and
// farthest pairs. In next mode only list a is read; b appears in the text alone.
property_ptr pair_distances(property_head h, pair_shape s) {
  static const char* const metrics[] = {"unit", "summed", "largest", "differing"};
  static const char* const modes[] = {"pairs", "nearest", "neighbours"};
  const std::string text = std::string(metrics[static_cast<int>(s.metric)]) + " " + modes[static_cast<int>(s.mode)] +
                           " of " + ints(s.a) + " and " + ints(s.b) + " " + summary_text(s.want) + " closest " +
                           ints({s.closest.first, s.closest.second}) + " farthest " +
                           ints({s.farthest.first, s.farthest.second});
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::vector<double> values;
    double lo = 1e300, hi = -1e300;
    std::pair<int, int> lo_at{0, 0}, hi_at{0, 0};
    // Strict comparisons keep the first of several equal extremes, so the named pair must be the
    // first one met.
    auto note = [&](int i, int j, double d) {
      if (d < lo) lo = d, lo_at = {i, j};
      if (d > hi) hi = d, hi_at = {i, j};
    };
    if (s.mode == pair_mode::next) {
      for (std::size_t n = 1; n < s.a.size(); ++n) {
        const double d = metric_of(t.self, s.a[n - 1], s.a[n], s.metric);
        values.push_back(d);
        note(s.a[n - 1], s.a[n], d);
      }
    } else {
      // The sets tell whether a pair will come up from both sides: with a and b both {1,5}, 1-5 is
      // kept and 5-1 skipped. If j is not in a, or i not in b, the pair comes up once and must be
      // kept.
      const std::set<int> in_a(s.a.begin(), s.a.end()), in_b(s.b.begin(), s.b.end());
      for (int i : s.a) {
        double best = 1e300;
        for (int j : s.b) {
          // A pair of two points of both groups is counted once.
          if (j == i || (s.mode == pair_mode::all && j < i && in_a.count(j) && in_b.count(i))) continue;
          const double d = metric_of(t.self, i, j, s.metric);
          if (s.mode == pair_mode::nearest) {
            best = std::min(best, d);
            continue;
          }
          values.push_back(d);
          note(i, j, d);
        }
        // One value per point of a. If b offers no other point this is still 1e300, far beyond
        // ordinary upper limits.
        if (s.mode == pair_mode::nearest) values.push_back(best);
      }
    }
    measured m = judge(values, s.want);
    // A wrong pair adds 1. The nearest mode never calls note, so the pairs stay 0,0 there: a named
    // pair would always miss, and the report leaves them out.
    if (s.closest.first != 0 && !same_pair(s.closest, lo_at.first, lo_at.second)) m.miss += 1.0;
    if (s.farthest.first != 0 && !same_pair(s.farthest, hi_at.first, hi_at.second)) m.miss += 1.0;
    if (s.mode != pair_mode::nearest)
      m.detail += "; closest " + ints({lo_at.first, lo_at.second}) + ", farthest " + ints({hi_at.first, hi_at.second});
    return m;
  });
}

// Scales each column to mean 0 and length 1 once, so the correlation of two columns is then just
// the sum of their products.
property_ptr part_correlations(property_head h, part_correlation_shape s) {
  const std::string text = "correlations over " + ints(s.points) + " of " + ints(s.columns) + " " +
                           summary_text(s.want) + " lowest " + ints({s.lowest.first, s.lowest.second}) +
                           " highest " + ints({s.highest.first, s.highest.second});
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::vector<std::vector<double>> centred;
    for (int k : s.columns) {
      std::vector<double> c;
      for (int i : s.points) c.push_back(t.self.at(i, k));
      const double m = mean_of(c);
      for (double& x : c) x -= m;
      double norm = 0.0;
      for (double x : c) norm += x * x;
      norm = std::sqrt(norm);
      // A column whose norm is 0 becomes all zeros and gives 0 with every other, instead of
      // dividing by 0.
      for (double& x : c) x = norm > 0.0 ? x / norm : 0.0;
      centred.push_back(std::move(c));
    }
    std::vector<double> values;
    double lo = 2.0, hi = -2.0;
    std::pair<int, int> lo_at{0, 0}, hi_at{0, 0};
    for (std::size_t a = 0; a < s.columns.size(); ++a)
      for (std::size_t b = a + 1; b < s.columns.size(); ++b) {
        double r = 0.0;
        for (std::size_t i = 0; i < s.points.size(); ++i) r += centred[a][i] * centred[b][i];
        values.push_back(r);
        if (r < lo) lo = r, lo_at = {s.columns[a], s.columns[b]};
        if (r > hi) hi = r, hi_at = {s.columns[a], s.columns[b]};
      }
    measured m = judge(values, s.want);
    if (s.lowest.first != 0 && !same_pair(s.lowest, lo_at.first, lo_at.second)) m.miss += 1.0;
    if (s.highest.first != 0 && !same_pair(s.highest, hi_at.first, hi_at.second)) m.miss += 1.0;
    m.detail = "correlations " + m.detail + "; lowest at " + ints({lo_at.first, lo_at.second}) + ", highest at " +
               ints({hi_at.first, hi_at.second});
    return m;
  });
}

// Adds the level counts of all the columns slot by slot and holds every level from first to last
// against its window. Counts 3, 1 and 2, 2 total 5, 3; with a window of 4 to 6 for levels 0 to 1,
// the second misses by 1.
property_ptr level_sums(property_head h, std::vector<int> points, std::vector<int> columns,
                        std::vector<level_sum> sums) {
  std::string text = "level sums over " + ints(points) + " in " + ints(columns);
  for (const level_sum& l : sums) text += " (" + ints({l.first, l.last}) + " " + window_text(l.w) + ")";
  return make_property(std::move(h), text, [=](const set_tables& t) {
    std::vector<double> total;
    for (int k : columns) {
      const std::vector<double> c = level_counts_of(t.self, points, k);
      if (total.size() < c.size()) total.resize(c.size(), 0.0);
      for (std::size_t j = 0; j < c.size(); ++j) total[j] += c[j];
    }
    double miss = 0.0;
    std::string detail;
    for (const level_sum& l : sums) {
      double lo = 1e300, hi = -1e300;
      for (int j = l.first; j <= l.last; ++j) {
        // A level beyond the longest column holds 0 points and is still judged.
        const double v = j < static_cast<int>(total.size()) ? total[static_cast<std::size_t>(j)] : 0.0;
        miss += outside(v, l.w);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
      detail += (detail.empty() ? "levels " : "; levels ") + ints({l.first, l.last}) + " hold " + num(lo) +
                (lo == hi ? "" : " to " + num(hi));
    }
    return measured{miss, detail};
  });
}

// Counts the points that match every cell exactly; with no cells, every point counts.
property_ptr joint_holders(property_head h, std::vector<int> points, std::vector<input_value> cells, int count) {
  std::string text = "joint holders among " + ints(points) + " of";
  for (const input_value& c : cells) text += ' ' + std::to_string(c.input) + ':' + num(c.value);
  text += " count " + std::to_string(count);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    long n = 0;
    for (int i : points) {
      bool all = true;
      for (const input_value& c : cells) all = all && t.self.at(i, c.input) == c.value;
      n += all;
    }
    return measured{gap(n, count), std::to_string(n) + " hold them all (want " + std::to_string(count) + ")"};
  });
}

// Compares the two points over all inputs. Only the number of decreases is judged; increases are
// just reported, and equal coordinates count in neither.
property_ptr coordinates_moving(property_head h, int from, int to, int decrease) {
  const std::string text = "from " + std::to_string(from) + " to " + std::to_string(to) + " decrease " +
                           std::to_string(decrease);
  return make_property(std::move(h), text, [=](const set_tables& t) {
    long down = 0, up = 0;
    for (int k = 1; k <= t.self.inputs; ++k) {
      down += t.self.at(to, k) < t.self.at(from, k);
      up += t.self.at(to, k) > t.self.at(from, k);
    }
    return measured{gap(down, decrease), std::to_string(down) + " decrease (want " + std::to_string(decrease) + "), " +
                                             std::to_string(up) + " increase"};
  });
}

}  // namespace quivane::datagen
