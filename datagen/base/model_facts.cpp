// The canonical text of a model's facts, for the hash in the banner of generated files.
#include "datagen/base/model_facts.h"

#include <cmath>
#include <type_traits>

#include "datagen/emit.h"
#include "datagen/base/facts_text.h"

namespace quivane::datagen {
namespace {

// One line for an optional property, or nothing where the facts do not state it, so an absent
// property leaves no trace in the text. An approximate value needs its own branch at compile time,
// since std::to_string takes no such type. A bool comes out as 1 or 0.
template <class T>
std::string item(const std::string& name, const std::optional<stated<T>>& v) {
  if (!v) return "";
  if constexpr (std::is_same_v<T, approximate>)
    return name + " " + shortest_decimal(v->value.value) + " +- " + shortest_decimal(v->value.half_width) +
           " " + tag_text(v->tag) + "\n";
  else
    return name + " " + std::to_string(v->value) + " " + tag_text(v->tag) + "\n";
}

// The magnitude threshold is written even where no count goes with it; the optional properties
// beside it appear only when stated. The order of the items is part of the text and so of its
// hash.
std::string pcoef_text(const pcoef_properties& p) {
  return item("pcoef.minimum_index", p.minimum_index) + item("pcoef.maximum_index", p.maximum_index) +
         item("pcoef.positive", p.positive_count) + item("pcoef.negative", p.negative_count) +
         item("pcoef.none_zero", p.none_zero) + item("pcoef.all_distinct", p.all_distinct) +
         "pcoef.above " + shortest_decimal(p.above_magnitude) + "\n" +
         item("pcoef.above_count", p.above_magnitude_count) +
         item("pcoef.smallest_magnitude_index", p.smallest_magnitude_index) +
         item("pcoef.exact_sum", p.exact_sum) + item("pcoef.sum_ratio", p.sum_ratio_to_largest);
}

// Each repeated theta value gives a line of its own, in the order the facts list them, so
// reordering the repeats changes the text although the statistics stay the same.
std::string theta_text(const theta_properties& t) {
  std::string out = "theta.minimum " + std::to_string(t.minimum_index) + "\ntheta.maximum " +
                    std::to_string(t.maximum_index) + "\ntheta.distinct " + std::to_string(t.distinct_count) + "\n";
  for (const auto& r : t.repeats) out += list("theta.repeat", r.indices);
  return out + "theta.above " + shortest_decimal(t.above) + "\n" + list("theta.above_indices", t.above_indices) +
         list("theta.largest_two", t.largest_two);
}

// Empty for a recipe without bands, bounds or free slopes, so that the text of every other recipe stays.
std::string bands_text(const generator_recipe& r) {
  std::string out;
  // Edges and counts differ in length by one, so the word between them marks where the edges end:
  // two edges are followed by three counts. Each part here starts with a space and ends without a
  // newline, because it is appended to the recipe's single line.
  if (!r.band_edges.empty()) {
    out.append(" bands");
    for (double e : r.band_edges) out.append(" ").append(shortest_decimal(e));
    out.append(" counts");
    for (int c : r.band_counts) out.append(" ").append(std::to_string(c));
  }
  if (std::isfinite(r.free_low) && std::isfinite(r.free_high))
    out.append(" free weights ").append(shortest_decimal(r.free_low)).append(" to ").append(shortest_decimal(r.free_high));
  if (!r.free_slopes.empty()) {
    out.append(" free slopes");
    for (int k : r.free_slopes) out.append(" ").append(std::to_string(k));
  }
  if (!r.shape_beta.empty()) {
    out.append(" shape beta");
    for (double b : r.shape_beta) out.append(" ").append(shortest_decimal(b));
  }
  return out;
}

// The range shape's part of the recipe line. The iteration count is the switch: at zero the whole
// part is left out, whatever the other range fields hold. Once it is on, the value and weight
// ranges and the least magnitude are written in full, and the flags only where set.
std::string range_recipe_text(const generator_recipe& r) {
  if (r.range_iterations <= 0) return "";
  std::string out = " range shape " + std::to_string(r.range_iterations) + " values " +
                    shortest_decimal(r.range_value_low) + " " + shortest_decimal(r.range_value_high) + " weights " +
                    shortest_decimal(r.range_weight_low) + " " + shortest_decimal(r.range_weight_high) + " least " +
                    shortest_decimal(r.range_least_magnitude) +
                    (r.range_magnitude_count ? " magnitude count" : "") +
                    (r.range_grid_binding ? " grid where binding" : "") +
                    (r.range_free_columns ? " free columns" : "") + (r.range_band_windows ? " band windows" : "");
  // Each window is written as point, low and high joined by colons, so that it stays one word of
  // the line and the windows can follow one another without a count in front.
  for (const range_window& w : r.range_windows) {
    out += ' ';
    out += std::to_string(w.point);
    out += ':';
    out += shortest_decimal(w.low);
    out += ':';
    out += shortest_decimal(w.high);
  }
  for (const pinned_value& pin : r.range_pins)
    out += " pin " + std::to_string(pin.point) + ":" + shortest_decimal(pin.value);
  for (const range_band_group& g : r.range_band_groups) {
    out += " band group";
    for (int i : g.points) out += ' ' + std::to_string(i);
    out += " counts";
    for (int c : g.counts) out += ' ' + std::to_string(c);
  }
  for (const range_mean_magnitude& m : r.range_mean_magnitudes)
    out += " mean " + std::to_string(m.first) + ".." + std::to_string(m.last) + ":" + shortest_decimal(m.mean);
  if (r.range_variance_rounds > 0) out += " variance rounds " + std::to_string(r.range_variance_rounds);
  return out;
}

// The first eight values are written for every recipe; the later choices add words only where they
// leave their default. That keeps the text, and with it the hash, of a recipe that does not use an
// option. A new option has to do the same: add nothing at its default, and otherwise start with a
// space and a name of its own.
std::string recipe_text(const generator_recipe& r) {
  return "recipe " + std::to_string(r.seed) + " " + std::to_string(r.shapes_tried) + " " +
         shortest_decimal(r.response_amplitude) + " " + shortest_decimal(r.noise_amplitude) + " " +
         std::to_string(r.lattice_values) + " " + std::to_string(r.block_size) + " " +
         shortest_decimal(r.residual_weight) + " " +
         shortest_decimal(r.tolerance_share) +
         (r.pulled_back > 0 ? " pulled back " + std::to_string(r.pulled_back) : "") +
         (r.grid_only_where_binding ? " grid only where binding" : "") +
         (r.off_grid_from_shape ? " off grid from shape" : "") + (r.pins_in_shape ? " pins in shape" : "") +
         (r.measured_share > 0 ? " measured share " + shortest_decimal(r.measured_share) : "") +
         (r.range_margin != 1.0 ? " range margin " + shortest_decimal(r.range_margin) : "") +
         (r.ridge > 0 ? " ridge " + shortest_decimal(r.ridge) : "") +
         (r.spread_clamped ? " spread clamped" : "") + (r.signed_sums_exact ? " signed sums exact" : "") +
         (r.resum_after_outputs ? " resum after outputs" : "") +
         (r.grid_by_lattice ? " grid by lattice" : "") + (r.reach_checked ? " reach checked" : "") +
         (r.joint_exact_walk ? " joint exact walk" : "") +
         (r.output_levers ? " output levers" : "") +
         (r.calm_tail > 0 ? " calm tail " + std::to_string(r.calm_tail) : "") +
         (r.free_magnitude_below > 0 ? " free magnitude below " + shortest_decimal(r.free_magnitude_below) : "") +
         (r.projection_rounds > 0 ? " projection rounds " + std::to_string(r.projection_rounds) : "") +
         (r.response_variance ? " response variance" : "") +
         (r.weights_variance ? " weights variance" : "") +
         (r.convex_values ? " convex values margin " + std::to_string(r.convex_margin) : "") +
         (r.off_grid_lattice ? " off grid lattice" : "") +
         (r.curvature_steps > 0 ? " curvature steps " + std::to_string(r.curvature_steps) : "") +
         (r.variance_step_form ? " variance step form" : "") +
         (r.bkz_tours > 0 ? " bkz tours " + std::to_string(r.bkz_tours) : "") + bands_text(r) +
         range_recipe_text(r) + "\n";
}

}  // namespace

// The first rule that applies wins: absolute, then relative, then significant digits. For the
// last, the decimal's leading digit sets the scale: 12.34567 with 10 digits has floor(log10) = 1,
// so its tenth digit stands at 10^(1 - 9) = 1e-8 and the tolerance is half of that, 5e-9.
double grid_tolerance(const sample_value_grid& g, long double decimal) {
  if (g.absolute > 0) return g.absolute;
  if (g.relative > 0) return static_cast<double>(g.relative * std::fabs(decimal));
  return static_cast<double>(0.5L * std::pow(10.0L, std::floor(std::log10(std::fabs(decimal))) - (g.significant_digits - 1)));
}

// Finds the grid decimal that V belongs to, then measures the distance in tolerances. With 5
// decimals and an absolute tolerance of 1e-5, V = 1.234567 scales to 123456.7: centred, it takes
// 123457 units and misses by 0.3; above, it takes 123456 units and misses by 0.7.
double grid_miss(const sample_value_grid& g, double v, long long& units) {
  const long double scale = std::pow(10.0L, g.decimals);
  const long double scaled = static_cast<long double>(v) * scale;
  // The floor goes down for negative values too, so the decimal of an "above" window lies at or
  // below V on both sides of zero: -123456.7 takes -123457 units.
  units = g.window == grid_window::above ? std::llround(std::floor(scaled)) : std::llround(scaled);
  const long double decimal = static_cast<long double>(units) / scale;
  // The subtraction is done in long double and narrowed only after the division, since the miss is
  // tiny beside V and would lose digits where long double is the wider type.
  const long double miss = static_cast<long double>(v) - decimal;
  // Above the decimal the window is the tolerance itself; centred it reaches either side.
  return static_cast<double>((g.window == grid_window::above ? miss : std::fabs(miss)) / grid_tolerance(g, decimal));
}

// Starts from bounds that exclude nothing and lets each binding statement narrow them; targets are
// passed over, so they never restrict the convex step. The properties of the weights are read
// afterwards, as they are fields of the facts and not statements.
convex_bounds binding_bounds(const model_facts& f) {
  convex_bounds b;
  for (const auto& statement : f.statements)
    if (statement->tag() == strength::binding) statement->add_bounds(b);
  // The smallest and the largest weight, where they are given and bind, bound every weight.
  const auto given = [&](const std::optional<stated<int>>& at, double& bound) {
    // Needs both a binding index and a given weight at that index; otherwise the bound stays as
    // the statements left it. If point 7 is bound as the smallest and given as -3.2, no weight may
    // go below -3.2. A weight whose sign is the generator's choice cannot serve, because its
    // signed value is not a stated fact.
    if (!at || at->tag != strength::binding) return;
    for (const given_weight& g : f.given_pcoef)
      if (g.index == at->value && !g.sign_ours) bound = g.value;
  };
  given(f.pcoef.minimum_index, b.weight_low);
  given(f.pcoef.maximum_index, b.weight_high);
  // The count is copied only when it binds, as -1 stands for "not stated" while 0 is a real demand
  // that turns the bounds into a pattern.
  if (f.pcoef.positive_count && f.pcoef.positive_count->tag == strength::binding)
    b.positive_count = f.pcoef.positive_count->value;
  if (f.pcoef.negative_count && f.pcoef.negative_count->tag == strength::binding)
    b.negative_count = f.pcoef.negative_count->value;
  return b;
}

// Writes the facts in one fixed order, from the model's sizes to its recipe. The hash is taken
// over this text, so a changed word, order or number format alters the hash of each model whose
// text contains it, even when no fact has changed.
std::string facts_text(const model_facts& f) {
  std::string out = "model " + f.name + " set " + f.sample_set + " d " + std::to_string(f.d) + " n " +
                    std::to_string(f.n) + " trend " + (f.trend == trend_kind::constant ? "constant" : "linear") +
                    " nused " + std::to_string(f.nused) + " uselog " + std::to_string(f.uselog) + "\n";
  out += list("scalars", std::vector<double>{f.p, f.evp, f.offset, f.sigmasqr});
  out += list("theta", f.theta) + list("beta", f.beta);
  // Given weights keep the order of the facts' table, and a sign chosen by the generator is
  // marked, so that the same number with a stated sign gives a different text.
  for (const given_weight& g : f.given_pcoef)
    out += "given " + std::to_string(g.index) + " " + shortest_decimal(g.value) + (g.sign_ours ? " sign ours" : "") + "\n";
  out += pcoef_text(f.pcoef) + theta_text(f.theta_stats);
  if (f.sample_values) {
    out += "sample values " + std::to_string(f.sample_values->decimals) + " places " +
           std::to_string(f.sample_values->significant_digits) + " digits " + tag_text(f.sample_values->tag) + "\n";
    const sample_value_grid& g = *f.sample_values;
    // The binding points are listed only when the grid does not bind everywhere. The lines after
    // it follow the same habit: each appears only when its field is in use, and a plain centred
    // grid needs just the line above.
    if (!g.everywhere) out += list("sample values bind at", g.binding_points);
    if (g.relative > 0) out += "sample values relative " + shortest_decimal(g.relative) + "\n";
    if (g.absolute > 0) out += "sample values absolute " + shortest_decimal(g.absolute) + "\n";
    if (g.window == grid_window::above) out += "sample values at or above their decimal\n";
    if (g.off_grid_at_most > 0) out += "sample values off the grid at most " + std::to_string(g.off_grid_at_most) + "\n";
    for (const pinned_value& p : g.pinned)
      out += "sample value pinned " + std::to_string(p.point) + " " + shortest_decimal(p.value) + "\n";
  }
  // The kind is written as the number of its enumerator, so reordering output_kind would change
  // this text for models with references.
  for (const reference_output& r : f.references)
    out += list("reference " + r.name + " " + std::to_string(static_cast<int>(r.kind)) + " " +
                    shortest_decimal(r.value) + " " + shortest_decimal(r.tolerance) + " " + tag_text(r.tag),
                r.xin);
  for (const far_sum& s : f.far_sums)
    out += "far sum " + shortest_decimal(s.fill) + " " + shortest_decimal(s.smallest.value) + " +- " +
           shortest_decimal(s.smallest.half_width) + " " + tag_text(s.tag) + "\n";
  // Each statement supplies its own text and is added as it comes, so the order of the list
  // counts, and a new kind of statement needs no change here.
  for (const auto& statement : f.statements) out += statement->text();
  return out + recipe_text(f.recipe);
}

}  // namespace quivane::datagen
