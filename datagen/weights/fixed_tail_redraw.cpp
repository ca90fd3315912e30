/*
 * Supplies the two callbacks of a pool_redraw over a table of 544 points: one names the table rows
 * behind the failing outputs, the other scores how far a table still is from meeting them. Both
 * apply the reach tests to each model's own selection of points. The rows callback also stores
 * those selections and misses reads them by position, so rows has to run before misses. Other
 * functions give the counts for a single model and list the models to examine.
 */
#include "datagen/weights/fixed_tail_redraw.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>

#include "datagen/catalogue.h"
#include "datagen/facts/g10_group_facts.h"
#include "datagen/facts/g48_group_facts.h"
#include "datagen/facts/xopt_model_facts.h"
#include "datagen/properties/sample_point_statements.h"
#include "datagen/sets/pool_selections.h"
#include "datagen/weights/exact_output_reach.h"

namespace quivane::datagen {
namespace {

constexpr int table_points = 544, table_inputs = 124;

// The table point at each position of MODEL's set.
std::vector<int> order_of_set(const tail_reach_model& m, const std::vector<double>& table) {
  // The set g10 is the whole table in its own order; any other set is looked up by name among the
  // selections drawn from the table with a fixed seed.
  if (m.set == "g10") {
    std::vector<int> all(table_points);
    for (int i = 0; i < table_points; ++i) all[static_cast<std::size_t>(i)] = i + 1;
    return all;
  }
  for (const selection_order& o : make_selections({table_points, table_inputs, table.data()}, pool_selection_seed))
    if (o.name == m.set) return o.points;
  throw std::logic_error("no selection " + m.set + " of the 544 table");
}

std::vector<unreachable_output> unreachable(const tail_reach_model& m, const std::vector<int>& order,
                                            const std::vector<double>& table) {
  const std::vector<double> s = selection_table({table_points, table_inputs, table.data()}, order);
  return unreachable_outputs(with_sample_point_outputs(*m.facts, s), s);
}

}  // namespace

int far_outputs_moved(const tail_reach_model& m, const std::vector<double>& table) {
  return static_cast<int>(given_terms_moving_far_outputs(*m.facts, table, table_points, order_of_set(m, table)).size());
}

int outputs_out_of_reach(const tail_reach_model& m, const std::vector<double>& table) {
  return static_cast<int>(unreachable(m, order_of_set(m, table), table).size());
}

std::vector<int> tail_rows_of_unreachable(const tail_reach_model& m, const std::vector<double>& table) {
  const std::vector<int> order = order_of_set(m, table);
  const std::vector<unreachable_output> missing = unreachable(m, order, table);
  std::vector<int> rows;
  if (missing.empty()) return rows;
  std::set<int> given;
  for (const given_weight& g : m.facts->given_pcoef) given.insert(g.index);
  // Indices count from 1 here: with n = 5 and weights 4 and 5 given, first ends at 4 and the table
  // rows of points 4 and 5 are listed.
  int first = m.facts->n + 1;
  while (first > 1 && given.count(first - 1)) --first;
  for (int i = first; i <= m.facts->n; ++i) rows.push_back(order[static_cast<std::size_t>(i - 1)]);
  // Where an output's name carries a point number, that point's row is listed as well, since the
  // fixed terms depend on both ends of each correlation. A row may be listed twice.
  for (const unreachable_output& u : missing)
    for (int p = 1; p <= m.facts->n; ++p)
      if (u.name == "output.sample_point_" + std::to_string(p)) rows.push_back(order[static_cast<std::size_t>(p - 1)]);
  return rows;
}

pool_redraw fixed_tail_redraw(std::vector<tail_reach_model> models) {
  pool_redraw r;
  // The selections are drawn once from the table as the search left it: the redraw keeps
  // every role, and the selection's draws follow the roles.
  auto orders = std::make_shared<std::vector<std::vector<int>>>();
  r.rows = [models, orders](const std::vector<double>& table) {
    std::set<int> rows;
    orders->clear();
    for (const tail_reach_model& m : models) {
      orders->push_back(order_of_set(m, table));
      for (int p : tail_rows_of_unreachable(m, table)) rows.insert(p);
    }
    return std::vector<int>(rows.begin(), rows.end());
  };
  r.misses = [models, orders](const std::vector<double>& table) {
    int n = 0;
    for (std::size_t i = 0; i < models.size(); ++i)
      n += static_cast<int>(unreachable(models[i], (*orders)[i], table).size());
    return n;
  };
  return r;
}

// Only the far outputs of models choose rows. The tails add to the score alone, so that a table
// which puts one of their exact outputs out of reach is charged for it.
pool_redraw far_output_redraw(std::vector<tail_reach_model> models, std::vector<tail_reach_model> tails) {
  constexpr int per_halving = 64, per_tail_output = 1'000'000;
  pool_redraw r;
  r.strict = true;
  auto orders = std::make_shared<std::vector<std::vector<int>>>();
  r.rows = [models, tails, orders](const std::vector<double>& table) {
    std::set<int> rows;
    orders->clear();
    // The selections of models are stored first and those of tails after them, which is why misses
    // finds the latter at models.size() + i.
    for (const std::vector<tail_reach_model>* list : {&models, &tails})
      for (const tail_reach_model& m : *list) orders->push_back(order_of_set(m, table));
    for (std::size_t i = 0; i < models.size(); ++i)
      for (const far_term& f : given_terms_moving_far_outputs(*models[i].facts, table, table_points, (*orders)[i]))
        rows.insert((*orders)[i][static_cast<std::size_t>(f.point - 1)]);
    return std::vector<int>(rows.begin(), rows.end());
  };
  r.misses = [models, tails, orders](const std::vector<double>& table) {
    int n = 0;
    // A term's count falls by 64 each time its size halves, so progress shows before the term
    // stops moving the trend: a share of 2 counts 65 and a share of 1.5 counts 38. The floor of 1
    // keeps a term that still moves the trend from counting as nothing.
    for (std::size_t i = 0; i < models.size(); ++i)
      for (const far_term& f : given_terms_moving_far_outputs(*models[i].facts, table, table_points, (*orders)[i]))
        n += std::max(1, 1 + static_cast<int>(std::floor(per_halving * std::log2(f.share))));
    // One output out of reach costs a million, as much as 15625 halvings of a far term, so gains
    // on far terms do not pay for losing it.
    for (std::size_t i = 0; i < tails.size(); ++i)
      n += per_tail_output *
           static_cast<int>(unreachable(tails[i], (*orders)[models.size() + i], table).size());
    return n;
  };
  return r;
}

std::vector<tail_reach_model> pool_tail_models() {
  return {{&g13_model_facts(), "g10"}, {&g43_model_facts(), "g22"}, {&g48_model_facts(), "g22"}};
}

std::vector<tail_reach_model> pool_far_output_models() {
  const std::set<std::string> of_table = {"g10", "g19", "g20", "g21", "g22"};
  std::vector<tail_reach_model> far;
  for (const pool_set_entry& set : pool_catalogue()) {
    if (!of_table.count(set.name)) continue;
    for (const model_entry& e : set.models) {
      const model_facts& f = e.facts();
      const bool stated = std::any_of(f.references.begin(), f.references.end(),
                                      [](const reference_output& r) { return r.kind == output_kind::trend_exactly; });
      // A model without given weights has no given term that could move a trend, so it is left
      // out.
      if (stated && !f.given_pcoef.empty()) far.push_back({&f, set.name});
    }
  }
  return far;
}

}  // namespace quivane::datagen
