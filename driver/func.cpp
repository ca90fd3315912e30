// The design evaluation. The order of every loop and the rounding of every operation are
// fixed: the objective summed from variable 1 upwards, xopt formed as (xupp - xlow) * x + xlow.
#include "driver/func.h"

#include <cmath>
#include <cstdlib>

#include "driver/failure_reports.h"
#include "driver/problem_tables.h"
#include "models/models.h"

namespace quivane {
namespace {

// True until the first call of func fills the tables below. Later calls reuse them and rewrite
// only the four input vectors.
bool first = true;
double xlow[n_design], xupp[n_design], glim[n_constraints];
int uuuu2opt[n_uuuu], eeee2opt[n_eeee], ssss2opt[n_ssss_inputs], rrrr2opt[n_rrrr];
double mmmm[n_design], aaaa[n_design];
int ssss[n_constraints];
double xuuuu[n_uuuu], xeeee[n_eeee], xssss[n_ssss_inputs], xrrrr[n_rrrr];

void fill_tables() {
  get_bbbb(xlow, xupp, glim);
  get_uuuu2opt(uuuu2opt);
  get_eeee2opt(eeee2opt);
  get_ssss2opt(ssss2opt);
  get_rrrr2opt(rrrr2opt);
  get_mmmm(mmmm);
  get_aaaa(aaaa);
  get_ssss(ssss);
}

// A positive map entry j takes xopt(j), a negative one -j the fixed value aaaa(j).
void map_inputs(const int* map, int count, const double* xopt, double* xin) {
  for (int k = 0; k < count; ++k) {
    // Entries count from 1: 5 reads xopt[4] and -3 reads aaaa[2]. A map must not hold 0, which
    // would index aaaa[-1].
    const int j = map[k];
    xin[k] = j > 0 ? xopt[j - 1] : aaaa[-j - 1];
  }
}

struct model_call {
  model_routine routine;
  const double* xin;
};

void call_models(const double* xopt, double* g) {
  // Position decides where a result lands: g1 fills g[0], g68 fills g[67]. Reordering would pair
  // values with the wrong sign and limit.
  const model_call calls[n_constraints] = {
      {g1, xuuuu},  {g2, xeeee},  {g3, xeeee},  {g4, xeeee},  {g5, xeeee},  {g6, xeeee},
      {g7, xssss},  {g8, xssss},  {g9, xssss},  {g10, xopt},  {g11, xopt},  {g12, xopt},
      {g13, xopt},  {g14, xopt},  {g15, xopt},  {g16, xopt},  {g17, xopt},  {g18, xopt},
      {g19, xopt},  {g20, xopt},  {g21, xopt},  {g22, xopt},  {g23, xopt},  {g24, xopt},
      {g25, xopt},  {g26, xopt},  {g27, xopt},  {g28, xopt},  {g29, xopt},  {g30, xopt},
      {g31, xopt},  {g32, xopt},  {g33, xopt},  {g34, xopt},  {g35, xopt},  {g36, xopt},
      {g37, xopt},  {g38, xopt},  {g39, xopt},  {g40, xopt},  {g41, xopt},  {g42, xopt},
      {g43, xopt},  {g44, xopt},  {g45, xopt},  {g46, xopt},  {g47, xopt},  {g48, xopt},
      {g49, xopt},  {g50, xopt},  {g51, xopt},  {g52, xopt},  {g53, xopt},  {g54, xopt},
      {g55, xopt},  {g56, xrrrr}, {g57, xrrrr}, {g58, xrrrr}, {g59, xrrrr}, {g60, xrrrr},
      {g61, xrrrr}, {g62, xrrrr}, {g63, xrrrr}, {g64, xrrrr}, {g65, xrrrr}, {g66, xrrrr},
      {g67, xrrrr}, {g68, xrrrr},
  };
  for (int k = 0; k < n_constraints; ++k) calls[k].routine(calls[k].xin, g[k]);
}

}  // namespace

void func(const int& n, const int& /*m*/, const double* x, double& f, double* g) {
  // Sizes xopt and the scaling loop, while the objective and the maps use the fixed table sizes: a
  // smaller n would leave entries of xopt read but unset, a larger one would run past xlow and
  // xupp.
  const int count = n;
  auto* xopt = static_cast<double*>(std::malloc(sizeof(double) * static_cast<std::size_t>(count)));
  if (xopt == nullptr) report_out_of_memory();

  if (first) {
    first = false;
    fill_tables();
  }

  for (int i = 0; i < count; ++i) xopt[i] = ((xupp[i] - xlow[i]) * x[i]) + xlow[i];

  map_inputs(uuuu2opt, n_uuuu, xopt, xuuuu);
  map_inputs(eeee2opt, n_eeee, xopt, xeeee);
  map_inputs(ssss2opt, n_ssss_inputs, xopt, xssss);
  // No fixed values here: each entry must be positive, since it goes straight to an index of xopt.
  for (int k = 0; k < n_rrrr; ++k) xrrrr[k] = xopt[rrrr2opt[k] - 1];

  f = +0.0;
  // One NaN among the design values makes f NaN, even where its coefficient is 0.
  for (int i = 0; i < n_design; ++i) f = (xopt[i] * mmmm[i]) + f;

  call_models(xopt, g);

  for (int i = 0; i < n_constraints; ++i) {
    g[i] = g[i] * static_cast<double>(ssss[i]);
    // Dividing by the magnitude keeps the sign of the difference under a negative limit: raw 3
    // with sign -1 and limit -4 gives (-3 + 4) / 4 = 0.25.
    g[i] = (g[i] - glim[i]) / std::fabs(glim[i]);
  }

  std::free(xopt);
}

}  // namespace quivane
