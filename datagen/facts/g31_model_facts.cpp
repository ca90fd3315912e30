// The facts of constraint model g31: 124 inputs, the 514 points of g22 to g55, a
// linear trend in all 124 inputs and log output. Every value here is transcribed as stated; the tags say which
// properties bind the generated weights and which are targets.
#include <limits>

#include "datagen/facts/g31_group_facts.h"
#include "datagen/properties/weight_statements.h"

namespace quivane::datagen {
namespace {

constexpr strength bind = strength::binding;
constexpr strength aim = strength::target;

// 0.000462835441774405 at every input not listed.
std::vector<double> g31_theta() {
  // The 31 inputs listed leave 93 at the common value. Inputs 10 and 121 look alike but differ
  // from the ninth significant digit on (0.000364877482 against 0.000364877471), so they must not
  // be merged: the distinct count and the repeats below treat them as two values.
  return common_theta_but({
      {5, 0.00331352784541163}, {10, 0.000364877482252315}, {18, 0.00259621050583214}, {21, 0.00293112199795331},
      {23, 0.00276545062324065}, {28, 0.00490556471121492}, {30, 0.00199458721623517}, {37, 0.00866366963724338},
      {53, 0.00289877376310404}, {59, 0.0319869639999434}, {61, 0.00196368179704656}, {63, 0.0632071850837097},
      {66, 0.144939807110893}, {67, 0.0353486297203843}, {69, 0.0050588306437862}, {71, 0.00234285279716256},
      {72, 0.00673106148396677}, {108, 0.0024335428565133}, {112, 0.00588486795443954}, {113, 0.000327327309140129},
      {114, 0.00667884395897275}, {115, 0.0204585507503173}, {116, 0.000267943365634073}, {117, 0.000267943365634073},
      {118, 0.193571590748054}, {119, 0.184884876126431}, {120, 3.64877471230023}, {121, 0.000364877471230023},
      {122, 3.73213196614723}, {123, 0.107884468436749}, {124, 0.001},
  });
}

// The constant of the trend comes first, followed by one slope per input, 125 numbers in all.
// Index k of the vector is thus the slope of input k, with no shift by one as in theta. The signs
// matter to g31_references: slope 1 is positive (0.0025) and slope 122 negative (-1.16), which
// decides where an infinite input sends the trend.
std::vector<double> g31_beta() {
  return {
      /* 0 */ 9.08003091333659,
      /*   1 */ 0.00250073215857023, -0.000132468588661654, -0.00365296804064704, 0.00542254438984736,
      /*   5 */ -0.00800566092663354, -0.00127158663836941, -0.00255412886598555, 0.00160129183625914,
      /*   9 */ 0.000236011073414373, -0.000106297511113086, 0.00257266954093502, -7.11662555337229e-5,
      /*  13 */ -0.00119217619389248, 0.000678452842037401, 0.00197446192511791, -0.000938895154376164,
      /*  17 */ -0.00112367486305085, -0.000768620386435539, -0.0015117283463571, 0.00163674362117105,
      /*  21 */ 0.00305718020115504, -0.000421800293078939, -0.00364643546838851, 0.000820683848336749,
      /*  25 */ -0.00043101698787667, -0.000486542202769723, -0.000300793213214821, -0.00103594250303519,
      /*  29 */ 0.00157913893642514, -0.00121825107655151, -0.000857619401269498, -0.00270896620593058,
      /*  33 */ 0.000745259072436787, 0.00102253487759198, -0.00313366848011928, 0.000102505325106666,
      /*  37 */ -0.00275473468860499, 0.001325952902062, 0.00244808528351839, 0.000168666054157696,
      /*  41 */ 4.76961509650587e-5, 0.000428076221024893, -0.00115286244808886, -0.000815809962756862,
      /*  45 */ -0.000527975087089067, -0.00162462010628856, -0.00021956993118098, 0.000210647662249982,
      /*  49 */ -0.00389373694902352, 0.000355964127128238, 0.00017583277984863, 0.00043257342566917,
      /*  53 */ -0.000625511805479411, 0.00481055573571577, -0.00135997370534555, -0.00126007944805061,
      /*  57 */ -0.0026423644757517, 0.0114160500001048, 0.0111169012272001, -0.00378979883025586,
      /*  61 */ -0.00449062341207408, 0.0051681439034475, -0.0164674324238724, -0.00288551106048614,
      /*  65 */ 0.000947953780996328, 0.0256937942290799, 0.00866890559611003, 0.00148934918291278,
      /*  69 */ 0.00737011268259536, 0.000654170161296811, -0.00292360990776766, 0.00610458203472055,
      /*  73 */ 0.00346833608621372, 0.00118542648047528, 0.00118904247829242, -0.000349120184566286,
      /*  77 */ 0.00098624954476713, -0.00113496223102366, -0.00029943767307698, -0.000874995234839143,
      /*  81 */ -0.00103194711346079, -0.000120843774644607, 0.000218883885002058, 0.00190905927927114,
      /*  85 */ 3.36067994001299e-5, -0.00102805993941897, -0.00116595213881253, -0.000643026410979422,
      /*  89 */ -0.00229651570659507, -0.00133813370271115, 0.00122957725994904, -0.00217638869647399,
      /*  93 */ 0.000222131219005575, 0.000279935177223973, 0.00227161489600167, -0.00156645172154376,
      /*  97 */ -0.000519970384670321, -0.000159476201057419, 0.00165092878375725, -0.00177556934667599,
      /* 101 */ 0.000609528924897801, 1.19810591038689e-5, -0.00027279603498468, 0.00116031736519867,
      /* 105 */ -0.000167025026326784, 0.00180175768687544, -0.000244785669613815, 0.00421575781114597,
      /* 109 */ -0.000687506374719179, 0.00133845069045192, -0.000438351514347703, 0.00532881465367368,
      /* 113 */ 0.00016137529051257, 0.00664843377351189, 0.0193646874711094, -0.0209845394394489,
      /* 117 */ -0.00318815460345559, -0.0221270557284002, -0.0722215450785236, -0.179904486695861,
      /* 121 */ -0.00179476563221882, -1.15956009498867, -0.185405204179554, -0.0164541188259391,
  };
}

// The first five and last five weights, by 1-based index. Weights 512 and 514 are also the target
// minimum and maximum, so the 504 others should lie between -7.71322626532482 and 4.074806917349.
std::vector<given_weight> g31_given_pcoef() {
  return {
      {1, -0.0898272035158279},
      {2, 0.0396824332506074},
      {3, 0.00556970645130654},
      {4, -0.0845963057898508},
      {5, 0.122768411197484},
      {510, 0.389460735389871},
      {511, -3.1658919292693},
      {512, -7.71322626532482},
      {513, -1.20375569142862},
      {514, 4.074806917349},
  };
}

theta_properties g31_theta_properties() {
  theta_properties t;
  t.minimum_index = 116;
  t.maximum_index = 122;
  // 30 different values among the 31 exceptions, as inputs 116 and 117 are equal, plus the common
  // value.
  t.distinct_count = 31;
  t.repeats = {
      {{1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 19, 20, 22, 24, 25, 26, 27, 29, 31, 32, 33, 34, 35, 36, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 54, 55, 56, 57, 58, 60, 62, 64, 65, 68, 70, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 109, 110, 111}},
      {{116, 117}},
  };
  t.above = 1.0;
  t.above_indices = {120, 122};
  // Given in order of index, not of size: input 122 (3.732) is the larger and is the maximum
  // above, ahead of input 120 (3.649).
  t.largest_two = {120, 122};
  return t;
}

pcoef_properties g31_pcoef_properties() {
  pcoef_properties p;
  p.minimum_index = stated<int>{512, aim};
  p.maximum_index = stated<int>{514, aim};
  // 255 and 259 add up to the 514 weights, in line with none of them being zero.
  p.positive_count = stated<int>{255, aim};
  p.negative_count = stated<int>{259, aim};
  p.none_zero = stated<bool>{true, aim};
  p.all_distinct = stated<bool>{true, aim};
  // "below 1e-15 of the sum of their magnitudes": that sum is at least |pcoef(512)|, so a sum
  // within 1e-15 of that weight's magnitude meets it.
  p.exact_sum = stated<approximate>{{0.0, 7.7e-15}, bind};
  return p;
}

// Far from every point the value is offset + exp(trend): +inf in input 122 (beta(122) < 0)
// drives the trend to -inf and the value to the offset exactly; +inf in input 1 (beta(1) > 0)
// to +inf.
std::vector<reference_output> g31_references() {
  // The list is written out here instead of coming from non_finite_give_nan, because that one
  // expects NaN for +inf in input 1. Such a NaN comes from multiplying infinity by a zero
  // coefficient, and here the slope of input 1 is not zero. The two NaN inputs still apply, as a
  // NaN passes through any sum or product of the trend.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {
      {"input_122_plus_inf", lower_bounds_but(122, inf), output_kind::exact, 215.766031050759, 0, bind},
      {"input_1_plus_inf", lower_bounds_but(1, inf), output_kind::exact, inf, 0, bind},
      {"one_nan", lower_bounds_but(1, nan), output_kind::nan, 0, 0, bind},
      {"all_nan", every_input_at(nan), output_kind::nan, 0, 0, bind},
  };
}

model_facts make_g31_facts() {
  // With log output the sum of trend and weights is an exponent, and the offset is added after
  // exp. The pinned output 493.07184 at point 313 thus means exp(s) = 493.07184 - 215.766031050759
  // = 277.305808949241, so s is about 5.625. Changing the offset changes what the weights have to
  // produce at the points.
  model_facts f = model_on_g22_set("g31", trend_kind::linear, 1, 215.766031050759);
  // The shared start sets neither the variance, theta nor the trend coefficients, so each of them
  // has to be filled in here.
  f.sigmasqr = 0.00207400240854779;
  f.theta = g31_theta();
  f.beta = g31_beta();
  f.given_pcoef = g31_given_pcoef();
  f.theta_stats = g31_theta_properties();
  f.pcoef = g31_pcoef_properties();
  // An empty grid is put in place first, since the lines below write into it through the arrow.
  f.sample_values = sample_value_grid{};
  f.sample_values->decimals = 5;
  f.sample_values->significant_digits = 13;
  f.sample_values->tag = aim;
  f.sample_values->everywhere = false;
  // The grid as a whole is a target, but it binds at these three points.
  f.sample_values->binding_points = {1, 4, 514};
  // Relative to the value: at 493.07184 it allows about 4.9e-11.
  f.sample_values->relative = 1e-13;
  f.sample_values->pinned = {{313, 493.07184}};
  f.references = g31_references();
  // In a generalised least squares fit the weights are orthogonal to each column of the trend.
  // Here these are the constant and the 124 inputs, so 125 sums over the points must vanish. The
  // one for the constant is the plain sum of the weights, which exact_sum above limits as well.
  f.statements.push_back(orthogonal_to_trend(3e-15, 0.0, bind, "constraint model g31, rules of the set"));
  // From here on the values steer how the weights are generated and state nothing about the model
  // itself. Changing them can still change the weights, so the binding facts have to be checked
  // again afterwards.
  f.recipe.seed = 1;
  f.recipe.shapes_tried = 40;
  f.recipe.response_amplitude = 2.0;
  f.recipe.noise_amplitude = 0.3;
  f.recipe.lattice_values = 120;
  f.recipe.block_size = 10;
  f.recipe.residual_weight = 256.0;
  f.recipe.tolerance_share = 0.05;

  return f;
}

}  // namespace

// Built once, on the first call; later calls return the same object.
const model_facts& g31_model_facts() {
  static const model_facts facts = make_g31_facts();
  return facts;
}

}  // namespace quivane::datagen
