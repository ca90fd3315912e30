// The facts of g2 to g6 before their set exists, on a table shaped as their description
// gives it: every design column spans its stated range, every fixed column its stated
// levels, and the points whose fixed inputs are given (the base points, 1, 9, 13, 26, 114,
// 149) hold them. What no weight changes must hold there; each kind of statement the group
// adds fails on a corrupted copy.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "datagen/facts/xeeee_group_facts.h"
#include "datagen/properties/fixed_share_statements.h"
#include "datagen/properties/input_sum_statement.h"
#include "datagen/properties/model_checks.h"
#include "datagen/properties/point_subset_statements.h"
#include "datagen/properties/theta_band_statements.h"
#include "datagen/properties/theta_relations.h"
#include "datagen/properties/theta_spread_classes.h"

namespace quivane::datagen {
namespace {

constexpr int n = xeeee_points;
constexpr int d = xeeee_inputs;

struct span {
  double low, high;
};

// Smallest and largest value of each column.
const span design_spans[59] = {
    {0.7, 2.15}, {0.7, 2.2},  {0.7, 2.2},  {0.7, 2.2},  {0.7, 2.2},  {0.7, 2.2}, {0.7, 2.2}, {0.7, 2.2},
    {0.7, 2.2},  {0.7, 2.4},  {0.7, 2.2},  {0.7, 2.15}, {0.7, 2.2},  {0.75, 2.2}, {0.7, 2.2}, {0.7, 2.2},
    {0.7, 2.2},  {0.7, 2.2},  {0.7, 2.2},  {0.7, 2.2},  {0.7, 2.2},  {0.7, 2.2}, {0.7, 2.2}, {0.7, 2.2},
    {0.7, 2.15}, {0.7, 2.2},  {0.7, 2.2},  {0.7, 2.2},  {0.7, 2.2},  {0.7, 2.05}, {0.7, 2.2}, {0.7, 2.15},
    {0.7, 2.2},  {0.7, 2.2},  {0.7, 2.2},  {0.7, 2.2},  {0.7, 2.15}, {0.7, 2.2}, {0.7, 2.2}, {0.7, 2.2},
    {0.7, 2.2},  {0.7, 2.2},  {0.7, 2.2},  {0.7, 2.2},  {0.7, 2.15}, {0.7, 2.2}, {0.7, 2.2}, {0.7, 2.2},
    {1.5, 3.0},  {1.5, 3.0},  {1.5, 3.5},  {1.5, 3.5},  {2.5, 4.2},  {2.5, 4.2}, {2.5, 4.2}, {2.5, 4.15},
    {1.5, 2.0},  {1.5, 2.0},  {1.5, 2.5},
};
const span fixed_spans[37] = {
    {0.512194712, 0.879096011}, {0.34309981, 0.723048449},  {0.34309981, 1.135132644},  {0.512194712, 1.110428158},
    {0.34309981, 0.37912345},   {0.371808311, 0.512194712}, {0.512194712, 1.110428158}, {0.723048449, 0.806790788},
    {0.489292537, 0.806790788}, {0.606549664, 1.110428158}, {0.34309981, 0.512194712},  {0.34309981, 0.879096011},
    {0.371808311, 0.529695378}, {0.512194712, 0.529695378}, {0.406802796, 0.806790788}, {0.512194712, 0.806790788},
    {0.406802796, 0.653308533}, {0.512194712, 1.135132644}, {0.371808311, 0.529695378}, {0.34309981, 1.110428158},
    {0.502813168, 0.529695378}, {0.34309981, 0.512194712},  {0.512194712, 0.879096011}, {0.512194712, 0.879096011},
    {0.34309981, 0.512194712},  {0.34309981, 0.411509925},  {0.411509925, 0.806790788}, {0.411509925, 0.723048449},
    {0.723048449, 0.879096011}, {0.512194712, 0.806790788}, {0.512194712, 0.723048449}, {0.411509925, 0.529695378},
    {0.34309981, 1.135132644},  {0.512194712, 0.879096011}, {0.502813168, 0.723048449}, {0.502813168, 0.879096011},
    {0.502813168, 0.879096011},
};
// Inputs 60 to 96 of points 1 and 13, and of the 26 points of one setting.
const std::vector<double> far_setting = {
    0.879096011, 0.723048449, 1.110428158, 1.110428158, 0.34309981,  0.512194712, 1.110428158, 0.723048449,
    0.512194712, 1.110428158, 0.502813168, 0.34309981,  0.371808311, 0.512194712, 0.806790788, 0.806790788,
    0.653308533, 0.512194712, 0.371808311, 0.34309981,  0.502813168, 0.512194712, 0.512194712, 0.512194712,
    0.34309981,  0.411509925, 0.512194712, 0.411509925, 0.806790788, 0.512194712, 0.723048449, 0.411509925,
    1.135132644, 0.512194712, 0.723048449, 0.509939797, 0.512194712};
const std::vector<double> shared_setting = {
    0.879096011, 0.34309981,  0.34309981,  0.723048449, 0.371808311, 0.371808311, 0.512194712, 0.806790788,
    0.806790788, 0.653308533, 0.34309981,  0.512194712, 0.512194712, 0.512194712, 0.411509925, 0.512194712,
    0.411509925, 1.110428158, 0.512194712, 1.110428158, 0.512194712, 0.34309981,  0.879096011, 0.879096011,
    0.34309981,  0.34309981,  0.806790788, 0.723048449, 0.879096011, 0.806790788, 0.512194712, 0.512194712,
    0.512194712, 0.879096011, 0.723048449, 0.879096011, 0.502813168};

double& at(std::vector<double>& s, int i, int k) { return s[static_cast<std::size_t>(k - 1) * n + (i - 1)]; }

// Points 2 and 4 carry every column's ends; the other varied points take the shared setting.
std::vector<double> shaped_table() {
  std::vector<double> s(static_cast<std::size_t>(n) * d);
  const std::vector<double>& fed = xeeee_fed_values();
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= d; ++k) at(s, i, k) = k < xeeee_first_fixed ? design_spans[k - 1].low : fed[k - 60];
  for (int i : xeeee_pattern_points())
    for (int k = 60; k <= d; ++k) at(s, i, k) = shared_setting[k - 60];
  for (int i : {1, 13, 26})
    for (int k = 60; k <= d; ++k) at(s, i, k) = far_setting[k - 60];
  at(s, 26, 62) = 1.135132644;
  at(s, 26, 68) = 0.489292537;
  for (int i : {9, 114, 149}) at(s, i, 95) = at(s, i, 96) = 0.806790788;
  for (int k = 1; k <= d; ++k) {
    const span& r = k < xeeee_first_fixed ? design_spans[k - 1] : fixed_spans[k - 60];
    at(s, 2, k) = r.low;
    at(s, 4, k) = r.high;
  }
  return s;
}

struct xeeee_case {
  const model_facts& facts;
  std::vector<double> pcoef;
  surrogate_parameters data;
};

xeeee_case case_of(const model_facts& f, const std::vector<double>& s) {
  xeeee_case c{f, std::vector<double>(static_cast<std::size_t>(n), 0.0), {}};
  for (const given_weight& g : f.given_pcoef) c.pcoef[static_cast<std::size_t>(g.index - 1)] = g.value;
  c.data = {f.nused, f.uselog, f.p, s.data(), f.theta.data(), f.evp, f.beta.data(), f.sigmasqr,
            c.pcoef.data(), f.offset, nullptr};
  return c;
}

const std::vector<const model_facts*> five = {&g2_model_facts(), &g3_model_facts(), &g4_model_facts(),
                                              &g5_model_facts(), &g6_model_facts()};

bool weight_free(const std::string& name) {
  for (const char* part : {".pcoef", ".sample_value", "_pattern", "largest_fixed_product", ".reals.plain"})
    if (name.find(part) != std::string::npos) return false;
  return true;
}

TEST(XeeeeFacts, StatementsThatNoWeightChangesHoldOnTheShapedTable) {
  const std::vector<double> s = shaped_table();
  const model_evaluator evaluate = scheme_evaluator<d, n>();
  for (const model_facts* f : five) {
    SCOPED_TRACE(f->name);
    const xeeee_case c = case_of(*f, s);
    int asked = 0;
    for (const property_result& r : check_model(*f, c.data, evaluate)) {
      if (r.tag != strength::binding || !weight_free(r.name)) continue;
      ++asked;
      EXPECT_TRUE(r.held) << r.name << ": " << r.detail;
    }
    EXPECT_GE(asked, 12);
  }
}

std::vector<model_data> data_of(const std::vector<xeeee_case>& cases) {
  std::vector<model_data> out;
  for (const xeeee_case& c : cases) out.push_back({&c.facts, &c.data});
  return out;
}

TEST(XeeeeFacts, RelationsBetweenTheFiveHoldAndFailOnAChangedWeight) {
  const std::vector<double> s = shaped_table();
  std::vector<xeeee_case> cases;
  for (const model_facts* f : five) cases.push_back(case_of(*f, s));
  for (const property_result& r : check_relations(xeeee_relations(), data_of(cases)))
    EXPECT_TRUE(r.held) << r.name << ": " << r.detail;

  // g3 with its input-79 weight the double quotient of g2's (the same 15 digits): 7 not
  // the quotient, not 8; g5 one unit off at input 61: the four no longer alike.
  std::vector<double> g3_theta = g3_model_facts().theta, g5_theta = g5_model_facts().theta;
  g3_theta[78] = g2_model_facts().theta[78] / 1000.0;
  g5_theta[60] = std::nextafter(g5_theta[60], 1.0);
  cases[1].data.theta = g3_theta.data();
  cases[3].data.theta = g5_theta.data();
  int failed = 0;
  for (const property_result& r : check_relations(xeeee_relations(), data_of(cases))) failed += !r.held;
  EXPECT_EQ(failed, 2);
}

property_result checked(const std::shared_ptr<const model_statement>& st, const xeeee_case& c) {
  const model_evaluator evaluate = scheme_evaluator<d, n>();
  return st->check(model_view{c.facts, c.data, evaluate});
}

TEST(XeeeeFacts, EachNewKindFailsOnACorruptedCopy) {
  std::vector<double> s = shaped_table();
  xeeee_case g3 = case_of(g3_model_facts(), s);
  xeeee_case g4 = case_of(g4_model_facts(), s);
  const strength bind = strength::binding;

  // theta(95) of g3 up by a hundredth: the share at points 9, 114 and 149 leaves its window.
  const fixed_inputs fixed{xeeee_first_fixed, xeeee_fed_values()};
  const auto share_9 = fixed_share_between("9", fixed, {9, 114, 149}, false, {0.001655, 0.001665},
                                           {0.001655, 0.001665}, bind, "test");
  EXPECT_TRUE(checked(share_9, g3).held);
  std::vector<double> theta = g3_model_facts().theta;
  theta[94] *= 1.01;
  g3.data.theta = theta.data();
  EXPECT_FALSE(checked(share_9, g3).held);
  const auto bands = theta_band_count(60, 96, 0.1, HUGE_VAL, 7, bind, "test");
  EXPECT_TRUE(checked(bands, g3).held);
  theta[94] = 0.2;  // an eighth fixed weight above 0.1
  EXPECT_FALSE(checked(bands, g3).held);
  const auto apart = theta_design_fixed_apart(xeeee_first_fixed, bind, "test");
  EXPECT_TRUE(checked(apart, g3).held);
  theta[94] = theta[0];  // a fixed input with a design input's weight
  EXPECT_FALSE(checked(apart, g3).held);

  // The product of input 63 is the largest at points 1, 13 and 26 alone, not at 9.
  EXPECT_TRUE(checked(largest_fixed_product(fixed, {1, 13, 26}, 63, 3, bind, "test"), case_of(g3_model_facts(), s)).held);
  EXPECT_FALSE(checked(largest_fixed_product(fixed, {1, 9}, 63, 2, bind, "test"), case_of(g3_model_facts(), s)).held);

  // A spread one grid step wider in design column 2: its floor value no longer fits.
  const auto classes = g4_model_facts().statements;
  int spread_statements = 0;
  for (const auto& st : classes) {
    if (st->name() != "theta.spread_classes") continue;
    ++spread_statements;
    EXPECT_TRUE(checked(st, g4).held);
    at(s, 4, 2) = 2.25;
    EXPECT_FALSE(checked(st, case_of(g4_model_facts(), s)).held);
    at(s, 4, 2) = 2.2;
  }
  EXPECT_EQ(spread_statements, 1);

  // With every other weight zero, pcoef(114) is the largest of the varied points until
  // point 9 takes a larger one; the values at the points all equal the trend.
  xeeee_case g2 = case_of(g2_model_facts(), s);
  const auto among = largest_weight_among("varied", xeeee_varied_points(), 114, bind, "test");
  EXPECT_TRUE(checked(among, g2).held);
  g2.pcoef[8] = -1000.0;
  EXPECT_FALSE(checked(among, g2).held);
  g2.pcoef.assign(static_cast<std::size_t>(n), 0.0);
  EXPECT_TRUE(checked(sample_values_reach(79.8864, 79.8864, 4, bind, "test"), g2).held);
  EXPECT_FALSE(checked(sample_values_reach(8.5735, 200.6111, 4, bind, "test"), g2).held);

  // At a point of the table the smallest exponent sum is 0; a unit away in input 57 it is not.
  std::vector<double> x(d);
  for (int k = 1; k <= d; ++k) x[static_cast<std::size_t>(k - 1)] = at(s, 3, k);
  EXPECT_TRUE(checked(smallest_sum_at("row_3", x, {0.0, 1e-12}, bind, "test"), g2).held);
  x[56] += 1.0;
  EXPECT_FALSE(checked(smallest_sum_at("row_3", x, {0.0, 1e-12}, bind, "test"), g2).held);
}

}  // namespace
}  // namespace quivane::datagen
