/*
 * Checks that the models of a named group agree in their scalars or share one form of trend or
 * output. Each factory pairs a small test with the group, and one relation class runs that test
 * over the catalogue's data. A test answers with a text of what is broken, and an empty text means
 * the model keeps the relation.
 */
#include "datagen/properties/scheme_relations.h"

#include <bit>
#include <cstdint>
#include <functional>

namespace quivane::datagen {
namespace {

// Comparing bits instead of values tells -0.0 from +0.0 and lets a NaN equal an identical NaN,
// which == would not.
std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ",") + n;
  return out;
}

// What one model breaks of the relation; empty where it keeps it. FIRST: the group's first
// model, against which the others are compared.
using model_test = std::function<std::string(const model_data& m, const model_data& first)>;

// Runs its test on the models in the order of group_ and returns at the first that fails, so the
// result names one model even if several break the relation. The first model is also tested,
// against itself, which matters for the form tests that look at one model alone.
class group_relation final : public model_relation {
 public:
  group_relation(std::string name, std::vector<std::string> group, model_test test, strength tag, std::string source)
      : model_relation(tag, std::move(source)), name_(std::move(name)), group_(std::move(group)),
        test_(std::move(test)) {}
  property_result check(const std::vector<model_data>& models) const override {
    const std::string name = "relation." + name_ + "." + joined(group_);
    const model_data* first = nullptr;
    for (const std::string& g : group_) {
      const model_data* m = nullptr;
      for (const model_data& candidate : models)
        if (candidate.facts->name == g) m = &candidate;
      // A name in the group without data fails the relation; skipping it would let a misspelt or
      // dropped model pass unnoticed.
      if (!m) return quivane::datagen::check(name, tag(), false, g + " has no data");
      if (!first) first = m;
      const std::string broken = test_(*m, *first);
      if (!broken.empty()) return quivane::datagen::check(name, tag(), false, g + ": " + broken);
    }
    return quivane::datagen::check(name, tag(), true, "held in " + std::to_string(group_.size()) + " models");
  }

 private:
  std::string name_;
  std::vector<std::string> group_;
  model_test test_;
};

std::string same_scalars(const model_data& m, const model_data& first) {
  const surrogate_parameters& a = *m.data;
  const surrogate_parameters& b = *first.data;
  // The sizes are compared along with s, since the same array read with another n or d would be
  // another table.
  if (a.s != b.s || m.facts->n != first.facts->n || m.facts->d != first.facts->d) return "another sample table";
  if (a.nused != b.nused) return "nused " + std::to_string(a.nused);
  if (bits(a.p) != bits(b.p)) return "another p";
  if (bits(a.evp) != bits(b.evp)) return "another evp";
  return "";
}

}  // namespace

std::shared_ptr<const model_relation> same_scheme_scalars(std::vector<std::string> group, strength tag,
                                                          std::string source) {
  return std::make_shared<group_relation>("same_table_nused_p_evp", std::move(group), same_scalars, tag,
                                          std::move(source));
}

std::shared_ptr<const model_relation> trend_form(trend_kind trend, std::vector<std::string> group, strength tag,
                                                 std::string source) {
  const bool linear = trend == trend_kind::linear;
  // The form is a matter of each model alone, so the first model is ignored here. The loop starts
  // at beta[1] because beta[0] does not decide the form.
  model_test test = [linear](const model_data& m, const model_data&) -> std::string {
    for (int k = 1; k <= m.facts->d; ++k) {
      const double b = m.data->beta[k];
      // A coefficient of -0.0 breaks both forms: it equals zero, which linear forbids, and its
      // bits are not all zero, which constant demands.
      if (linear ? b == 0.0 : bits(b) != 0) return "beta(" + std::to_string(k) + ") breaks the form";
    }
    return "";
  };
  return std::make_shared<group_relation>(linear ? "linear_trend" : "constant_trend", std::move(group),
                                          std::move(test), tag, std::move(source));
}

std::shared_ptr<const model_relation> output_form(bool log, std::vector<std::string> group, strength tag,
                                                  std::string source) {
  model_test test = [log](const model_data& m, const model_data&) -> std::string {
    // For a log output the flag alone decides, and the offset is not looked at.
    if (log) return m.data->uselog != 0 ? "" : "uselog 0";
    if (m.data->uselog != 0) return "uselog " + std::to_string(m.data->uselog);
    return bits(m.data->offset) == 0 ? "" : "offset not +0.0";
  };
  return std::make_shared<group_relation>(log ? "log_output" : "plain_output", std::move(group), std::move(test),
                                          tag, std::move(source));
}

}  // namespace quivane::datagen
