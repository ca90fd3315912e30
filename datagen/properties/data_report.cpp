// quivane_data_report: every stated property of the committed built-in data, with its
// strength and state (held, or missed and by how much), model by model. Exit status 1 when
// a binding property fails.
#include <cstdio>
#include <string>

#include "datagen/catalogue.h"
#include "datagen/properties/model_checks.h"
#include "datagen/properties/model_relations.h"
#include "datagen/properties/model_set_relations.h"
#include "datagen/properties/sample_set_checks.h"

namespace quivane::datagen {
namespace {

// Counts of results by strength, with the held ones counted again beside them. Binding and target
// results stay apart because only the binding pair decides the exit status.
struct tally {
  int binding = 0, binding_held = 0, targets = 0, targets_held = 0;
};

// Writes one line per result and adds to the tally given, without resetting it, so one tally can
// gather several reports.
void print(const property_report& report, tally& t) {
  for (const property_result& r : report) {
    // A strength other than binding is counted and labelled as a target.
    const bool binding = r.tag == strength::binding;
    std::printf("%-8s %-6s %-40s %s\n", binding ? "binding" : "target", r.held ? "held" : "MISSED", r.name.c_str(),
                r.detail.c_str());
    (binding ? t.binding : t.targets) += 1;
    (binding ? t.binding_held : t.targets_held) += r.held;
  }
}

void add(tally& total, const tally& part) {
  total.binding += part.binding;
  total.binding_held += part.binding_held;
  total.targets += part.targets;
  total.targets_held += part.targets_held;
}

// Each model is counted in a fresh tally for its own summary line, then added to the caller's
// running total.
void print_models(const std::vector<model_entry>& models, tally& t) {
  for (const model_entry& model : models) {
    tally own;
    print(check_model(model.facts(), *model.committed, model.evaluator()), own);
    std::printf("model %s: binding %d of %d hold; targets %d of %d hold\n", model.facts().name.c_str(),
                own.binding_held, own.binding, own.targets_held, own.targets);
    add(t, own);
  }
}

// Prints as it goes and keeps one grand total. Both catalogues are walked first, because the
// relations checked at the end need the models of all the sets.
int report() {
  tally t;
  // Holds the address of each model's facts rather than a copy, so those facts must stay in place
  // until the relations have been checked.
  std::vector<model_data> models;
  for (const sample_set_entry& set : catalogue()) {
    // These results go straight to the grand total; the pool sets below get a subtotal line of
    // their own first.
    print(check_sample_set(set.facts(), set.committed), t);
    print_models(set.models, t);
    for (const model_entry& model : set.models) models.push_back({&model.facts(), model.committed});
  }
  for (const pool_set_entry& set : pool_catalogue()) {
    tally own;
    print(check_set(set.facts(), committed_tables(set)), own);
    std::printf("sample set %s: binding %d of %d hold; targets %d of %d hold\n", set.name.c_str(), own.binding_held,
                own.binding, own.targets_held, own.targets);
    add(t, own);
    print_models(set.models, t);
    for (const model_entry& model : set.models) models.push_back({&model.facts(), model.committed});
    print(check_model_relations(set.name, set.committed, set.models), t);
  }
  print(check_relations(catalogue_relations(), models), t);
  std::printf("\nbinding: %d of %d hold; targets: %d of %d hold\n", t.binding_held, t.binding, t.targets_held,
              t.targets);
  // Missed targets are printed but leave the status at 0; a single missed binding property makes
  // it 1.
  return t.binding_held == t.binding ? 0 : 1;
}

}  // namespace
}  // namespace quivane::datagen

int main() { return quivane::datagen::report(); }
