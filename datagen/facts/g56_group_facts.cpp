/*
 * Builds the parts that models on one 218-point sample table have in common, and states how those
 * models relate. A model's facts start from the shared frame, and its reference outputs are then
 * made from row 1 of the table and from the trend stored in that frame, so the frame has to be
 * filled first. Three fixed name lists, with the linear and log ones as subsets of the first,
 * drive the relations: a complement of each subset gives the constant-trend and plain-output
 * groups. The lists and the relations are built once, on first use.
 */
#include "datagen/facts/g56_group_facts.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "datagen/base/design_ranges.h"
#include "datagen/facts/g56_set_structure.h"
#include "datagen/facts/model_head.h"
#include "datagen/properties/scheme_relations.h"

namespace quivane::datagen {

// The frame is made as a constant trend and its kind is then overwritten, so a model with a linear
// trend still has to supply its own coefficients. Theta is taken by value and moved in.
model_facts xrrrr_model(const std::string& name, trend_kind trend, int uselog, double offset, double beta0,
                        double sigmasqr, std::vector<double> theta) {
  model_facts f = constant_trend_model(name, xrrrr_inputs, xrrrr_points, beta0, sigmasqr);
  f.sample_set = "g56";
  f.trend = trend;
  f.uselog = uselog;
  f.offset = offset;
  f.theta = std::move(theta);
  return f;
}

// Searches the stored rows for the point number and converts its thousandths to doubles. A point
// not stored in full throws logic_error instead of yielding an empty row.
std::vector<double> xrrrr_row(int point) {
  for (const auto& [p, milli] : g56_set_structure().rows) {
    if (p != point) continue;
    std::vector<double> x;
    for (int m : milli) x.push_back(milli_value(m));
    return x;
  }
  throw std::logic_error("row " + std::to_string(point) + " of the xrrrr set is not given in full");
}

// K must lie between 1 and the length of X, as the index is not checked. X is a copy, so the
// caller's row stays as it was and can serve several cases.
std::vector<double> xrrrr_with(std::vector<double> x, int k, double v) {
  x[static_cast<std::size_t>(k - 1)] = v;
  return x;
}

// Reads nothing from F but its trend kind, which picks the output expected for an infinite input;
// the trend must be set before the call.
std::vector<reference_output> xrrrr_references(const model_facts& f) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> row1 = xrrrr_row(1);
  const output_kind infinite = f.trend == trend_kind::constant ? output_kind::nan : output_kind::trend_exactly;
  constexpr strength bind = strength::binding;
  return {
      {"all_1e6", std::vector<double>(xrrrr_inputs, 1e6), output_kind::trend_exactly, 0, 0, bind},
      {"input_1_at_1e300", xrrrr_with(row1, 1, 1e300), output_kind::trend_exactly, 0, 0, bind},
      {"input_44_nan", xrrrr_with(row1, 44, nan), output_kind::nan, 0, 0, bind},
      {"input_1_plus_inf", xrrrr_with(row1, 1, inf), infinite, 0, 0, bind},
      {"input_44_minus_inf", xrrrr_with(row1, 44, -inf), infinite, 0, 0, bind},
  };
}

const std::vector<std::string>& xrrrr_models() {
  static const std::vector<std::string> names = {"g56", "g57", "g58", "g59", "g60", "g61", "g62",
                                                 "g63", "g64", "g65", "g67"};
  return names;
}

// Model g62 is in this list and in the log list, so it takes part in both a linear-trend and a
// log-output relation.
const std::vector<std::string>& xrrrr_linear_models() {
  static const std::vector<std::string> names = {"g60", "g62"};
  return names;
}

const std::vector<std::string>& xrrrr_log_models() {
  static const std::vector<std::string> names = {"g62", "g63"};
  return names;
}

namespace {

// Keeps the catalogue order. With the linear list it drops g60 and g62 and returns the other nine
// names.
std::vector<std::string> all_but(const std::vector<std::string>& some) {
  std::vector<std::string> out;
  for (const std::string& m : xrrrr_models())
    if (std::find(some.begin(), some.end(), m) == some.end()) out.push_back(m);
  return out;
}

}  // namespace

const model_relations& xrrrr_relations() {
  constexpr strength bind = strength::binding;
  const char* const source = "constraint models g56 to g62, the shared sample table";
  // The lambda runs once, when the static is first initialised. It captures source because that
  // pointer is not a compile-time constant, unlike bind.
  static const model_relations relations = [source] {
    model_relations r = {same_scheme_scalars(xrrrr_models(), bind, source)};
    const std::vector<std::string> constant = all_but(xrrrr_linear_models()), plain = all_but(xrrrr_log_models());
    // A form no model of the catalogue has yet is not stated of an empty group.
    if (!constant.empty()) r.push_back(trend_form(trend_kind::constant, constant, bind, source));
    if (!xrrrr_linear_models().empty()) r.push_back(trend_form(trend_kind::linear, xrrrr_linear_models(), bind, source));
    if (!plain.empty()) r.push_back(output_form(false, plain, bind, source));
    if (!xrrrr_log_models().empty()) r.push_back(output_form(true, xrrrr_log_models(), bind, source));
    return r;
  }();
  return relations;
}

}  // namespace quivane::datagen
