// The relations that the models g22 to g38 state of their own data against the other
// models: tables of their own, values found nowhere else, and the forms of trend and
// output that the group's members have.
#include <string>
#include <vector>

#include "datagen/facts/g22_group_facts.h"
#include "datagen/properties/own_value_relations.h"
#include "datagen/properties/scheme_relations.h"

namespace quivane::datagen {
namespace {

std::string model_name(int m) {
  std::string name = std::to_string(m);
  name.insert(name.begin(), 'g');
  return name;
}

}  // namespace

model_relations g22_group_relations(const std::vector<std::string>& set_models,
                                    const std::vector<std::string>& all_models) {
  constexpr strength bind = strength::binding;
  constexpr strength aim = strength::target;
  using enum own_field;
  const std::vector<own_field> every = {theta, beta, pcoef, offset, sigmasqr};
  model_relations r;
  // "their theta, beta, pcoef and sigmasqr differ from those of g22": given values of all.
  r.push_back(tables_differ("g22", {theta, beta, pcoef, sigmasqr}, set_models, bind, "constraint model g22"));
  // g23 and g24: "tables and values of g23's own"; "its correlation weights, trend and sample
  // weights are its own".
  r.push_back(tables_differ("g23", every, all_models, bind, "constraint model g23"));
  r.push_back(tables_differ("g24", {theta, beta, pcoef}, all_models, bind, "constraint model g24"));
  // g25: no value of beta, pcoef, offset or sigmasqr in another model; theta only where it
  // follows c/w(k)^1.9, so its 18 values of its own nowhere else.
  for (own_field f : {beta, pcoef, offset, sigmasqr})
    r.push_back(values_not_elsewhere("g25", f, {}, every, all_models, aim, "constraint model g25"));
  r.push_back(values_not_elsewhere("g25", theta, {1, 11, 54, 58, 59, 62, 63, 66, 67, 69, 72, 114, 115, 116, 117, 118, 119, 123},
                                   {theta}, all_models, aim, "constraint model g25"));
  r.push_back(values_not_elsewhere("g26", pcoef, {}, every, set_models, aim, "sample weights of g26"));
  r.push_back(tables_differ("g27", every, set_models, aim, "sample points of g27"));
  r.push_back(values_not_elsewhere("g28", pcoef, {}, {pcoef}, all_models, aim, "constraint model g28"));
  // "theta, beta, pcoef and sigmasqr differ in every model".
  for (int m = 29; m <= 38; ++m) {
    const std::string name = model_name(m);
    r.push_back(tables_differ(name, {theta, beta, pcoef, sigmasqr}, all_models, aim, "the constraint models"));
  }
  // g36: the 37 weights not on the rule c/w(k)^1.9 and the sample weights nowhere else.
  r.push_back(values_not_elsewhere("g36", theta, {5,  9,  10, 25, 30, 32, 33,  34,  37,  41,  42,  43,  45,
                                                  46, 50, 52, 56, 59, 64, 69, 71,  72,  74,  75,  80,  81,
                                                  83, 95, 98, 100, 102, 103, 104, 110, 112, 115, 120},
                                   {theta}, all_models, aim, "constraint model g36"));
  r.push_back(values_not_elsewhere("g36", pcoef, {}, {pcoef}, all_models, aim, "constraint model g36"));
  // The forms: a trend linear in every input for g25, g26, g27, g29 and g31, constant for the
  // others; log output for g23, g25, g27, g31, g34 and g37, plain (offset +0.0) for the others.
  std::vector<std::string> linear, constant, log, plain;
  for (int m = 22; m <= 38; ++m) {
    const std::string name = model_name(m);
    const bool is_linear = m == 25 || m == 26 || m == 27 || m == 29 || m == 31;
    const bool is_log = m == 23 || m == 25 || m == 27 || m == 31 || m == 34 || m == 37;
    (is_linear ? linear : constant).push_back(name);
    (is_log ? log : plain).push_back(name);
  }
  const char* const forms = "constraint models g22 to g38";
  r.push_back(same_scheme_scalars(set_models, bind, "the shared sample table of g22 to g55"));
  r.push_back(trend_form(trend_kind::linear, linear, bind, forms));
  r.push_back(trend_form(trend_kind::constant, constant, bind, forms));
  r.push_back(output_form(true, log, bind, forms));
  r.push_back(output_form(false, plain, bind, forms));
  // "the common value 0.000462835441774405 is the most frequent weight of every one of the
  // 68": given theta, over the models that have data.
  r.push_back(most_frequent_everywhere(theta, 0.000462835441774405, all_models, bind, "correlation weights of g28"));
  return r;
}

}  // namespace quivane::datagen
