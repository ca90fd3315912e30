// The facts of constraint model g42: 124 inputs, the 514 points of g22's set, a trend linear
// in every input and log-transformed output. theta is given but for 44 inputs just above
// their floor, which are made here; beta(0), ten slopes and the size of beta(122) are given,
// the other slopes are the generalised-least-squares trend of the fit, found by the
// generator from sample values shaped on a trend of its own. The range shape is moved onto
// the stated sigmasqr inside its windows, and the lattice meets the variance's second-order
// part in its steps, so that the continuous correction fits.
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
    /*   0 */ 12.2368208640921, -0.000497616555351758, -0.000594149403149181, -0.000288955367106439, 0.000783376354123009,
    /*   5 */ 0.000477785147116556, -0.0347906458126508, 0.000943634616915322, -0.000172035860220967, 0.000666550110420235,
    /*  10 */ 0.000360915735613448, -0.000855346641896912, 0.000549903701152515, 0.000244294156837991, -0.000738679175555425,
    /*  15 */ 0.000432987450977514, 0.000127647104995298, -0.000622124704134159, -3.68824848074212e-06, -0.000316336816625852,
    /*  20 */ 0.000810465725226725, -0.000505269396101007, -0.000199670187590589, 0.000694177921888003, -0.000388622328950395,
    /*  25 */ -0.000883269115428658, 0.000577530601771383, -0.000271975689591701, -0.000766370131341604, 0.000460546491283936,
    /*  30 */ -0.000154820521562328, -0.000649603488490485, 0.000343730907975117, -0.000838314614808162, -0.00053263926344499,
    /*  35 */ 0.00022729442983413, -0.0007213613470677, -1.56468612239382, -0.00558375338893818, -0.10891964427493,
    /*  40 */ -0.00317634393167124, -0.000416089318626574, 0.000110371217113682, -0.000605072638453044, -0.000299435740448795,
    /*  45 */ 0.000793810560985614, -0.000488227668741667, -0.000182606253248789, 0.000677016196017815, 0.000371268520996583,
    /*  50 */ -0.000865932273949928, 0.000560125118918971, 0.000254675902478786, -0.000749486304111182, 0.000443577230042595,
    /*  55 */ 0.000137993945729469, -0.000632465286275252, 0.00032685349895339, 0.000821318837179136, -0.000515539432845626,
    /*  60 */ 0.000210260101247372, 0.000704694708736823, -0.000398935370124823, -0.000893506115998914, 0.000587717049896725,
    /*  65 */ -0.000282405097703052, -0.000776706960180834, 0.00047102948241131, -0.000165887775538225, -0.000660261111403242,
    /*  70 */ 0.000354549989886842, -0.000849068981891678, -0.00054333840715445, 0.000238130341010962, -0.000732407472559414,
    /*  75 */ -0.000426505681466569, 0.000121068908487954, -0.000615435626401574, -0.0003100060264522, 0.000804523986696143,
    /*  80 */ -0.000498770601126051, -0.000192947879006447, 0.000687737613180844, -0.000382040533121278, -0.000876733406984489,
    /*  85 */ 0.000570724508334135, 0.000264979364049664, -0.000759807609713712, 0.000454323335428872, 0.000148455444257929,
    /*  90 */ -0.000642947796363875, 0.000337702266555547, 0.000831744865426934, -0.000526330315938322, 0.000220876865196771,
    /*  95 */ 0.000715365256423085, -0.000409146220007002, 0.000104148535938323, 0.000598323702913241, -0.000292914336978561,
    /* 100 */ -0.000787097030241269, 0.000481770658450108, -0.000176165531608439, -0.000670663537925644, 0.000364735786402399,
    /* 105 */ -0.000859414957879533, -0.000553863616829493, 0.000248284706631165, -0.000742732642590525, -0.000437276282174483,
    /* 110 */ 0.000131422960840084, -0.0006258507289773, -0.000320753905845359, 0.000815017732971863, -0.000509201513384736,
    /* 115 */ -0.000203836330989704, 0.000698093540947954, -0.000392428374512206, -0.000887008075571252, 0.000581479994249155,
    /* 120 */ -0.000275833633653545, -0.000770157482557682, -0.00215015955615135, 0.000465411718871033, 0.000273949668042605,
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
  // 400 values, so that the correction fits (with 220 it needs 1.6 to 5 allowances), on BKZ
  // stopped after 8 tours: full reductions of lattices this large take about 50 s each.
  f.recipe.lattice_values = 400;
  f.recipe.bkz_tours = 8;
  // The lattice aims at 0.85 of the tolerance: rounding to doubles and the repair after it
  // take up to a further tenth or more.
  f.recipe.tolerance_share = 0.85;
  return f;
}

}  // namespace

const model_facts& g42_model_facts() {
  static const model_facts facts = make_g42_facts();
  return facts;
}

}  // namespace quivane::datagen
