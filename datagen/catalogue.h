// The sample sets and models whose data the generator makes, in the order it makes them:
// each set with its facts and the models that hold it. A model that gains data gets an
// entry here, and the generator, the data report and the property test take it up.
#pragma once

#include <string>
#include <vector>

#include "datagen/properties/model_checks.h"
#include "datagen/properties/model_relations.h"
#include "datagen/base/model_facts.h"
#include "datagen/facts/pool_set_facts.h"
#include "datagen/base/sample_set_facts.h"
#include "surrogate/surrogate_model.h"

namespace quivane::datagen {

struct model_entry {
  const model_facts& (*facts)();
  model_evaluator (*evaluator)();          // scheme_evaluator<d, N> of the model's sizes
  const surrogate_parameters* committed;   // the data under models/data/
};

struct sample_set_entry {
  std::string name;                        // its arrays are sample_set_NAME and sample_set_NAME_levels
  const sample_set_facts& (*facts)();
  const double* committed;
  std::vector<model_entry> models;
};

const std::vector<sample_set_entry>& catalogue();

// The sets made from the pool of design points, in the order the generator makes them:
// the 544-point table, its selections, then the set of g56 to g68. A set with no model yet
// is generated, checked and reported all the same; the models that hold a set are solved
// on it once it is made.
struct pool_set_entry {
  std::string name;                        // its arrays are sample_set_NAME and sample_set_NAME_levels
  int points = 0;
  int inputs = 0;
  const set_fact_list& (*facts)();
  const double* committed;
  std::vector<model_entry> models = {};
};

const std::vector<pool_set_entry>& pool_catalogue();

// The committed tables of g1's set and of every pool set, by name, with SELF the entry's.
set_tables committed_tables(const pool_set_entry& entry);
// The statements that relate models of the catalogue (equal theta within a group, ...).
const model_relations& catalogue_relations();

}  // namespace quivane::datagen
