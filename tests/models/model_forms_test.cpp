// Every model with built-in data, through the routine the program calls, against the plain
// loops over `s`, bit for bit: at each of its sample points, near them, at random inputs
// inside and outside the range of the points, and at zero, huge and non-finite inputs; in
// calls of many models in turn, whose shared distance terms must follow the input; and at
// designs inside and outside the bounds, as func gives them to the models. The
// committed levels must also describe the set: each point's level is its coordinate, among
// its input's own values or those of the column another table shares with it, and a set on
// an input map lies in the term space of the 544 points' table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "driver/problem_tables.h"
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "tests/bit_patterns.h"

namespace quivane {
namespace {

double coordinate(const model_info& m, int i, int k) { return m.data->s[i + static_cast<std::size_t>(k) * m.points]; }

// The lowest and highest value of each column of the model's set.
std::pair<std::vector<double>, std::vector<double>> column_ranges(const model_info& m) {
  std::vector<double> low(m.inputs, INFINITY), high(m.inputs, -INFINITY);
  for (int k = 0; k < m.inputs; ++k)
    for (int i = 0; i < m.points; ++i) {
      low[k] = std::min(low[k], coordinate(m, i, k));
      high[k] = std::max(high[k], coordinate(m, i, k));
    }
  return {low, high};
}

std::vector<std::vector<double>> probe_inputs(const model_info& m) {
  std::vector<std::vector<double>> inputs;
  std::vector<double> x(m.inputs);
  for (int i = 0; i < m.points; ++i) {
    for (int k = 0; k < m.inputs; ++k) x[k] = coordinate(m, i, k);
    inputs.push_back(x);
  }
  std::mt19937_64 random(4711 + m.number);
  for (int t = 0; t < 32; ++t) {  // a point of the set, moved a little in every coordinate
    const int i = static_cast<int>(random() % m.points);
    for (int k = 0; k < m.inputs; ++k)
      x[k] = coordinate(m, i, k) + std::ldexp(static_cast<double>(random() % 2001) - 1000.0, -14);
    inputs.push_back(x);
  }
  const auto [low, high] = column_ranges(m);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int t = 0; t < 24; ++t) {  // inside the range, then up to one range beyond either end
    const double reach = t < 16 ? 1.0 : 3.0;
    for (int k = 0; k < m.inputs; ++k)
      x[k] = low[k] + (high[k] - low[k]) * ((unit(random) * reach) - (reach - 1.0) / 2.0);
    inputs.push_back(x);
  }
  inputs.emplace_back(m.inputs, 0.0);
  const double odd[] = {1e300, -1e300, std::numeric_limits<double>::quiet_NaN(), INFINITY, -INFINITY, -0.0};
  for (const double v : odd) {
    x = inputs.front();
    x[m.inputs / 2] = v;
    inputs.push_back(x);
  }
  return inputs;
}

class ModelForms : public testing::TestWithParam<model_info> {};

TEST_P(ModelForms, LevelsDescribeTheSet) {
  const model_info& m = GetParam();
  const sample_levels& levels = *m.data->levels;
  const term_sharing* shared = levels.shared;
  for (int i = 0; i < m.points; ++i) {
    const int row = levels.rows != nullptr ? levels.rows[i] : i;
    for (int k = 0; k < m.inputs; ++k) {
      const int l = levels.level[static_cast<std::size_t>(row) * m.inputs + k];
      // One of the input's own values, or one of the source's column it shares.
      const int column = shared != nullptr ? shared->column[k] : -1;
      const bool own = l >= levels.start[k] && l < levels.start[k + 1];
      const bool in_source =
          column >= 0 && l >= shared->source->start[column] && l < shared->source->start[column + 1];
      ASSERT_TRUE(own || in_source) << "point " << i + 1 << " input " << k + 1;
      ASSERT_EQ(bits(levels.value[l]), bits(coordinate(m, i, k))) << "point " << i + 1 << " input " << k + 1;
    }
  }
}

TEST_P(ModelForms, RoutineGivesThePlainBits) {
  const model_info& m = GetParam();
  for (const std::vector<double>& x : probe_inputs(m)) {
    double fast = 0.0;
    m.routine(x.data(), fast);
    const double plain = m.plain(*m.data, x.data());
    ASSERT_TRUE(same_result(fast, plain)) << fast << " against " << plain;
  }
}

INSTANTIATE_TEST_SUITE_P(Computed, ModelForms, testing::ValuesIn(computed_models().begin(), computed_models().end()),
                         [](const testing::TestParamInfo<model_info>& param) {
                           std::string name = std::to_string(param.param.number);
                           return name.insert(0, 1, 'g');
                         });

// The table lists every model that computes: the routines it leaves out are the ones that
// still write NaN, so a model given data but missing from the table cannot escape the
// comparisons above.
TEST(ModelTable, ListsEveryComputedModel) {
  const model_routine routines[] = {
      g1,  g2,  g3,  g4,  g5,  g6,  g7,  g8,  g9,  g10, g11, g12, g13, g14, g15, g16, g17,
      g18, g19, g20, g21, g22, g23, g24, g25, g26, g27, g28, g29, g30, g31, g32, g33, g34,
      g35, g36, g37, g38, g39, g40, g41, g42, g43, g44, g45, g46, g47, g48, g49, g50, g51,
      g52, g53, g54, g55, g56, g57, g58, g59, g60, g61, g62, g63, g64, g65, g66, g67, g68};
  std::vector<bool> listed(69, false);
  for (const model_info& m : computed_models()) {
    ASSERT_TRUE(m.number >= 1 && m.number <= 68 && !listed[m.number]) << "g" << m.number;
    listed[m.number] = true;
    EXPECT_EQ(m.routine, routines[m.number - 1]) << "g" << m.number;
  }
  const std::vector<double> x(124, 1.25);
  for (int n = 1; n <= 68; ++n) {
    if (listed[n]) continue;
    double g = 0.0;
    routines[n - 1](x.data(), g);
    EXPECT_TRUE(std::isnan(g)) << "g" << n << " computes but is not in the table";
  }
}

// Models of one set share its distance terms: calls in a random order of models and of a
// few inputs per input vector must each give the plain bits, also when a call repeats the
// input of the call before it, or differs from it in the last coordinate or in the sign of a zero.
TEST(SharedDistanceTerms, FollowTheInputFromCallToCall) {
  const std::span<const model_info> models = computed_models();
  std::mt19937_64 random(99);
  // Three inputs per input-vector length near a point of the first model of that length,
  // each differing from the first in one coordinate.
  std::vector<std::vector<std::vector<double>>> inputs_of(models.size());
  for (std::size_t a = 0; a < models.size(); ++a) {
    const model_info& first = *std::find_if(models.begin(), models.end(),
                                            [&](const model_info& m) { return m.inputs == models[a].inputs; });
    std::vector<double> x(first.inputs);
    for (int k = 0; k < first.inputs; ++k) x[k] = coordinate(first, 0, k) + 0.01;
    x[0] = 0.0;
    std::vector<double> one_moved = x, signed_zero = x;
    one_moved[first.inputs - 1] += 0.25;
    signed_zero[0] = -0.0;
    inputs_of[a] = {x, one_moved, signed_zero};
  }
  std::vector<std::vector<double>> plain(models.size());
  for (std::size_t a = 0; a < models.size(); ++a)
    for (const auto& x : inputs_of[a]) plain[a].push_back(models[a].plain(*models[a].data, x.data()));
  for (int call = 0; call < 300; ++call) {
    const std::size_t a = random() % models.size();
    const std::size_t which = random() % 3;
    double fast = 0.0;
    models[a].routine(inputs_of[a][which].data(), fast);
    ASSERT_TRUE(same_result(fast, plain[a][which]))
        << "g" << models[a].number << " input " << which << " at call " << call;
  }
}

// Every computed model whose table of distinct values another computed model shares (the
// selections of the 544 points, the 514 among them, share its table) is in the one group of
// that table, and no other model is: a model left out would form its value alone and still
// be right, so only this test sees it. A group holds its models in constraint order.
TEST(ModelGroups, HoldTheModelsOfEachSharedTableInCallOrder) {
  std::map<const surrogate_parameters*, int> number;
  std::map<const std::uint16_t*, int> models_of_table;
  for (const model_info& m : computed_models()) {
    number[m.data] = m.number;
    ++models_of_table[m.data->levels->level];
  }
  const model_group* groups[] = {&sample_set_g2_models, &sample_set_g7_models, &sample_set_g10_models,
                                 &sample_set_g56_models};
  std::map<const surrogate_parameters*, int> groups_of;
  std::set<const std::uint16_t*> tables;
  for (const model_group* g : groups) {
    ASSERT_GT(g->count, 1);
    EXPECT_TRUE(tables.insert(g->member[0]->levels->level).second) << "two groups of one table";
    for (int j = 0; j < g->count; ++j) {
      const surrogate_parameters* m = g->member[j];
      ASSERT_TRUE(number.contains(m)) << "member " << j << " computes nothing";
      ++groups_of[m];
      EXPECT_EQ(m->levels->level, g->member[0]->levels->level) << "g" << number[m];
      if (j > 0) {
        EXPECT_LT(number[g->member[j - 1]], number[m]) << "g" << number[m];
      }
    }
  }
  for (const auto& [m, n] : number) {
    const bool shared = models_of_table[m->levels->level] > 1;
    EXPECT_EQ(groups_of[m], shared ? 1 : 0) << "g" << n;
  }
}

// All models in constraint order, as `func` calls them, each input vector shared by every
// model of its length: passes formed by the first member serve the rest.
TEST(ModelGroups, CallsInConstraintOrderGiveThePlainBits) {
  const std::span<const model_info> models = computed_models();
  std::map<int, std::vector<std::vector<double>>> inputs_of_length;
  for (const model_info& m : models) {
    if (inputs_of_length.contains(m.inputs)) continue;
    std::vector<std::vector<double>> probes = probe_inputs(m);
    std::vector<std::vector<double>> chosen;
    for (std::size_t t = 0; t < probes.size(); t += 37) chosen.push_back(probes[t]);
    chosen.insert(chosen.end(), probes.end() - 8, probes.end());  // zero, huge and non-finite
    inputs_of_length[m.inputs] = chosen;
  }
  for (std::size_t t = 0; t < inputs_of_length.begin()->second.size(); ++t)
    for (const model_info& m : models) {
      const std::vector<std::vector<double>>& inputs = inputs_of_length[m.inputs];
      const std::vector<double>& x = inputs[std::min(t, inputs.size() - 1)];
      double fast = 0.0;
      m.routine(x.data(), fast);
      ASSERT_TRUE(same_result(fast, m.plain(*m.data, x.data()))) << "g" << m.number << " input " << t;
    }
}

// The input map of a constraint's input vector: design value j for an entry j > 0, the
// fixed value aaaa(-j) otherwise; empty for the models that take xopt itself.
std::vector<int> input_map(int constraint) {
  const auto map = [](void (*get)(int*), int count) {
    std::vector<int> m(static_cast<std::size_t>(count));
    get(m.data());
    return m;
  };
  if (constraint == 1) return map(get_uuuu2opt, n_uuuu);
  if (constraint <= 6) return map(get_eeee2opt, n_eeee);
  if (constraint <= 9) return map(get_ssss2opt, n_ssss_inputs);
  return constraint <= 55 ? std::vector<int>() : map(get_rrrr2opt, n_rrrr);
}

// A set on an input map lies in the term space of the 544 points' table: each of its values
// that the table's column of the same design value holds is that value there, whose term a
// run forms once; only the others are its own, placed after the table's values, and no two
// tables own one place. (A level in any column of the same value would give the plain bits
// as well, and an own value the table holds too would only cost a pow; only this test sees
// either.)
TEST(ModelForms, SetsOnInputMapsLieInTheTermSpaceOfTheDesignValues) {
  const sample_levels& table = sample_set_g10_levels;
  std::map<int, int> owned;  // first place -> one past the last, of each set's own values
  std::set<const std::uint16_t*> seen;
  for (const model_info& m : computed_models()) {
    const std::vector<int> map = input_map(m.number);
    if (map.empty()) continue;
    const sample_levels& levels = *m.data->levels;
    const term_sharing* shared = levels.shared;
    ASSERT_NE(shared, nullptr) << "g" << m.number;
    ASSERT_EQ(shared->source, &table) << "g" << m.number;
    ASSERT_EQ(levels.value, table.value) << "g" << m.number;
    for (int k = 0; k < m.inputs; ++k) {
      std::set<std::uint64_t> held;
      for (int l = map[k] > 0 ? table.start[map[k] - 1] : 0; map[k] > 0 && l < table.start[map[k]]; ++l)
        held.insert(bits(table.value[l]));
      for (int l = levels.start[k]; l < levels.start[k + 1]; ++l)
        EXPECT_FALSE(held.contains(bits(levels.value[l]))) << "g" << m.number << " input " << k + 1;
      bool taken = false;
      for (int i = 0; i < m.points; ++i) {
        const int l = levels.level[static_cast<std::size_t>(i) * m.inputs + k];
        taken = taken || l < levels.start[k] || l >= levels.start[k + 1];
      }
      EXPECT_EQ(shared->column[k], taken ? map[k] - 1 : -1) << "g" << m.number << " input " << k + 1;
    }
    if (seen.insert(levels.level).second) owned[levels.start[0]] = levels.start[m.inputs];
  }
  int end = table.start[n_design];
  for (const auto& [first, last] : owned) {
    EXPECT_GE(first, end) << "own values from place " << first;
    end = last;
  }
}

// The model input vectors of design X (0 = lower bound, 1 = upper bound), as func forms
// them: X scaled onto the bounds, then taken through the four input maps.
struct design_inputs {
  std::vector<double> xopt, xuuuu, xeeee, xssss, xrrrr;

  explicit design_inputs(const std::vector<double>& x) : xopt(n_design) {
    double xlow[n_design], xupp[n_design], glim[n_constraints], aaaa[n_design];
    get_bbbb(xlow, xupp, glim);
    get_aaaa(aaaa);
    for (int i = 0; i < n_design; ++i) xopt[i] = ((xupp[i] - xlow[i]) * x[i]) + xlow[i];
    const auto mapped = [&](const std::vector<int>& map) {
      std::vector<double> v(map.size());
      for (std::size_t k = 0; k < map.size(); ++k) v[k] = map[k] > 0 ? xopt[map[k] - 1] : aaaa[-map[k] - 1];
      return v;
    };
    xuuuu = mapped(input_map(1));
    xeeee = mapped(input_map(2));
    xssss = mapped(input_map(7));
    xrrrr = mapped(input_map(56));
  }

  const std::vector<double>& of(int constraint) const {
    if (constraint == 1) return xuuuu;
    if (constraint <= 6) return xeeee;
    if (constraint <= 9) return xssss;
    return constraint <= 55 ? xopt : xrrrr;
  }
};

// Designs inside the bounds and up to one range beyond them, each given to every model in
// constraint order, as func does: every value has the plain bits.
TEST(ModelGroups, DesignsInsideAndOutsideTheBoundsGiveThePlainBits) {
  std::mt19937_64 random(2027);
  for (const double reach : {1.0, 1.0, 1.0, 3.0, 3.0, 3.0}) {
    std::uniform_real_distribution<double> unit(-(reach - 1.0) / 2.0, (reach + 1.0) / 2.0);
    std::vector<double> x(n_design);
    for (double& v : x) v = unit(random);
    const design_inputs inputs(x);
    for (const model_info& m : computed_models()) {
      const std::vector<double>& xin = inputs.of(m.number);
      ASSERT_EQ(static_cast<int>(xin.size()), m.inputs) << "g" << m.number;
      double fast = 0.0;
      m.routine(xin.data(), fast);
      ASSERT_TRUE(same_result(fast, m.plain(*m.data, xin.data()))) << "g" << m.number << ", reach " << reach;
    }
  }
}

}  // namespace
}  // namespace quivane
