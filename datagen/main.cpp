// quivane_datagen <out-dir> [model ...]: makes the built-in data of the models from their
// facts and writes it as C++ source into <out-dir> (models/data/ in the repository), one
// file per sample set and one per model. Deterministic: the same facts give the same bytes.
// It checks everything it makes and writes nothing when a binding property fails. Naming
// models solves only those (every set is still made and written).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <stdexcept>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "datagen/catalogue.h"
#include "datagen/emit.h"
#include "datagen/base/facts_text.h"
#include "datagen/properties/model_checks.h"
#include "datagen/properties/sample_point_statements.h"
#include "datagen/base/model_facts.h"
#include "datagen/weights/pcoef_solver.h"
#include "datagen/sets/sample_set_builder.h"
#include "datagen/properties/sample_set_checks.h"
#include "datagen/base/sample_set_facts.h"
#include "datagen/sets/pool_sets.h"
#include "datagen/sets/trend_end_pins.h"
#include "datagen/weights/fixed_tail_redraw.h"
#include "driver/problem_tables.h"

namespace quivane::datagen {
namespace {

// A set is made from its facts and the search's settings; the banner's hash covers both.
std::string sample_set_banner_text(const sample_set_facts& f, const build_options& o) {
  std::string text = facts_text(f) + "search " + std::to_string(o.seed) + " " + std::to_string(o.moves) + " " +
                     shortest_decimal(o.start_heat) + " " + shortest_decimal(o.end_heat) + "\n";
  for (const far_sum_aim& aim : o.far_sums)
    text += list("far sum " + shortest_decimal(aim.p) + " " + shortest_decimal(aim.fill) + " " +
                     shortest_decimal(aim.value) + " " + shortest_decimal(aim.tolerance),
                 aim.theta);
  return text;
}

surrogate_parameters parameters_of(const model_facts& f, const double* s, const double* pcoef,
                                   const sample_levels* levels) {
  return {f.nused, f.uselog, f.p, s, f.theta.data(), f.evp, f.beta.data(), f.sigmasqr, pcoef, f.offset, levels};
}

// The models own theta, so the aims of their far-input sums reach the set's search from here.
build_options set_options_for(const sample_set_entry& set) {
  build_options options;
  for (const model_entry& model : set.models) {
    const model_facts& f = model.facts();
    for (const far_sum& aim : f.far_sums)
      options.far_sums.push_back({f.theta, f.p, aim.fill, aim.smallest.value, aim.smallest.half_width});
  }
  return options;
}

// The models named on the command line; empty means every model.
using model_filter = std::set<std::string>;

// What one step of the generator printed, kept apart so that models solved on threads
// of their own print in catalogue order.
struct run_log {
  std::string out, err;
  void line(const std::string& text) { out += text + "\n"; }
};

// Binding failures go to the log's error part; returns whether all binding properties held.
bool all_binding_hold(const property_report& report, run_log& log) {
  bool ok = true;
  for (const property_result& r : report) {
    if (r.tag != strength::binding || r.held) continue;
    log.err += "binding property fails: " + r.name + ": " + r.detail + "\n";
    ok = false;
  }
  return ok;
}

bool all_binding_hold(const property_report& report) {
  run_log log;
  const bool ok = all_binding_hold(report, log);
  std::fputs(log.err.c_str(), stderr);
  return ok;
}

int targets_held(const property_report& report, int& total, run_log& log) {
  int held = 0;
  total = 0;
  for (const property_result& r : report) {
    if (r.tag != strength::target) continue;
    ++total;
    held += r.held;
    if (!r.held) log.line("  target missed: " + r.name + ": " + r.detail);
  }
  return held;
}

int targets_held(const property_report& report, int& total) {
  run_log log;
  const int held = targets_held(report, total, log);
  std::fputs(log.out.c_str(), stdout);
  return held;
}

// The column of the 544 points' table (the design values, xopt) that each input of a set on
// an input map takes: design value j for a map entry j > 0, none (-1) for a fixed value;
// empty for a set on no map.
std::vector<int> design_value_columns(const std::string& set, int inputs) {
  struct input_map {
    const char* set;
    void (*get)(int*);
    int inputs;
  };
  static constexpr input_map maps[] = {{"g1", get_uuuu2opt, n_uuuu},
                                       {"g2", get_eeee2opt, n_eeee},
                                       {"g7", get_ssss2opt, n_ssss_inputs},
                                       {"g56", get_rrrr2opt, n_rrrr}};
  for (const input_map& m : maps) {
    if (set != m.set) continue;
    if (m.inputs != inputs) throw std::logic_error("set " + set + " does not have the inputs of its map");
    std::vector<int> column(static_cast<std::size_t>(m.inputs));
    m.get(column.data());
    for (int& j : column) j = j > 0 ? j - 1 : -1;
    return column;
  }
  return {};
}

// The term space of the design values: the 544 points' levels, whose values are followed by
// those of each set on an input map that the 544 points' column of the same design value
// does not hold, and each such set's levels in it.
struct design_value_space {
  const made_set* table = nullptr;
  sample_level_table levels;
  std::map<std::string, shared_level_table> on_maps;
};

// TABLE is the 544 points; SETS every other set made, in the order their values are placed.
design_value_space design_values_of(const made_set& table, const std::vector<const made_set*>& sets) {
  design_value_space space{&table, build_sample_levels(table.s.data(), table.points, table.inputs), {}};
  const sample_level_table source = space.levels;
  for (const made_set* set : sets) {
    const std::vector<int> columns = design_value_columns(set->name, set->inputs);
    if (columns.empty()) continue;
    shared_level_table own = build_shared_levels(set->s.data(), set->points, set->inputs, source, columns,
                                                 static_cast<int>(space.levels.value.size()));
    space.levels.value.insert(space.levels.value.end(), own.value.begin(), own.value.end());
    space.on_maps.emplace(set->name, std::move(own));
  }
  return space;
}

// The levels of set NAME: the 544 points hold the values of SPACE; a set whose points are
// all rows of them shares their levels and distance cache; a set on an input map lies in the
// space; any other set has levels of its own.
std::string set_levels_source(const std::string& name, int points, int inputs, const std::vector<double>& s,
                              const design_value_space& space) {
  const std::string levels = "sample_set_" + name + "_levels";
  const made_set& table = *space.table;
  const std::string source = "sample_set_" + table.name + "_levels";
  if (name == table.name) return levels_source(levels, space.levels, inputs);
  if (const auto on_map = space.on_maps.find(name); on_map != space.on_maps.end())
    return shared_levels_source(levels, on_map->second, inputs, source, space.levels);
  if (table.inputs == inputs) {
    const std::vector<int> rows = rows_in_table(s.data(), points, table.s.data(), table.points, inputs);
    if (!rows.empty()) return selection_levels_source(levels, source, space.levels, rows);
  }
  return levels_source(levels, build_sample_levels(s.data(), points, inputs), inputs);
}

// The points themselves, which only the plain loops read, go to a section of their own, so
// that the pages of the tables a run reads (levels, values, rows) hold nothing else.
std::string sample_set_source(const std::string& name, int points, int inputs, const std::string& facts,
                              const std::vector<double>& s, const design_value_space& space) {
  const std::string array = "sample_set_" + name;
  return banner("Sample set of constraint model " + name + " and its group: " + std::to_string(points) +
                    " points x " + std::to_string(inputs) + " inputs, column by column.",
                facts_hash(facts)) +
         "#include <cstdint>\n\n#include \"models/model_data.h\"\n\nnamespace quivane {\n\n" +
         "[[gnu::section(\"quivane_sample_points\")]] " + double_array(array, s.data(), static_cast<int>(s.size())) +
         "\n" +
         set_levels_source(name, points, inputs, s, space) + "\n}  // namespace quivane\n";
}

// The weights depend on the sample set too, so the model's hash covers the set's text.
std::string model_source(const model_facts& f, const std::string& set_text, const std::vector<double>& pcoef) {
  const std::string n = f.name;
  return banner("Parameter set of constraint model " + n + "; its sample points are sample_set_" + f.sample_set + ".",
                facts_hash(set_text + facts_text(f))) +
         "#include \"models/model_data.h\"\n\nnamespace quivane {\nnamespace {\n\n" +
         double_array(n + "_theta", f.theta.data(), f.d) + "\n" +
         double_array(n + "_beta", f.beta.data(), f.d + 1) + "\n" +
         double_array(n + "_pcoef", pcoef.data(), f.n) + "\n}  // namespace\n\n" +
         "const surrogate_parameters " + n + "_parameters = {\n    " + std::to_string(f.nused) + ", " +
         std::to_string(f.uselog) + ", " + shortest_decimal(f.p) + ", sample_set_" + f.sample_set + ", " + n +
         "_theta, " + shortest_decimal(f.evp) + ", " + n + "_beta, " + shortest_decimal(f.sigmasqr) + ", " + n +
         "_pcoef, " + shortest_decimal(f.offset) + ", &sample_set_" + f.sample_set +
         "_levels,\n};\n\n}  // namespace quivane\n";
}

pcoef_solution solve(const model_facts& f, const model_evaluator& evaluate, const std::vector<double>& s,
                     const sample_levels& levels, run_log& log) {
  // The facts as measured: the solver's fitted trend where the fit sets some slopes.
  model_facts m = f;
  const sample_values_of values = [&](const std::vector<double>& pcoef) {
    return sample_point_values(m, parameters_of(m, s.data(), pcoef.data(), &levels), evaluate);
  };
  const output_at at = [&](const std::vector<double>& pcoef, const double* xin) {
    return evaluate(parameters_of(m, s.data(), pcoef.data(), &levels), xin);
  };
  const binding_failure_of binding = [&](const std::vector<double>& pcoef) {
    for (const property_result& r : check_model(m, parameters_of(m, s.data(), pcoef.data(), &levels), evaluate))
      if (r.tag == strength::binding && !r.held) return "binding property fails: " + r.name + ": " + r.detail;
    return std::string();
  };
  const trend_to_measure measure = [&](const std::vector<double>& beta) { m.beta = beta; };
  // Values stated bit for bit at sample points are outputs at their rows for the solver.
  pcoef_solution sol = solve_pcoef(with_sample_point_outputs(f, s), s, values, at, binding, measure);
  for (const std::string& line : sol.log) log.line("  " + line);
  return sol;
}

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Solves one model on its set; returns its source, or "" when a binding property fails.
std::string make_model(const model_entry& model, const std::string& set_text, const std::vector<double>& s,
                       const sample_levels& levels, run_log& log) {
  const auto t0 = std::chrono::steady_clock::now();
  const model_facts& f = model.facts();
  const model_evaluator evaluate = model.evaluator();
  log.line("model " + f.name + ":");
  const pcoef_solution sol = solve(f, evaluate, s, levels, log);
  const property_report report = check_model(f, parameters_of(f, s.data(), sol.pcoef.data(), &levels), evaluate);
  int total = 0;
  const int held = targets_held(report, total, log);
  char summary[160];
  std::snprintf(summary, sizeof summary, "model %s: solved in %.2f s; %d of %d targets hold", f.name.c_str(),
                seconds_since(t0), held, total);
  log.line(summary);
  return all_binding_hold(report, log) ? model_source(f, set_text, sol.pcoef) : std::string();
}

// The models of one set, each on a thread of its own: a model's result depends on its
// facts and the set alone, so the bytes are those of a run one after another. Logs are
// printed in catalogue order; returns whether every model met its binding properties.
bool make_models(const std::vector<model_entry>& all_models, const model_filter& wanted, const std::string& set_text,
                 const std::vector<double>& s, const sample_levels& levels,
                 std::vector<std::pair<std::string, std::string>>& files) {
  std::vector<model_entry> models;
  for (const model_entry& model : all_models)
    if (wanted.empty() || wanted.contains(model.facts().name)) models.push_back(model);
  std::vector<run_log> logs(models.size());
  std::vector<std::string> sources(models.size());
  std::vector<std::string> failures(models.size());
  for (const model_entry& model : models) model.facts();
  {
    std::vector<std::jthread> threads;
    for (std::size_t m = 0; m < models.size(); ++m)
      threads.emplace_back([&, m] {
        try {
          sources[m] = make_model(models[m], set_text, s, levels, logs[m]);
        } catch (const std::exception& e) {
          failures[m] = e.what();
        }
      });
  }
  bool ok = true;
  for (std::size_t m = 0; m < models.size(); ++m) {
    std::fputs(logs[m].out.c_str(), stdout);
    std::fputs(logs[m].err.c_str(), stderr);
    if (!failures[m].empty()) std::fprintf(stderr, "quivane_datagen: %s\n", failures[m].c_str());
    if (sources[m].empty()) {
      ok = false;
      continue;
    }
    files.emplace_back(models[m].facts().name + "_data.cpp", std::move(sources[m]));
  }
  return ok;
}

// The sets made from the pool, each checked against its facts with the sets made before
// it; returns whether every binding property holds. The pool draws the rows of the fixed
// tails of g13, g43 and g48 again until their outputs stated bit for bit are within reach,
// after it has brought the cells behind the stated ends of the trends of g42 and g44 to
// their levels. The sets EARLIER, made before the pool, are written once its 544 points
// are made, in whose term space they lie.
bool make_pool_files(const point_table& g1, const std::vector<made_set>& earlier, const model_filter& wanted,
                     std::vector<std::pair<std::string, std::string>>& files) {
  pool_redraw redraw = fixed_tail_redraw(pool_tail_models());
  redraw.pins = trend_end_pins;
  const pool_sets made = make_pool_sets(g1, redraw, far_output_redraw(pool_far_output_models(), pool_tail_models()));
  for (const tail_reach_model& m : pool_tail_models())
    std::printf("pool: %s has %d outputs out of reach on its set\n", m.facts->name.c_str(),
                outputs_out_of_reach(m, made.table.s));
  int moving = 0;
  for (const tail_reach_model& m : pool_far_output_models()) moving += far_outputs_moved(m, made.table.s);
  std::printf("pool: %d given weights move an output stated to be the trend at a far input\n", moving);
  std::vector<const made_set*> placed;
  for (const made_set& set : earlier) placed.push_back(&set);
  for (const made_set& set : made.sets) placed.push_back(&set);
  const design_value_space space = design_values_of(made.sets.front(), placed);
  set_tables tables;
  tables.known["g1"] = g1;
  bool ok = true;
  for (const made_set& set : made.sets) {
    tables.self = {set.points, set.inputs, set.s.data()};
    const auto entry = std::find_if(pool_catalogue().begin(), pool_catalogue().end(),
                                    [&](const pool_set_entry& e) { return e.name == set.name; });
    if (entry == pool_catalogue().end()) throw std::logic_error("pool set " + set.name + " is not catalogued");
    const property_report report = check_set(entry->facts(), tables);
    int total = 0;
    const int held = targets_held(report, total);
    std::printf("sample set %s: built in %.2f s; %d of %d targets hold\n", set.name.c_str(), set.seconds, held, total);
    ok = all_binding_hold(report) && ok;
    tables.known[set.name] = tables.self;
    files.emplace_back("sample_set_" + set.name + ".cpp",
                       sample_set_source(set.name, set.points, set.inputs, set.facts_text, set.s, space));
    if (entry->models.empty()) continue;
    const sample_level_table levels = build_sample_levels(set.s.data(), set.points, set.inputs);
    ok = make_models(entry->models, wanted, set.facts_text, set.s, levels.view(), files) && ok;
  }
  for (const made_set& set : earlier)
    files.emplace_back("sample_set_" + set.name + ".cpp",
                       sample_set_source(set.name, set.points, set.inputs, set.facts_text, set.s, space));
  return ok;
}

// Builds every set and solves its models; writes only when everything binding holds.
int run(const std::string& out_dir, const model_filter& wanted) {
  model_filter known;
  for (const sample_set_entry& set : catalogue())
    for (const model_entry& model : set.models) known.insert(model.facts().name);
  for (const pool_set_entry& set : pool_catalogue())
    for (const model_entry& model : set.models) known.insert(model.facts().name);
  for (const std::string& name : wanted)
    if (!known.contains(name)) throw std::invalid_argument("no model named " + name + " is catalogued");
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<double> g1_table;
  std::vector<made_set> earlier;
  for (const sample_set_entry& set : catalogue()) {
    const auto t0 = std::chrono::steady_clock::now();
    const sample_set_facts& set_facts = set.facts();
    const build_options set_options = set_options_for(set);
    const std::vector<double> s = build_sample_set(set_facts, set_options);
    const sample_level_table level_table = build_sample_levels(s.data(), set_facts.points, set_facts.inputs);
    std::printf("sample set %s: built in %.2f s\n", set.name.c_str(), seconds_since(t0));
    if (!all_binding_hold(check_sample_set(set_facts, s.data()))) return 1;
    const std::string set_text = sample_set_banner_text(set_facts, set_options);
    earlier.push_back({set.name, set_facts.points, set_facts.inputs, s, set_text});
    if (set.name == "g1") g1_table = s;

    if (!make_models(set.models, wanted, set_text, s, level_table.view(), files)) return 1;
  }
  if (!make_pool_files({253, 91, g1_table.data()}, earlier, wanted, files)) return 1;
  for (const auto& [name, text] : files) write_file(out_dir + "/" + name, text);
  return 0;
}

}  // namespace
}  // namespace quivane::datagen

int main(int argc, char** argv) {
  // The redraw of the fixed tails and the pins of the trend ends are always on; their old
  // switches are still accepted.
  int first = 1;
  while (first < argc && (std::string(argv[first]) == "--redraw-fixed-tails" ||
                          std::string(argv[first]) == "--pin-trend-ends"))
    ++first;
  if (argc < first + 1) {
    std::fprintf(stderr, "usage: quivane_datagen <out-dir> [model ...]\n");
    return 2;
  }
  try {
    return quivane::datagen::run(argv[first], {argv + first + 1, argv + argc});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quivane_datagen: %s\n", e.what());
    return 1;
  }
}
