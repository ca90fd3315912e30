// The facts of constraint model g2: the 96 xeeee inputs, the 188 points of g2's set, a
// constant trend and plain output. Its description binds every stated property of the
// supplied theta and pcoef. theta: the given values, the thousand-times values at the
// fixed inputs that g3 to g6 share, and the rest invented: input 68 at 1 / r(68)^1.9 and
// 67 sized by the fixed-input shares stated at points 1, 13 and 26, 77 and 79 above 1,
// ten inputs equal to g3's, and the other twenty new values inside the bands their
// counts ask for (32 design weights of at most 0.001, 14 above 0.1): the seven invented
// above 0.1 just above it and the rest near 0.001, so that points 1, 13 and 26 and the
// neighbours of point 111 correlate enough for the value at point 1 and pcoef(111)'s size.
#include <cmath>

#include "datagen/facts/xeeee_group_facts.h"
#include "datagen/properties/fixed_share_statements.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/point_subset_statements.h"
#include "datagen/properties/sample_value_range.h"
#include "datagen/properties/theta_band_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

const char* const source = "constraint model g2";

std::vector<double> g2_theta() {
  return {
      /*  1 */ 0.0196454094057113, 0.000462835441774405, 0.000462835441774405, 0.00102456267307687,
      /*  5 */ 0.000462835441774405, 0.000928428518189005, 0.000462835441774405, 0.00212437024826073,
      /*  9 */ 0.000462835441774405, 0.0020515298607777, 0.462835441774405, 0.141162438620988,
      /* 13 */ 0.000462835441774405, 0.000493629147530498, 0.137411769630427, 0.00289762326407018,
      /* 17 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.000462835441774405,
      /* 21 */ 0.462835441774405, 0.145525886375526, 0.110798562181034, 0.000462835441774405,
      /* 25 */ 0.0024170547481847, 0.000462835441774405, 0.462835441774405, 0.00115704798433758,
      /* 29 */ 0.00124678948714123, 0.000565413065452043, 0.00107712230550037, 0.00299433594010765,
      /* 33 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.00186224726173626,
      /* 37 */ 0.000493629147530498, 0.105664306238706, 0.000462835441774405, 0.00147939928276486,
      /* 41 */ 0.000462835441774405, 0.000462835441774405, 0.000462835441774405, 0.462835441774405,
      /* 45 */ 0.00152442804428019, 0.000462835441774405, 0.462835441774405, 0.462835441774405,
      /* 49 */ 0.10953165425761, 0.000462835441774405, 0.000267943365634073, 0.000267943365634073,
      /* 53 */ 0.000364877471230023, 0.000364877471230023, 0.000364877471230023, 0.000386171755119532,
      /* 57 */ 0.770392472079206, 0.10412321109147, 0.001, 0.00671980121899303,
      /* 61 */ 6.28814724861769, 1.55735616705852, 0.390420193316609, 552.692500445168,
      /* 65 */ 41.6948507099562, 2.65427361052306, 27.13301844907, 8.84487010423567,
      /* 69 */ 3.67773926885457, 0.0292787157053753, 0.339247969657019, 33.3535097917192,
      /* 73 */ 2178.69433859494, 5.70309739234643, 10.1969145569821, 14.3063432478793,
      /* 77 */ 2.45784744923917, 0.0333535097917192, 1.65400050705199, 963.865771704686,
      /* 81 */ 0.0292787157053753, 6.71980121899303, 0.00671980121899303, 0.0292787157053753,
      /* 85 */ 163.407276265445, 0.00583282572702404, 0.00916912006926176, 0.0341045028449769,
      /* 89 */ 0.0101969145569821, 19.2502123790021, 57.8266926734024, 0.00155735616705852,
      /* 93 */ 0.00671980121899303, 0.0177220886080999, 0.00640505123854832, 0.619363485566951,
  };
}

theta_properties g2_theta_properties() {
  theta_properties t;
  t.minimum_index = 51;
  t.maximum_index = 73;
  t.distinct_count = 63;
  t.repeats = {
      {{2, 3, 5, 7, 9, 13, 17, 18, 19, 20, 24, 26, 33, 34, 35, 39, 41, 42, 43, 46, 50}},
      {{11, 21, 27, 44, 47, 48}},
      {{14, 37}},
      {{51, 52}},
      {{53, 54, 55}},
      {{60, 83, 93}},
      {{70, 81, 84}},
  };
  t.above = 1.0;
  t.above_indices = {61, 62, 64, 65, 66, 67, 68, 69, 72, 73, 74, 75, 76, 77, 79, 80, 82, 85, 90, 91};
  t.largest_two = {73, 80};
  return t;
}

void add_theta_bands(model_facts& f) {
  const double inf = HUGE_VAL;
  f.statements.push_back(theta_band_count(1, 59, std::nextafter(0.000267943365634073, 0.0), 0.770392472079206, 59,
                                          bind, source));
  f.statements.push_back(theta_band_count(1, 59, 0.0, 0.001, 32, bind, source));
  f.statements.push_back(theta_band_count(1, 59, 0.1, inf, 14, bind, source));
  f.statements.push_back(theta_band_count(60, 96, std::nextafter(0.00155735616705852, 0.0), 2178.69433859494, 37,
                                          bind, source));
  f.statements.push_back(theta_band_count(60, 96, 1.0, inf, 20, bind, source));
}

std::vector<given_weight> g2_given_pcoef() {
  return {
      {1, -32.5419763228814},  {2, -38.4884075375526},   {3, -179.564339411496},  {114, 913.410163634189},
      {179, -2709.61820470206}, {183, 1520.68773666745}, {188, -2326.05850257929},
  };
}

pcoef_properties g2_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{179, bind};
  p.maximum_index = stated<int>{183, bind};
  p.positive_count = stated<int>{95, bind};
  p.negative_count = stated<int>{93, bind};
  p.none_zero = stated<bool>{true, bind};
  return p;
}

model_facts make_g2_facts() {
  model_facts f = xeeee_model("g2", 79.8864096493791, 1841.63739588895);
  f.theta = g2_theta();
  f.theta_stats = g2_theta_properties();
  add_theta_bands(f);
  // exp(-share): 1.05e-08 at point 26, 1.27e-08 at 1 and 13, 0.134 to 0.197 at 72 points,
  // 0.9944 at 9, 114 and 149; the share from 0.0056 (9, 114, 149) to 18.37 (26).
  add_xeeee_shares(f, {{0.00555, 0.00565}, {0.99435, 0.99445}, {18.365, 18.375}, {1.045e-8, 1.055e-8},
                       {1.265e-8, 1.275e-8}, {0.1335, 0.1345}, {0.1965, 0.1975}}, source);
  f.statements.push_back(largest_fixed_product({xeeee_first_fixed, xeeee_fed_values()}, xeeee_varied_points(), 73,
                                               72, aim, source));
  f.given_pcoef = g2_given_pcoef();
  f.pcoef = g2_pcoef_properties();
  f.statements.push_back(index_order_sum_is(-0x1p-39, bind, source));
  f.statements.push_back(largest_weights({179, 188, 183, 182, 111, 45}, bind, source));
  f.statements.push_back(largest_weight_among("varied", xeeee_varied_points(), 114, bind, source));
  f.sample_values = xeeee_four_places(true);
  f.sample_values->pinned = {{1, 85.719}, {3, 57.9895}};
  f.statements.push_back(sample_values_between(8.5735, 200.6111, 4, bind, source));
  f.statements.push_back(sample_values_reach(8.5735, 200.6111, 4, aim, source));
  f.references = xeeee_references(false);
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  // Every value a little inside the stated range, the six largest weights in their stated
  // order above the largest at a varied point, every other weight below it.
  f.recipe = xeeee_range_recipe(8.6, 200.5, 900.0);
  f.recipe.range_windows = {{182, 1100.0, 1500.0}, {111, -1050.0, -940.0}, {45, 915.0, 935.0}};
  f.recipe.range_pins = {{153, 8.5735}, {44, 200.6111}};
  return f;
}

}  // namespace

const model_facts& g2_model_facts() {
  static const model_facts facts = make_g2_facts();
  return facts;
}

}  // namespace quivane::datagen
