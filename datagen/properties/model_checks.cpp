// The checks of one model's data, grouped as the facts are: fixed values, the invariants
// every model keeps, the statistics of theta, the properties of pcoef, outputs at given
// inputs and the model's values at its own sample points.
#include "datagen/properties/model_checks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "datagen/properties/real_text.h"
#include "datagen/weights/correlation.h"
#include "datagen/weights/extended.h"

namespace quivane::datagen {
namespace {

// The strength given to results whose facts are not tagged one by one; the others take the tag
// stored with their fact.
constexpr strength bind = strength::binding;

std::string dec(double v) { return real_text(v); }

// Compares bit patterns rather than values: +0.0 and -0.0 count as different although == calls
// them equal, and a NaN matches a NaN of the same bits although == never does. The checks that
// demand the very same double rely on this.
bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

std::vector<double> pcoef_of(const model_facts& f, const surrogate_parameters& d) {
  return {d.pcoef, d.pcoef + f.n};
}

// An element of a stored array that differs from the facts, or -1.
int first_difference(const double* stored, const std::vector<double>& want) {
  // The length comes from the facts, so the stored array must hold at least that many elements.
  // The index returned counts from 0; the theta message adds 1 to it, while the beta message uses
  // it as it is because beta starts at beta(0).
  for (std::size_t i = 0; i < want.size(); ++i)
    if (!same_bits(stored[i], want[i])) return static_cast<int>(i);
  return -1;
}

// Each scalar gets its own result, but theta and beta get one each, which names only the first
// element that differs. A failure does not stop the function, so the report covers every fixed
// value.
void check_fixed_values(const model_facts& f, const surrogate_parameters& d, property_report& out) {
  const std::string m = f.name + ".";
  out.push_back(check(m + "nused", bind, d.nused == f.nused, std::to_string(d.nused)));
  out.push_back(check(m + "uselog", bind, d.uselog == f.uselog, std::to_string(d.uselog)));
  out.push_back(check(m + "p", bind, same_bits(d.p, f.p), dec(d.p)));
  out.push_back(check(m + "evp", bind, same_bits(d.evp, f.evp), dec(d.evp)));
  out.push_back(check(m + "offset", bind, same_bits(d.offset, f.offset), dec(d.offset)));
  out.push_back(check(m + "sigmasqr", bind, same_bits(d.sigmasqr, f.sigmasqr), dec(d.sigmasqr)));
  const int theta_diff = first_difference(d.theta, f.theta);
  out.push_back(check(m + "theta.values", bind, theta_diff < 0,
                      theta_diff < 0 ? "all " + std::to_string(f.d) + " as stated"
                                     : "theta(" + std::to_string(theta_diff + 1) + ") differs"));
  const int beta_diff = first_difference(d.beta, f.beta);
  out.push_back(check(m + "beta.values", bind, beta_diff < 0,
                      beta_diff < 0 ? "beta(0) " + dec(d.beta[0]) + ", the rest as stated"
                                    : "beta(" + std::to_string(beta_diff) + ") differs"));
  // The index of a given weight counts from 1, hence the subtraction. With sign_ours set, only the
  // magnitude is compared, so a stated 2.5 accepts a stored -2.5; otherwise sign and value must
  // match bit for bit.
  for (const given_weight& g : f.given_pcoef) {
    const double v = d.pcoef[g.index - 1];
    const bool held = g.sign_ours ? same_bits(std::fabs(v), std::fabs(g.value)) : same_bits(v, g.value);
    out.push_back(check(m + "pcoef(" + std::to_string(g.index) + ")", bind, held,
                        dec(v) + (g.sign_ours ? " (magnitude stated, sign ours)" : "")));
  }
}

// Accepts +0.0 but rejects -0.0, which v == 0.0 alone cannot tell apart, so the sign bit is tested
// as well. Subnormals are finite and need a test of their own.
bool plain_real(double v) {
  return std::isfinite(v) && !(v == 0.0 && std::signbit(v)) && std::fpclassify(v) != FP_SUBNORMAL;
}

// Returns how many of the N values fail plain_real, so 0 is the good result.
int plain_count(const double* v, int n) {
  int bad = 0;
  for (int i = 0; i < n; ++i) bad += !plain_real(v[i]);
  return bad;
}

void check_invariants(const model_facts& f, const surrogate_parameters& d, property_report& out) {
  const std::string m = f.name + ".";
  int nonpositive = 0;
  // Written as a negated comparison so that a NaN counts as not positive; theta <= 0.0 would let
  // it through.
  for (int k = 0; k < f.d; ++k) nonpositive += !(d.theta[k] > 0.0);
  out.push_back(check(m + "theta.positive", bind, nonpositive == 0, std::to_string(nonpositive) + " not positive"));
  int zeros = 0;
  // Starts at 1 because beta(0) is the constant of the trend; the d slopes follow it. A constant
  // trend needs all d slopes to be +0.0, and any other kind needs none to be. A slope of -0.0 is
  // not counted as zero here, so it fails the constant case.
  for (int k = 1; k <= f.d; ++k) zeros += same_bits(d.beta[k], 0.0);
  out.push_back(check(m + "beta.trend_kind", bind,
                      f.trend == trend_kind::constant ? zeros == f.d : zeros == 0,
                      std::to_string(zeros) + " of beta(1..d) are +0.0"));
  // The two must agree: either uselog and offset are both zero or neither is.
  out.push_back(check(m + "uselog.offset", bind, (d.uselog == 0) == (d.offset == 0.0),
                      "uselog " + std::to_string(d.uselog) + ", offset " + dec(d.offset)));
  const double scalars[] = {d.p, d.evp, d.sigmasqr, d.offset};
  // Covers every real that the checks read from the model: the n by d sample table, d values of
  // theta, d + 1 of beta, n weights and the four scalars.
  const int bad = plain_count(d.s, f.n * f.d) + plain_count(d.theta, f.d) + plain_count(d.beta, f.d + 1) +
                  plain_count(d.pcoef, f.n) + plain_count(scalars, 4);
  out.push_back(check(m + "reals.plain", bind, bad == 0,
                      std::to_string(bad) + " NaN, infinite, negative-zero or subnormal values"));
  // The weights of a fit with a constant term sum to zero up to rounding, so the bound scales with
  // the largest weight: a largest magnitude of 200 allows a sum of about 2e-11. If every weight
  // were zero, the bound would be 0 and the sum would have to be exactly 0.
  double largest = 0.0;
  for (int i = 0; i < f.n; ++i) largest = std::max(largest, std::fabs(d.pcoef[i]));
  const double sum = exact_sum_of(pcoef_of(f, d));
  out.push_back(check(m + "pcoef.kriging_sum", bind, std::fabs(sum) <= 1e-13 * largest,
                      "|sum| " + dec(std::fabs(sum)) + " against 1e-13 * " + dec(largest)));
}

void check_theta_stats(const model_facts& f, const surrogate_parameters& d, property_report& out) {
  const theta_properties& t = f.theta_stats;
  // A distinct count of 0 means that no statistics of theta are stated, since real data has at
  // least one distinct value; all the results below are then left out, not failed.
  if (t.distinct_count == 0) return;
  const std::string m = f.name + ".theta.";
  const std::vector<double> v(d.theta, d.theta + f.d);
  // Both searches return the first of equal elements, so on a tie the stated index must be the
  // lowest one. Adding 1 turns the offset into the numbering from 1 that the facts use.
  const auto lo = std::min_element(v.begin(), v.end()) - v.begin() + 1;
  const auto hi = std::max_element(v.begin(), v.end()) - v.begin() + 1;
  out.push_back(check(m + "minimum", bind, lo == t.minimum_index, "theta(" + std::to_string(lo) + ")"));
  out.push_back(check(m + "maximum", bind, hi == t.maximum_index, "theta(" + std::to_string(hi) + ")"));
  const std::set<double> distinct(v.begin(), v.end());
  out.push_back(check(m + "distinct", bind, static_cast<int>(distinct.size()) == t.distinct_count,
                      std::to_string(distinct.size()) + " distinct"));
  // Each stated repeat holds one value, at exactly the stated inputs.
  int repeats_held = 0;
  // The list built here rises with k and is compared whole, so the stated indices must be in
  // ascending order and there must be at least one. For stated inputs {2, 5}, the value is taken
  // from theta(2); if theta(7) held it too, the list would be {2, 5, 7} and the repeat would not
  // hold.
  for (const auto& r : t.repeats) {
    const double value = v[static_cast<std::size_t>(r.indices[0] - 1)];
    std::vector<int> at;
    for (int k = 0; k < f.d; ++k)
      if (v[k] == value) at.push_back(k + 1);
    repeats_held += at == r.indices;
  }
  out.push_back(check(m + "repeats", bind, repeats_held == static_cast<int>(t.repeats.size()),
                      std::to_string(repeats_held) + " of " + std::to_string(t.repeats.size()) + " as stated"));
  // The other direction of the repeats check: counting the values that occur more than once, and
  // comparing with the number of stated repeats, catches a repeat that the facts do not mention.
  int more_than_one = 0;
  for (double x : distinct) more_than_one += std::count(v.begin(), v.end(), x) > 1;
  out.push_back(check(m + "repeated_values", bind, more_than_one == static_cast<int>(t.repeats.size()),
                      std::to_string(more_than_one) + " values occur more than once"));
  // The comparison is strict, so a theta equal to the threshold is not above it. The list is
  // ascending, and the stated one must be as well.
  std::vector<int> above;
  for (int k = 0; k < f.d; ++k)
    if (v[k] > t.above) above.push_back(k + 1);
  out.push_back(check(m + "above", bind, above == t.above_indices,
                      std::to_string(above.size()) + " above " + dec(t.above)));
  // Sorts input numbers by their theta and takes the last two, so d must be at least 2. With theta
  // {0.5, 3, 0.1, 2} the order is {3, 1, 4, 2}, the last two are {4, 2}, and sorting them gives
  // {2, 4}, the ascending form that the facts must use. The stable sort leaves equal values in
  // input order, so a tie favours the higher input number.
  std::vector<int> order(f.d);
  for (int k = 0; k < f.d; ++k) order[k] = k + 1;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return v[a - 1] < v[b - 1]; });
  std::vector<int> two = {order[f.d - 2], order[f.d - 1]};
  std::sort(two.begin(), two.end());
  out.push_back(check(m + "largest_two", bind, two == t.largest_two,
                      "theta(" + std::to_string(two[0]) + "), theta(" + std::to_string(two[1]) + ")"));
}

// Adds a result only when the facts state the property, with the strength of that statement. The
// arguments are evaluated before the call even when nothing is stated, so callers must test an
// optional before reading its value.
template <class T>
void stated_check(property_report& out, const std::string& name, const std::optional<stated<T>>& s, bool held,
                  const std::string& detail) {
  if (s) out.push_back(check(name, s->tag, held, detail));
}

void check_pcoef_range(const model_facts& f, const std::vector<double>& p, property_report& out) {
  const pcoef_properties& pp = f.pcoef;
  const std::string m = f.name + ".pcoef.";
  const auto lo = std::min_element(p.begin(), p.end()) - p.begin() + 1;
  const auto hi = std::max_element(p.begin(), p.end()) - p.begin() + 1;
  // A stated extreme must also be unique. The search finds only the first of equal weights, so
  // without the tie count a second weight of the same value would go unnoticed.
  if (pp.minimum_index) {
    const long ties = std::count(p.begin(), p.end(), p[static_cast<std::size_t>(lo - 1)]);
    stated_check(out, m + "minimum", pp.minimum_index, lo == pp.minimum_index->value && ties == 1,
                 "smallest pcoef(" + std::to_string(lo) + ") = " + dec(p[static_cast<std::size_t>(lo - 1)]));
  }
  if (pp.maximum_index) {
    const long ties = std::count(p.begin(), p.end(), p[static_cast<std::size_t>(hi - 1)]);
    stated_check(out, m + "maximum", pp.maximum_index, hi == pp.maximum_index->value && ties == 1,
                 "largest pcoef(" + std::to_string(hi) + ") = " + dec(p[static_cast<std::size_t>(hi - 1)]));
  }
}

// One pass gathers all the counts, whether or not the facts state them; stated_check then drops
// the results that nothing asks for.
void check_pcoef_counts(const model_facts& f, const std::vector<double>& p, property_report& out) {
  const pcoef_properties& pp = f.pcoef;
  const std::string m = f.name + ".pcoef.";
  int positive = 0, negative = 0, zero = 0, above = 0;
  for (double v : p) {
    positive += v > 0;
    negative += v < 0;
    // A weight of -0.0 counts as zero too, since the comparison is by value.
    zero += v == 0;
    above += std::fabs(v) > pp.above_magnitude;
  }
  // Gives an empty text when nothing is stated, because the detail strings are built before
  // stated_check can discard them.
  const auto want = [](const std::optional<stated<int>>& s) { return s ? std::to_string(s->value) : ""; };
  stated_check(out, m + "positive", pp.positive_count, pp.positive_count && positive == pp.positive_count->value,
               std::to_string(positive) + " positive (want " + want(pp.positive_count) + ")");
  stated_check(out, m + "negative", pp.negative_count, pp.negative_count && negative == pp.negative_count->value,
               std::to_string(negative) + " negative (want " + want(pp.negative_count) + ")");
  stated_check(out, m + "none_zero", pp.none_zero, zero == 0, std::to_string(zero) + " zero");
  // A set keeps one copy of each value, so its size reaches n only if no two weights are equal.
  const std::set<double> distinct(p.begin(), p.end());
  stated_check(out, m + "all_distinct", pp.all_distinct, static_cast<int>(distinct.size()) == f.n,
               std::to_string(distinct.size()) + " distinct");
  stated_check(out, m + "above", pp.above_magnitude_count,
               pp.above_magnitude_count && above == pp.above_magnitude_count->value,
               std::to_string(above) + " above " + dec(pp.above_magnitude) + " in magnitude (want " +
                   want(pp.above_magnitude_count) + ")");
  // Compares magnitudes, so the weight found may be negative. On a tie the first is taken, and
  // unlike the minimum and maximum above, no uniqueness is required.
  if (pp.smallest_magnitude_index) {
    const auto at = std::min_element(p.begin(), p.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); }) -
                    p.begin() + 1;
    stated_check(out, m + "smallest_magnitude", pp.smallest_magnitude_index, at == pp.smallest_magnitude_index->value,
                 "smallest |pcoef(" + std::to_string(at) + ")| = " + dec(std::fabs(p[static_cast<std::size_t>(at - 1)])));
  }
}

void check_pcoef_sum(const model_facts& f, const std::vector<double>& p, property_report& out) {
  const pcoef_properties& pp = f.pcoef;
  const std::string m = f.name + ".pcoef.";
  // Weights of both signs nearly cancel, so a plain running sum could be mostly rounding error;
  // the stated values refer to the exact sum.
  const double sum = exact_sum_of(p);
  if (pp.exact_sum) {
    const approximate a = pp.exact_sum->value;
    stated_check(out, m + "exact_sum", pp.exact_sum, std::fabs(sum - a.value) <= a.half_width,
                 "exact sum " + dec(sum) + " (want " + dec(a.value) + " +- " + dec(a.half_width) + ")");
  }
  // The ratio keeps the sign of the sum, while the divisor is a magnitude: a sum of -3e-14 with a
  // largest weight of 150 gives -2e-16. If all weights were zero, the ratio would be NaN, the
  // comparison false and the result a failure.
  if (pp.sum_ratio_to_largest) {
    double largest = 0.0;
    for (double v : p) largest = std::max(largest, std::fabs(v));
    const double ratio = sum / largest;
    const approximate a = pp.sum_ratio_to_largest->value;
    stated_check(out, m + "sum_ratio", pp.sum_ratio_to_largest, std::fabs(ratio - a.value) <= a.half_width,
                 "sum / max |pcoef| = " + dec(ratio) + " (want " + dec(a.value) + ")");
  }
}

// The model's output where every correlation term is +0.0: the trend summed as the
// evaluation sums it, through the output transform.
double trend_output(const model_facts& f, const surrogate_parameters& d, const double* xin) {
  // The terms are added one at a time from beta(0) upwards because check_references compares this
  // result bit for bit; another order of summation could change the last bit.
  double yj = d.beta[0];
  for (int k = 0; k < f.d; ++k) yj = yj + d.beta[k + 1] * xin[k];
  return d.uselog == 0 ? yj : d.offset + std::exp(yj);
}

void check_references(const model_facts& f, const surrogate_parameters& d, const model_evaluator& evaluate,
                      property_report& out) {
  for (const reference_output& r : f.references) {
    // Evaluates the same input twice and requires identical bits, so a result that depends on what
    // an earlier call left behind fails whatever kind of output is stated.
    const double got = evaluate(d, r.xin.data());
    const double again = evaluate(d, r.xin.data());
    bool held = same_bits(got, again);
    // Each kind adds its own condition to repeatability. For a stated value, a NaN output fails
    // because its comparison with the tolerance is false; only the nan kind accepts one.
    switch (r.kind) {
      case output_kind::trend_exactly: held = held && same_bits(got, trend_output(f, d, r.xin.data())); break;
      case output_kind::nan: held = held && std::isnan(got); break;
      case output_kind::value: held = held && std::fabs(got - r.value) <= r.tolerance; break;
      case output_kind::exact: held = held && same_bits(got, r.value); break;
    }
    out.push_back(check(f.name + ".output." + r.name, r.tag, held, "gives " + dec(got)));
  }
}

void check_far_sums(const model_facts& f, const surrogate_parameters& d, property_report& out) {
  for (const far_sum& fs : f.far_sums) {
    // The point tested has the same fill value in every input: the stride of 0 makes each input
    // read that one double. The smallest exponent over the sample points belongs to the largest
    // correlation, exp(-sum), so it bounds how far every other term has vanished.
    double smallest = HUGE_VAL;
    for (int i = 0; i < f.n; ++i) {
      const double sum = correlation_exponent(&fs.fill, 0, d.s, static_cast<std::size_t>(f.n),
                                              static_cast<std::size_t>(i), f.d, d.theta, d.p);
      smallest = std::min(smallest, sum);
    }
    out.push_back(check(f.name + ".far_sum." + dec(fs.fill), fs.tag,
                        std::fabs(smallest - fs.smallest.value) <= fs.smallest.half_width,
                        "smallest correlation exponent " + dec(smallest) + " (want about " + dec(fs.smallest.value) + ")"));
  }
}

// The grid at every point but the few whose values the exact conditions set: those may lie
// off it, never at a binding or pinned point; the report names them and how far they lie.
void check_grid_but_off_grid(const model_facts& f, const sample_value_grid& g, const std::vector<double>& y,
                             property_report& out) {
  // Marks the points that may not leave the grid. Both lists number points from 1, and a point in
  // both is simply marked twice.
  std::vector<bool> stated(static_cast<std::size_t>(f.n), false);
  for (int i : g.binding_points) stated[static_cast<std::size_t>(i - 1)] = true;
  for (const pinned_value& p : g.pinned) stated[static_cast<std::size_t>(p.point - 1)] = true;
  int off = 0, stated_off = 0, farthest_point = 0;
  double farthest = 0.0;
  std::string points;
  for (int i = 0; i < f.n; ++i) {
    long long units = 0;
    // A miss is measured in tolerances, so up to 1.0 is on the grid. A NaN miss fails this test
    // and counts as off.
    if (grid_miss(g, y[i], units) <= 1.0) continue;
    ++off;
    stated_off += stated[static_cast<std::size_t>(i)];
    if (!points.empty()) points += ',';
    points += std::to_string(i + 1);
    // The nearest decimal is units / 10^decimals: with 3 decimals, 12345 units stand for 12.345,
    // and a value of 12.3462 lies about 0.0012 from it.
    const double distance = std::fabs(y[i] - static_cast<double>(units) / std::pow(10.0, g.decimals));
    if (!(distance <= farthest)) {
      farthest = distance;
      farthest_point = i + 1;
    }
  }
  std::string detail = std::to_string(off) + " of " + std::to_string(f.n) + " off their decimal (at most " +
                       std::to_string(g.off_grid_at_most) + ", none at a stated point)";
  if (off > 0)
    detail += ": points " + points + "; farthest " + dec(farthest) + " from its decimal at point " +
              std::to_string(farthest_point) + (stated_off > 0 ? "; " + std::to_string(stated_off) + " stated" : "");
  // The number of points off the grid and the ban on stated points are judged together, so a
  // single stated point off its decimal fails the result even within the allowance.
  out.push_back(check(f.name + ".sample_values", g.tag, off <= g.off_grid_at_most && stated_off == 0, detail));
}

void check_sample_values(const model_facts& f, const surrogate_parameters& d, const model_evaluator& evaluate,
                         property_report& out) {
  if (!f.sample_values) return;
  const sample_value_grid& g = *f.sample_values;
  const std::vector<double> y = sample_point_values(f, d, evaluate);
  // With the grid binding everywhere, all flags start true, and the second round of the loop below
  // finds no points. Otherwise only the listed points are marked.
  std::vector<bool> binds(static_cast<std::size_t>(f.n), g.everywhere);
  for (int i : g.binding_points) binds[static_cast<std::size_t>(i - 1)] = true;
  for (const pinned_value& p : g.pinned) {
    // A stated value: the model gives it within the tolerance.
    const double v = y[static_cast<std::size_t>(p.point - 1)];
    // The distance is in units of the tolerance. With 2.5 stated and a tolerance of 0.05, both
    // 2.47 and 2.53 have a miss of 0.6, but 2.47 passes only in a centred window, as the other
    // kind also demands a value no lower than the stated one.
    const double stated_miss = std::fabs(v - p.value) / grid_tolerance(g, p.value);
    out.push_back(check(f.name + ".sample_value(" + std::to_string(p.point) + ")", bind,
                        (g.window == grid_window::centred || v >= p.value) && stated_miss <= 1.0,
                        "gives " + dec(v) + " (stated " + dec(p.value) + ")"));
  }
  // When some points may leave the grid, the result that knows the allowance replaces the strict
  // ones below; the pinned values have already been checked.
  if (g.everywhere && g.off_grid_at_most > 0) {
    check_grid_but_off_grid(f, g, y, out);
    return;
  }
  // One result for the points where the grid binds (or where it is the stated strength
  // everywhere), one target for the rest.
  for (const bool part : {true, false}) {
    int missed = 0, worst_point = 0, count = 0;
    double worst = 0.0;
    for (int i = 0; i < f.n; ++i) {
      if (binds[static_cast<std::size_t>(i)] != part) continue;
      ++count;
      long long units = 0;
      const double miss = grid_miss(g, y[i], units);
      // The negated comparisons here and below make a NaN count as missed and let it become the
      // worst. If every miss is exactly 0, the worst point stays 0.
      missed += !(miss <= 1.0);
      if (!(miss <= worst)) {
        worst = miss;
        worst_point = i + 1;
      }
    }
    // An empty part gives no result at all, rather than one that passes without testing anything.
    if (count == 0) continue;
    const std::string detail = std::to_string(missed) + " of " + std::to_string(count) +
                               " off their decimal; worst point " + std::to_string(worst_point) + " at " +
                               dec(worst) + " of the tolerance";
    if (g.everywhere)
      out.push_back(check(f.name + ".sample_values", g.tag, missed == 0, detail));
    else
      out.push_back(check(f.name + (part ? ".sample_values.stated" : ".sample_values.elsewhere"),
                          part ? bind : strength::target, missed == 0, detail));
  }
}

}  // namespace

// The sample table is stored input by input: input k of point i, both from 0, is at s[i + k * n].
// With n = 10, input 2 of point 3 is element 23. Each row is gathered into xin, and the values
// come back in point order.
std::vector<double> sample_point_values(const model_facts& f, const surrogate_parameters& d,
                                        const model_evaluator& evaluate) {
  std::vector<double> y(f.n), xin(f.d);
  for (int i = 0; i < f.n; ++i) {
    for (int k = 0; k < f.d; ++k) xin[k] = d.s[i + k * f.n];
    y[i] = evaluate(d, xin.data());
  }
  return y;
}

// Without a grid, or with no allowance, every flag is false, which makes fitted_responses use the
// stated decimal at every point.
std::vector<bool> values_off_grid(const model_facts& f, const std::vector<double>& values) {
  std::vector<bool> off(values.size(), false);
  if (!f.sample_values || f.sample_values->off_grid_at_most == 0) return off;
  for (std::size_t i = 0; i < values.size(); ++i) {
    long long units = 0;
    off[i] = grid_miss(*f.sample_values, values[i], units) > 1.0;
  }
  return off;
}

// Gathers point i into a contiguous row, hence the stride of 1, and compares it with each point j
// of the table. The entries stay doubles, rounded as in the evaluation, so that fitted_responses
// sums the very terms the model uses.
std::vector<double> point_correlations(const model_facts& f, const surrogate_parameters& d) {
  const std::size_t n = static_cast<std::size_t>(f.n);
  std::vector<double> r(n * n), row(static_cast<std::size_t>(f.d));
  for (std::size_t i = 0; i < n; ++i) {
    for (int k = 0; k < f.d; ++k) row[static_cast<std::size_t>(k)] = d.s[i + static_cast<std::size_t>(k) * n];
    for (std::size_t j = 0; j < n; ++j)
      r[i * n + j] = std::exp(-correlation_exponent(row.data(), 1, d.s, n, j, f.d, d.theta, d.p));
  }
  return r;
}

std::vector<long double> fitted_responses(const model_facts& f, const surrogate_parameters& d,
                                          const std::vector<double>& values, const std::vector<long double>& decimals) {
  const std::size_t n = static_cast<std::size_t>(f.n);
  std::vector<long double> y(n);
  // Undoes the output transform offset + exp(y): with an offset of 2, a decimal of 10 becomes
  // log(8). The decimal must exceed the offset for the logarithm to be finite.
  for (std::size_t i = 0; i < n; ++i)
    y[i] = d.uselog != 0 ? std::log(decimals[i] - static_cast<long double>(d.offset)) : decimals[i];
  const std::vector<bool> off = values_off_grid(f, values);
  // Leaves before the n by n correlations are computed, as they are needed only when some value is
  // off the grid.
  if (std::find(off.begin(), off.end(), true) == off.end()) return y;
  const std::vector<double> r = point_correlations(f, d);
  std::vector<long double> exact(n), excess;
  // Forms the trend plus the weighted correlations in long double, without the exponential, so the
  // value is on the same scale as y. Only points on the grid contribute an excess; the others have
  // no decimal to be measured against.
  for (std::size_t i = 0; i < n; ++i) {
    long double v = d.beta[0];
    for (std::size_t k = 0; k < static_cast<std::size_t>(f.d); ++k)
      v += static_cast<long double>(d.beta[k + 1]) * d.s[i + k * n];
    for (std::size_t j = 0; j < n; ++j) v += static_cast<long double>(d.pcoef[j]) * r[i * n + j];
    exact[i] = v;
    if (!off[i]) excess.push_back(v - y[i]);
  }
  // A partial sort is enough to put the middle element in place. For an even count this is the
  // upper of the two middle ones: four values give the third smallest. With no point on the grid,
  // the shift is 0.
  std::nth_element(excess.begin(), excess.begin() + static_cast<long>(excess.size() / 2), excess.end());
  const long double typical = excess.empty() ? 0.0L : excess[excess.size() / 2];
  // With an exact value of 5.0004 and a typical excess of 0.0003, the response becomes 5.0001.
  for (std::size_t i = 0; i < n; ++i)
    if (off[i]) y[i] = exact[i] - typical;
  return y;
}

// The checks only append to the report and none stops the others, so one call shows all failures
// together. The arrays in the data must have the sizes that n and d of the facts give, since
// nothing here can verify them.
property_report check_model(const model_facts& f, const surrogate_parameters& d, const model_evaluator& evaluate) {
  property_report out;
  check_fixed_values(f, d, out);
  check_invariants(f, d, out);
  check_theta_stats(f, d, out);
  const std::vector<double> p = pcoef_of(f, d);
  check_pcoef_range(f, p, out);
  check_pcoef_counts(f, p, out);
  check_pcoef_sum(f, p, out);
  check_references(f, d, evaluate, out);
  check_far_sums(f, d, out);
  check_sample_values(f, d, evaluate, out);
  // Statements that the facts carry as objects come last; each receives the facts, data and
  // evaluator in one view and adds one result.
  const model_view view{f, d, evaluate};
  for (const auto& statement : f.statements) out.push_back(statement->check(view));
  return out;
}

}  // namespace quivane::datagen
