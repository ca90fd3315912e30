// The canonical text of a sample set's facts, for the hash in the banner of generated files.
#include <string>

#include "datagen/base/facts_text.h"
#include "datagen/base/sample_set_facts.h"

namespace quivane::datagen {
namespace {

// A band left at its defaults reads "0..-1", so an unstated band stays distinct from a stated
// zero, "0..0".
std::string band(const count_band& b) { return std::to_string(b.low) + ".." + std::to_string(b.high); }

// Each cell becomes " point,column=value" after the name, in list order; with no cells the line
// holds the name alone, so an empty list still leaves a trace in the text.
std::string cells_text(const std::string& name, const std::vector<cell>& cells) {
  std::string out = name;
  for (const cell& c : cells)
    out.append(" ").append(std::to_string(c.point)).append(",").append(std::to_string(c.column)).append("=").append(
        shortest_decimal(c.value));
  return out + "\n";
}

// Writes the fields that belong to the column's kind and leaves out the rest: a change to `grid`
// on a fixed-value column does not alter the text. `k` counts from 1.
std::string column_text(int k, const column_facts& c) {
  std::string out = "column " + std::to_string(k) + " source " + std::to_string(c.source);
  if (c.kind == column_kind::design_fed) {
    // `range_attained` prints as 1 or 0 and `mode` as its position in the enum, so `inside` is 3.
    // Reordering mode_place would therefore change the text, and with it the hash, of unchanged
    // facts.
    out += " grid " + std::to_string(c.grid) + " range " + shortest_decimal(c.range_low) + " " +
           shortest_decimal(c.range_high) + " bounds " + shortest_decimal(c.bound_low) + " " +
           shortest_decimal(c.bound_high) + " attained " + std::to_string(c.range_attained) + " distinct " +
           band(c.distinct) + " unused " + std::to_string(c.max_unused_steps) + " mode " +
           std::to_string(static_cast<int>(c.mode)) + " " + band(c.mode_count);
  } else {
    out += " fixed " + shortest_decimal(c.fixed);
    // A value whose count is not stated ends in "x-1".
    for (const value_count& v : c.values)
      out.append(" ").append(shortest_decimal(v.value)).append("x").append(std::to_string(v.count));
  }
  return out + "\n";
}

std::string rows_text(const sample_set_facts& f) {
  std::string out;
  for (const given_row& r : f.given) out += "given " + std::to_string(r.point) + " " + r.decimals + "\n";
  for (const derived_row& r : f.derived)
    out += cells_text("derived " + std::to_string(r.point) + " from " + std::to_string(r.from), r.changes);
  for (const point_group& g : f.groups) {
    out += list("group " + g.name + " " + tag_text(g.tag) + " points", g.points) + list("columns", g.columns);
    for (const auto& v : g.values) out += list("values", v);
  }
  return out;
}

// Unstated entries are written with their markers, -1 for counts and 0 for `first_at` and
// `split_after`, so every number keeps its place on the line.
std::string fixed_text(const fixed_value_facts& x) {
  std::string out = "fixed at " + std::to_string(x.at_fixed) + " first " + std::to_string(x.first_at) +
                    " split " + std::to_string(x.split_after) + " " + std::to_string(x.off_before) + " " +
                    std::to_string(x.off_after) + "\n";
  out += list("fixed known_at", x.known_at) + list("fixed last_at", x.last_at) + list("fixed known_off", x.known_off);
  for (const deviation_band& d : x.histogram)
    out += "fixed deviations " + band(d.deviations) + " points " + std::to_string(d.points) + "\n";
  return out;
}

// Strengths are part of the text, so turning a target into a binding statement changes the hash
// even when its numbers stay the same.
std::string structure_text(const sample_set_facts& f) {
  std::string out = cells_text("outside bounds " + tag_text(f.outside_bounds.tag), f.outside_bounds.cells);
  out += "bounds " + tag_text(f.bounds.tag) + " " + std::to_string(f.bounds.on_lower) + " " +
         std::to_string(f.bounds.on_upper) + "\n" + fixed_text(f.fixed);
  out += list("distances " + tag_text(f.distances.tag) + " " + std::to_string(f.distances.pairs_one_apart) + " " +
                  std::to_string(f.distances.min_apart) + " " + band(f.distances.cluster_band),
              f.distances.cluster);
  out += list("unique " + tag_text(f.unique.tag), f.unique.columns);
  for (const ball_facts& b : f.balls)
    out += list("ball " + tag_text(b.tag) + " " + std::to_string(b.centre) + " " + shortest_decimal(b.inside) +
                    " " + shortest_decimal(b.outside),
                b.columns) +
           list("members", b.members) + list("at_zero", b.at_zero);
  return out + "extremes " + tag_text(f.extremes.tag) + " " + shortest_decimal(f.extremes.smallest) + " " +
         shortest_decimal(f.extremes.largest) + "\n";
}

}  // namespace

// The order is the size line, the columns, the rows and groups, then the structure. Labels,
// spacing and order all feed the hash, so editing any of them changes it for every set that has
// such a line.
std::string facts_text(const sample_set_facts& f) {
  std::string out = "sample set " + f.name + " " + std::to_string(f.points) + " x " + std::to_string(f.inputs) +
                    " digits " + std::to_string(f.significant_digits) + "\n";
  for (std::size_t k = 0; k < f.columns.size(); ++k) out += column_text(static_cast<int>(k) + 1, f.columns[k]);
  return out + rows_text(f) + structure_text(f);
}

}  // namespace quivane::datagen
