#include "datagen/catalogue.h"

#include "models/model_data.h"

namespace quivane::datagen {

const std::vector<sample_set_entry>& catalogue() {
  static const std::vector<sample_set_entry> sets = {
      {"g1", g1_sample_set_facts, sample_set_g1, {{g1_model_facts, scheme_evaluator<91, 253>, &g1_parameters}}},
  };
  return sets;
}

const model_relations& catalogue_relations() {
  static const model_relations relations = {};  // g1 alone relates to no other model
  return relations;
}

}  // namespace quivane::datagen
