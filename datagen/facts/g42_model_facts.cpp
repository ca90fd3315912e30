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
      /*   0 */ 12.2368208640921, -0.000497616555351758, -0.000594696774979829, -0.000289095819157927, 0.000783187717282907,
      /*   5 */ 0.000477932491030733, -0.0347906458126508, 0.000943634616915322, -0.00017210532878113, 0.000666479026443019,
      /*  10 */ 0.000361146356647818, -0.000855532900469072, 0.000550006891293749, 0.000244236002839328, -0.00073870181314378,
      /*  15 */ 0.00043305447264376, 0.000127413933435381, -0.000622068362790362, -3.68824848074212e-06, -0.000316390039913259,
      /*  20 */ 0.000810426266604808, -0.000505013196050848, -0.000199675039722788, 0.000694187449828345, -0.000388630242434078,
      /*  25 */ -0.000882846044834331, 0.000577397989708675, -0.000271704859965854, -0.000766196699412789, 0.00046070953852271,
      /*  30 */ -0.000155358739365211, -0.000649632044134127, 0.000343931568553139, -0.00083851811151937, -0.000532746887967513,
      /*  35 */ 0.000227381094143811, -0.000721480515246302, -1.56468612239382, -0.00558375338893818, -0.10891964427493,
      /*  40 */ -0.00317634393167124, -0.000415880478342613, 0.000110541450684588, -0.000604748805470311, -0.000299410372081574,
      /*  45 */ 0.000793772712817071, -0.00048822055518177, -0.00018287998722292, 0.000676993538640256, 0.000371517648865932,
      /*  50 */ -0.000865910185479461, 0.000560482611352011, 0.000254793577359225, -0.000749149672816957, 0.000443962868358551,
      /*  55 */ 0.000138072452181302, -0.000632665395095376, 0.000327054793613223, 0.000821430188593029, -0.000515746740060397,
      /*  60 */ 0.000210320467961312, 0.000704658639404338, -0.000398929652571514, -0.000893685786662904, 0.00058805679398743,
      /*  65 */ -0.000282513252608878, -0.00077674205746398, 0.000471192575259053, -0.000165765295336177, -0.000660141475960154,
      /*  70 */ 0.000354414512498527, -0.000848645481680832, -0.00054338457554219, 0.000238008289748734, -0.000732323311224994,
      /*  75 */ -0.000426529924203373, 0.000121158681832726, -0.000615592285010742, -0.000309926250929874, 0.000804098424653221,
      /*  80 */ -0.000498918383886297, -0.000193103023963816, 0.000687560642075277, -0.000382000874297034, -0.000876224623251077,
      /*  85 */ 0.000570803644048433, 0.000265340541941747, -0.000759497811362682, 0.00045389567722195, 0.000148512806294473,
      /*  90 */ -0.000643307595733543, 0.000337513379307953, 0.000831771688197055, -0.000526142695621021, 0.000220858361834796,
      /*  95 */ 0.000715073716046606, -0.000409404289102671, 0.000104002762457946, 0.000598204835557244, -0.000292963071441259,
      /* 100 */ -0.000787304616384701, 0.000481869573334895, -0.000176288233940664, -0.000670900098427965, 0.000365098225841855,
      /* 105 */ -0.000859507348876485, -0.00055389041485626, 0.000248467963597248, -0.000742673321467367, -0.000437087133604203,
      /* 110 */ 0.00013159302920257, -0.000625821919917692, -0.000320437338067259, 0.000815029419625745, -0.00050933721670802,
      /* 115 */ -0.000203650198437256, 0.000698229876929055, -0.000392626729239254, -0.000886957282707577, 0.000581327028557505,
      /* 120 */ -0.000275830086254181, -0.000770131786562522, -0.00215015955615135, 0.000464254955817272, 0.000273949668042605,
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
  f.recipe.tolerance_share = 0.9;
  return f;
}

}  // namespace

const model_facts& g42_model_facts() {
  static const model_facts facts = make_g42_facts();
  return facts;
}

}  // namespace quivane::datagen
