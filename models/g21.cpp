// Constraint model g21: 124 inputs from xopt, 445 sample points (sample_set_g21), constant
// trend, plain output. Its parameter set is the generated g21_parameters; the evaluation is
// the shared scheme.
#include "models/model_data.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g21(const double* xin, double& gout) {
  static surrogate_model<124, 445> model;
  evaluate_surrogate(model, g21_parameters, xin, gout);
}

}  // namespace quivane
