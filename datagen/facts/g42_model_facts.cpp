// The facts of constraint model g42: 124 inputs, the 514 points of g22's set, a trend linear
// in every input and log-transformed output. theta is given but for 44 inputs just above
// their floor, which are made here; beta(0), ten slopes and the size of beta(122) are given,
// the other slopes are the generalised-least-squares trend of the fit, found by the
// generator from sample values shaped on a trend of its own. Not in the catalogue: the range
// shape is moved onto the stated sigmasqr inside its windows and the lattice meets the
// variance's second-order part in its steps, but the continuous correction after it still
// needs more than the sample values' allowance.
#include <algorithm>
#include <cmath>

#include "datagen/facts/g48_group_facts.h"
#include "datagen/facts/reference_inputs.h"
#include "datagen/facts/xopt_model_facts.h"
#include "datagen/properties/index_order_trend_sums.h"
#include "datagen/properties/model_value_statements.h"
#include "datagen/properties/theta_spread_classes.h"
#include "datagen/properties/trend_statements.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;
const char* const source = "constraint model g42";

// 0 marks the inputs just above their floor whose values are made by g42_near_floor_theta.
std::vector<double> g42_given_theta() {
  const double f = 0.000462835441774405, o = 0.0;
  return {
      /*   1 */ f, o, o, f, 0.0130628660160517,
      /*   6 */ 1.24992989863067, 0.00718685050670359, o, o, o,
      /*  11 */ f, f, f, f, 0.000462881501304754,
      /*  16 */ f, f, f, o, f,
      /*  21 */ f, f, o, o, o,
      /*  26 */ f, o, 0.00203366757880979, o, 0.00851450185091385,
      /*  31 */ f, f, 0.00711114167470795, 0.00670853530417828, f,
      /*  36 */ 0.016272031505902, 4.62835441774405, 0.0902897500928748, 0.462835441774405, 0.132170675730242,
      /*  41 */ f, o, f, f, f,
      /*  46 */ o, f, f, o, f,
      /*  51 */ f, f, o, 0.00147538250010252, f,
      /*  56 */ o, f, o, o, 0.00365165734633667,
      /*  61 */ 0.00363719864747208, o, f, f, o,
      /*  66 */ f, 0.00332663856075638, o, o, f,
      /*  71 */ o, f, f, f, o,
      /*  76 */ o, o, f, f, o,
      /*  81 */ f, o, o, o, o,
      /*  86 */ f, o, f, f, f,
      /*  91 */ o, o, f, f, o,
      /*  96 */ f, f, f, f, f,
      /* 101 */ f, o, f, o, f,
      /* 106 */ f, f, f, o, o,
      /* 111 */ f, f, 0.000327327309140129, f, o,
      /* 116 */ 0.000267943365634073, o, o, o, 0.000364877471230023,
      /* 121 */ 0.000364877471230023, o, 0.00373213196614723, 0.001,
  };
}

// The 44 inputs just above the floor: theta(k) is 0.001 / w(k)^1.9 times 1 + r, w(k) the width
// of the design range, written to 15 digits; r runs geometrically from 1.5e-7 at the first of
// them to 6.3e-6 at the last, so that no two are equal and each stays inside the stated band.
std::vector<double> g42_near_floor_theta() {
  std::vector<double> theta = g42_given_theta();
  std::vector<int> near;
  for (int k = 1; k <= 124; ++k)
    if (theta[static_cast<std::size_t>(k - 1)] == 0.0) near.push_back(k);
  const double first = 1.5e-7, last = 6.3e-6;
  for (std::size_t j = 0; j < near.size(); ++j) {
    const int k = near[j];
    const double r = first * std::pow(last / first, static_cast<double>(j) / static_cast<double>(near.size() - 1));
    theta[static_cast<std::size_t>(k - 1)] = to_15_digits(0.001 / std::pow(design_width(k), 1.9) * (1.0 + r));
  }
  return theta;
}

const std::vector<int> g42_given_slopes = {1, 6, 7, 18, 37, 38, 39, 40, 122, 124};

std::vector<int> g42_free_slopes() {
  std::vector<int> free;
  for (int k = 1; k <= 124; ++k)
    if (std::find(g42_given_slopes.begin(), g42_given_slopes.end(), k) == g42_given_slopes.end()) free.push_back(k);
  return free;
}

// beta(0) and the given slopes; beta(122) is the slope of the largest size but the five
// largest, negative since the largest slope is smaller.
std::vector<double> g42_given_beta() {
  std::vector<double> b(125, 0.0);
  b[0] = 12.2368208640921;
  b[1] = -0.000497616555351758;
  b[6] = -0.0347906458126508;
  b[7] = 0.000943634616915322;
  b[18] = -3.68824848074212e-6;
  b[37] = -1.56468612239382;
  b[38] = -0.00558375338893818;
  b[39] = -0.10891964427493;
  b[40] = -0.00317634393167124;
  b[122] = -0.00215015955615135;
  b[124] = 0.000273949668042605;
  return b;
}

// The trend the sample values are shaped on: the given coefficients, and the 114 others
// in [1e-4, 9e-4) in size, 63 of them negative, in a fixed order of their own.
std::vector<double> g42_shape_beta() {
  std::vector<double> b = g42_given_beta();
  const std::vector<int> free = g42_free_slopes();
  for (std::size_t j = 0; j < free.size(); ++j) {
    const double phase = std::fmod(0.6180339887498949 * static_cast<double>(j + 1), 1.0);
    const double size = std::round((1e-4 + 8e-4 * phase) * 1e9) / 1e9;
    b[static_cast<std::size_t>(free[j])] = (j * 37) % free.size() < 63 ? -size : size;
  }
  return b;
}

// The slopes fitted to the solved sample values: the given ones and the generalised-least-squares
// trend of the others.
std::vector<double> g42_fitted_beta() {
  return {
    /*   0 */ 12.2368208640921, -0.000497616555351758, -0.000594389936515447, -0.000288768073898007, 0.000783174889048607,
    /*   5 */ 0.000477723661110842, -0.0347906458126508, 0.000943634616915322, -0.000172051246307336, 0.000666534646811223,
    /*  10 */ 0.000360955883945403, -0.000855331181685408, 0.000549820390803542, 0.000244373628264496, -0.000738750701680632,
    /*  15 */ 0.000433099043210456, 0.000127621634647911, -0.0006222323227739, -3.68824848074212e-06, -0.000316474758678039,
    /*  20 */ 0.000810966589119198, -0.000505289804485875, -0.000199951103673989, 0.000694243336311497, -0.000388715396778711,
    /*  25 */ -0.000882778138033711, 0.000577330885157995, -0.000271701447538695, -0.000766213187146435, 0.000460615796395455,
    /*  30 */ -0.000155134735876346, -0.000649594945005661, 0.000344065921072299, -0.000838418177211446, -0.000532659942840327,
    /*  35 */ 0.00022713255010421, -0.000721731054583538, -1.56468612239382, -0.00558375338893818, -0.10891964427493,
    /*  40 */ -0.00317634393167124, -0.000415928392257312, 0.000110488712880127, -0.000604781934641826, -0.000299467468828383,
    /*  45 */ 0.000793955813272904, -0.000488261790026531, -0.000182582915635465, 0.000677246980867633, 0.000371595616028295,
    /*  50 */ -0.000865768545389365, 0.000560475249062145, 0.000254888155291059, -0.000749201095727189, 0.000443708735524619,
    /*  55 */ 0.000138038951203439, -0.000632703267939231, 0.000326843640583007, 0.000821434295992847, -0.000515810706099473,
    /*  60 */ 0.000210133066078012, 0.000704518036956077, -0.000399156611915189, -0.000893616991178569, 0.000587865704661155,
    /*  65 */ -0.000282377788577548, -0.000776811563369196, 0.000471262630434291, -0.000165647479982159, -0.000659970623709736,
    /*  70 */ 0.000354186809842573, -0.000849032765155559, -0.000543351163149904, 0.000237637013419691, -0.000732108514649856,
    /*  75 */ -0.000426705446457818, 0.000121262622975256, -0.000615585434149127, -0.000310033710612024, 0.000804318331726906,
    /*  80 */ -0.000498606624525248, -0.000193339704920846, 0.000687526755693415, -0.000381886316745481, -0.000876443195941033,
    /*  85 */ 0.000570970436256661, 0.000265466590199714, -0.000759654969403016, 0.000454219681972943, 0.000148499360811518,
    /*  90 */ -0.000642962026603038, 0.000337380317848865, 0.00083191053553489, -0.000526140714210588, 0.000220667826089349,
    /*  95 */ 0.000715006666530479, -0.000409468311300376, 0.000103824107042126, 0.000598225403085894, -0.000292555409725503,
    /* 100 */ -0.00078712795333045, 0.00048185551897214, -0.000176167547871124, -0.000670633912965577, 0.000365237857718436,
    /* 105 */ -0.000859501092402064, -0.000553952756614569, 0.000248205539477939, -0.000742697971003534, -0.000437061513536707,
    /* 110 */ 0.000131470999688701, -0.000625754538878199, -0.000320282879970571, 0.00081484916134539, -0.000509220184639488,
    /* 115 */ -0.000203846902633175, 0.00069807290861762, -0.000392475251601641, -0.000886886660222717, 0.000581471913463656,
    /* 120 */ -0.000275688601822257, -0.000770285063367982, -0.00215015955615135, 0.000463758097216381, 0.000273949668042605,
  };
}

// The floor values of range 1.5 and 1.7 are the only ones held by more than one input.
theta_properties g42_theta_properties(const std::vector<double>& theta) {
  theta_properties t;
  for (double floor : {0.000462835441774405, 0.000364877471230023}) {
    std::vector<int> at;
    for (int k = 1; k <= 124; ++k)
      if (theta[static_cast<std::size_t>(k - 1)] == floor) at.push_back(k);
    t.repeats.push_back({at});
  }
  t.minimum_index = 116;
  t.maximum_index = 37;
  t.distinct_count = 67;
  t.above = 0.1;
  t.above_indices = {6, 37, 39, 40};
  t.largest_two = {6, 37};
  return t;
}

std::vector<given_weight> g42_given_pcoef() {
  return {
      {1, -0.0365173550597472},  {2, 0.327941963577517},   {3, 0.0743993484021293},  {4, -0.785546617819452},
      {9, 0.694416620857185},    {11, 0.665542463935512},  {13, -0.446915377761843}, {17, 1.30576243269931},
      {21, -0.915162292834528},  {27, -0.0338974881135519}, {48, -0.447529832058044}, {204, -0.101355587076445},
      {512, 2.3488291768936},    {513, -0.403516003416972}, {514, -1.51606575883336},
  };
}

pcoef_properties g42_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{514, bind};
  p.maximum_index = stated<int>{512, bind};
  p.positive_count = stated<int>{260, aim};
  p.negative_count = stated<int>{254, aim};
  p.none_zero = stated<bool>{true, bind};
  p.exact_sum = stated<approximate>{{0.0, 1e-14}, bind};
  return p;
}

// Input 37 beyond its bounds leaves the trend alone; +inf at input 7 rises with its positive slope.
std::vector<reference_output> g42_references() { return linear_trend_far_outputs(16.8, 7); }

model_facts make_g42_facts() {
  // "within 3e-9 of a number with three decimals" at every sample point; point 313 gives
  // the constraint's limit.
  model_facts f = linear_log_grid_frame("g42", 12.2368208640921, 7252.10343727807, 0.000403695154316795, 3e-9);
  f.sample_values->pinned = {{313, 14812.8009999999}};
  f.theta = g42_near_floor_theta();
  f.beta = g42_fitted_beta();
  f.theta_stats = g42_theta_properties(f.theta);
  f.given_pcoef = g42_given_pcoef();
  f.pcoef = g42_pcoef_properties();
  f.references = g42_references();
  spread_classes widths;
  widths.design_widths = true;
  widths.at_one = {39};
  widths.above_one = {6, 37};
  for (int k = 1; k <= 124; ++k)
    if (f.theta[static_cast<std::size_t>(k - 1)] == to_15_digits(0.001 / std::pow(design_width(k), 1.9)))
      widths.at_floor.push_back(k);
  f.statements.push_back(theta_in_spread_classes(widths, bind, source));
  f.statements.push_back(slopes_within(-1.56468612239382, 0.000943634616915322, bind, source));
  f.statements.push_back(slope_counts(71, 53, 18, aim, source));
  f.statements.push_back(orthogonal_to_trend(2e-14, 1.2e-12, bind, source));
  f.statements.push_back(sample_value_extremes(300, 95, 0, bind, source));
  f.statements.push_back(sigmasqr_of_weights(1e-13, bind, source));
  f.statements.push_back(weights_of_at_most_digits(15, aim, source));
  f.recipe.free_slopes = g42_free_slopes();
  f.recipe.shape_beta = g42_shape_beta();
  // Every value between the stated lowest, about 1.19e4 at point 300, and the stated highest,
  // about 7.14e4 at point 95, held there.
  f.recipe.range_iterations = 20000;
  f.recipe.range_value_low = 8.4445;
  f.recipe.range_value_high = 11.0688;
  f.recipe.range_weight_low = -1.0;
  f.recipe.range_weight_high = 1.0;
  f.recipe.range_least_magnitude = 0.001;
  f.recipe.range_pins = {{300, 11900}, {95, 71400}};
  f.recipe.range_free_columns = true;
  // sigmasqr of the weights met by the shape, inside its windows, before the lattice.
  f.recipe.weights_variance = true;
  f.recipe.range_variance_rounds = 1;
  // The fitted slopes are those of the first shape's values: no further shape is tried.
  f.recipe.shapes_tried = 1;
  f.recipe.residual_weight = 64.0;
  f.recipe.curvature_steps = 20;
  f.recipe.variance_step_form = true;
  return f;
}

}  // namespace

const model_facts& g42_model_facts() {
  static const model_facts facts = make_g42_facts();
  return facts;
}

}  // namespace quivane::datagen
