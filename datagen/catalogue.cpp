/*
 * Ties each sample set to its facts, its committed array and the models evaluated on it, in two
 * static tables that the other functions walk. The tables hold function pointers and addresses, so
 * building them runs no facts function and evaluates no model. The names and sizes of the pool
 * table give the lookup of committed sets, while the models' names, read through their facts, feed
 * the relations between models. Those name lists keep the order of the entries.
 */
#include "datagen/catalogue.h"

#include "datagen/facts/g10_group_facts.h"
#include "datagen/facts/own_set_model_facts.h"
#include "datagen/facts/g22_group_facts.h"
#include "datagen/facts/g48_group_facts.h"
#include "datagen/facts/g56_group_facts.h"
#include "datagen/facts/g63_group_facts.h"
#include "datagen/facts/xopt_model_facts.h"
#include "datagen/facts/g31_group_facts.h"
#include "models/model_data.h"
#include "datagen/facts/xeeee_group_facts.h"
#include "datagen/facts/g7_group_facts.h"

namespace quivane::datagen {

// Holds g1's set alone, in an entry type that has no fields for the sizes. The table is built on
// the first call and lives until the program ends, so callers may keep the reference.
const std::vector<sample_set_entry>& catalogue() {
  static const std::vector<sample_set_entry> sets = {
      {"g1", g1_sample_set_facts, sample_set_g1, {{g1_model_facts, scheme_evaluator<91, 253>, &g1_parameters}}},
  };
  return sets;
}

// An entry gives points before inputs, but scheme_evaluator takes inputs before points: g19's set
// is entered as 411, 124 and its model's evaluator as 124, 411. The two must agree, and nothing
// here compares them. A set bears the name of one of its models, though not always the first: the
// models of g22 open with g30.
const std::vector<pool_set_entry>& pool_catalogue() {
  static const std::vector<pool_set_entry> sets = {
      {"g10", 544, 124, g10_sample_set_facts, sample_set_g10,
       {{g10_model_facts, scheme_evaluator<124, 544>, &g10_parameters},
        {g11_model_facts, scheme_evaluator<124, 544>, &g11_parameters},
        {g12_model_facts, scheme_evaluator<124, 544>, &g12_parameters},
        {g13_model_facts, scheme_evaluator<124, 544>, &g13_parameters},
        {g14_model_facts, scheme_evaluator<124, 544>, &g14_parameters},
        {g15_model_facts, scheme_evaluator<124, 544>, &g15_parameters},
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
        {g31_model_facts, scheme_evaluator<124, 514>, &g31_parameters},
        {g22_model_facts, scheme_evaluator<124, 514>, &g22_parameters},
        {g23_model_facts, scheme_evaluator<124, 514>, &g23_parameters},
        {g24_model_facts, scheme_evaluator<124, 514>, &g24_parameters},
        {g25_model_facts, scheme_evaluator<124, 514>, &g25_parameters},
        {g26_model_facts, scheme_evaluator<124, 514>, &g26_parameters},
        {g27_model_facts, scheme_evaluator<124, 514>, &g27_parameters},
        {g28_model_facts, scheme_evaluator<124, 514>, &g28_parameters},
        {g29_model_facts, scheme_evaluator<124, 514>, &g29_parameters},
        {g33_model_facts, scheme_evaluator<124, 514>, &g33_parameters},
        {g35_model_facts, scheme_evaluator<124, 514>, &g35_parameters},
        {g34_model_facts, scheme_evaluator<124, 514>, &g34_parameters},
        {g36_model_facts, scheme_evaluator<124, 514>, &g36_parameters},
        {g37_model_facts, scheme_evaluator<124, 514>, &g37_parameters},
        {g38_model_facts, scheme_evaluator<124, 514>, &g38_parameters},
        {g41_model_facts, scheme_evaluator<124, 514>, &g41_parameters},
        {g49_model_facts, scheme_evaluator<124, 514>, &g49_parameters},
        {g55_model_facts, scheme_evaluator<124, 514>, &g55_parameters},
        {g43_model_facts, scheme_evaluator<124, 514>, &g43_parameters},
        {g42_model_facts, scheme_evaluator<124, 514>, &g42_parameters},
        {g44_model_facts, scheme_evaluator<124, 514>, &g44_parameters},
        {g45_model_facts, scheme_evaluator<124, 514>, &g45_parameters},
        {g46_model_facts, scheme_evaluator<124, 514>, &g46_parameters},
        {g47_model_facts, scheme_evaluator<124, 514>, &g47_parameters},
        {g48_model_facts, scheme_evaluator<124, 514>, &g48_parameters},
        {g32_model_facts, scheme_evaluator<124, 514>, &g32_parameters}}},
      {"g56", 218, 44, g56_sample_set_facts, sample_set_g56,
       {{g56_model_facts, scheme_evaluator<44, 218>, &g56_parameters},
        {g63_model_facts, scheme_evaluator<44, 218>, &g63_parameters},
        {g57_model_facts, scheme_evaluator<44, 218>, &g57_parameters},
        {g58_model_facts, scheme_evaluator<44, 218>, &g58_parameters},
        {g59_model_facts, scheme_evaluator<44, 218>, &g59_parameters},
        {g60_model_facts, scheme_evaluator<44, 218>, &g60_parameters},
        {g61_model_facts, scheme_evaluator<44, 218>, &g61_parameters},
        {g62_model_facts, scheme_evaluator<44, 218>, &g62_parameters},
        {g64_model_facts, scheme_evaluator<44, 218>, &g64_parameters},
        {g65_model_facts, scheme_evaluator<44, 218>, &g65_parameters},
        {g66_model_facts, scheme_evaluator<44, 218>, &g66_parameters},
        {g67_model_facts, scheme_evaluator<44, 218>, &g67_parameters},
        {g68_model_facts, scheme_evaluator<44, 218>, &g68_parameters}}},
      {"g2", 188, 96, g2_sample_set_facts, sample_set_g2,
       {{g2_model_facts, scheme_evaluator<96, 188>, &g2_parameters},
        {g3_model_facts, scheme_evaluator<96, 188>, &g3_parameters},
        {g4_model_facts, scheme_evaluator<96, 188>, &g4_parameters},
        {g5_model_facts, scheme_evaluator<96, 188>, &g5_parameters},
        {g6_model_facts, scheme_evaluator<96, 188>, &g6_parameters}}},
      {"g7", 812, 84, g7_sample_set_facts, sample_set_g7,
       {{g7_model_facts, scheme_evaluator<84, 812>, &g7_parameters},
        {g8_model_facts, scheme_evaluator<84, 812>, &g8_parameters},
        {g9_model_facts, scheme_evaluator<84, 812>, &g9_parameters}}},
  };
  return sets;
}

// Gathers the tables of all sets, nine names as the catalogue stands: g1 and the eight pool sets.
// ENTRY contributes only its name; the sizes and the array come from the pool entry of that name,
// so it must be one that pool_catalogue() lists.
set_tables committed_tables(const pool_set_entry& entry) {
  set_tables t;
  // The sizes are written out because g1's entry in catalogue() carries none. They must match its
  // model's scheme_evaluator, which takes the 91 inputs first and the 253 points second.
  t.known["g1"] = {253, 91, sample_set_g1};
  for (const pool_set_entry& e : pool_catalogue()) t.known[e.name] = {e.points, e.inputs, e.committed};
  // Has to follow the loop, which stores the row looked up here.
  t.self = t.known.at(entry.name);
  return t;
}

// The first call runs the facts function of each model in both catalogues to learn its name. A
// facts function must therefore not call this one: that would re-enter the initialisation of the
// static, which C++ leaves undefined.
const model_relations& catalogue_relations() {
  static const model_relations relations = [] {
    model_relations all = xeeee_relations();
    // The braced list keeps its own copies of the three results for the whole loop, so GROUP stays
    // valid. They follow the xeeee relations in the order written here.
    for (const model_relations& group : {xrrrr_relations(), g7_group_relations(), g8_theta_relations()})
      all.insert(all.end(), group.begin(), group.end());
    // Both lists follow catalogue order, not number order: EVERY starts with g1, then g10, and
    // ends with all 68 names, while ON_G22 starts with g30, then g50, and holds 34 of them.
    std::vector<std::string> on_g22, every;
    for (const sample_set_entry& set : catalogue())
      for (const model_entry& m : set.models) every.push_back(m.facts().name);
    for (const pool_set_entry& set : pool_catalogue())
      for (const model_entry& m : set.models) {
        every.push_back(m.facts().name);
        // Compares the set's name, not the model's, so g30 counts because it sits in this set.
        // Renaming the set in pool_catalogue() would leave ON_G22 empty without an error here.
        if (set.name == "g22") on_g22.push_back(m.facts().name);
      }
    const model_relations g22_group = g22_group_relations(on_g22, every);
    all.insert(all.end(), g22_group.begin(), g22_group.end());
    return all;
  }();
  return relations;
}

}  // namespace quivane::datagen
