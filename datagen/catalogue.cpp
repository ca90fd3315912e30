#include "datagen/catalogue.h"

#include "datagen/facts/g10_group_facts.h"
#include "datagen/facts/g22_group_facts.h"
#include "datagen/facts/g48_group_facts.h"
#include "datagen/facts/xopt_model_facts.h"
#include "datagen/facts/g31_group_facts.h"
#include "datagen/facts/g7_group_facts.h"
#include "models/model_data.h"

namespace quivane::datagen {

const std::vector<sample_set_entry>& catalogue() {
  static const std::vector<sample_set_entry> sets = {
      {"g1", g1_sample_set_facts, sample_set_g1, {{g1_model_facts, scheme_evaluator<91, 253>, &g1_parameters}}},
  };
  return sets;
}

const std::vector<pool_set_entry>& pool_catalogue() {
  static const std::vector<pool_set_entry> sets = {
      {"g10", 544, 124, g10_sample_set_facts, sample_set_g10,
       {{g12_model_facts, scheme_evaluator<124, 544>, &g12_parameters},
        {g14_model_facts, scheme_evaluator<124, 544>, &g14_parameters},
        {g16_model_facts, scheme_evaluator<124, 544>, &g16_parameters},
        {g17_model_facts, scheme_evaluator<124, 544>, &g17_parameters},
        {g18_model_facts, scheme_evaluator<124, 544>, &g18_parameters}}},
      {"g19", 411, 124, g19_sample_set_facts, sample_set_g19,
       {{g19_model_facts, scheme_evaluator<124, 411>, &g19_parameters}}},
      {"g20", 479, 124, g20_sample_set_facts, sample_set_g20,
       {{g20_model_facts, scheme_evaluator<124, 479>, &g20_parameters}}},
      {"g21", 445, 124, g21_sample_set_facts, sample_set_g21,
       {{g21_model_facts, scheme_evaluator<124, 445>, &g21_parameters}}},
      {"g22", 514, 124, g22_sample_set_facts, sample_set_g22,
       {{g30_model_facts, scheme_evaluator<124, 514>, &g30_parameters},
        {g50_model_facts, scheme_evaluator<124, 514>, &g50_parameters},
        {g51_model_facts, scheme_evaluator<124, 514>, &g51_parameters},
        {g52_model_facts, scheme_evaluator<124, 514>, &g52_parameters},
        {g53_model_facts, scheme_evaluator<124, 514>, &g53_parameters},
        {g54_model_facts, scheme_evaluator<124, 514>, &g54_parameters},
        {g39_model_facts, scheme_evaluator<124, 514>, &g39_parameters},
        {g40_model_facts, scheme_evaluator<124, 514>, &g40_parameters},
        {g31_model_facts, scheme_evaluator<124, 514>, &g31_parameters}}},
      {"g56", 218, 44, g56_sample_set_facts, sample_set_g56},
      {"g2", 188, 96, g2_sample_set_facts, sample_set_g2},
      {"g7", 812, 84, g7_sample_set_facts, sample_set_g7,
       {{g7_model_facts, scheme_evaluator<84, 812>, &g7_parameters},
        {g8_model_facts, scheme_evaluator<84, 812>, &g8_parameters},
        {g9_model_facts, scheme_evaluator<84, 812>, &g9_parameters}}},
  };
  return sets;
}

set_tables committed_tables(const pool_set_entry& entry) {
  set_tables t;
  t.known["g1"] = {253, 91, sample_set_g1};
  for (const pool_set_entry& e : pool_catalogue()) t.known[e.name] = {e.points, e.inputs, e.committed};
  t.self = t.known.at(entry.name);
  return t;
}

const model_relations& catalogue_relations() {
  static const model_relations relations = [] {
    model_relations r = g7_group_relations();
    for (const auto& g8 : g8_theta_relations()) r.push_back(g8);
    return r;
  }();
  return relations;
}

}  // namespace quivane::datagen
