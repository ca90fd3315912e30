// Constraint model g19: 124 inputs from xopt, 411 sample points (sample_set_g19), constant
// trend, plain output. Its parameter set is the generated g19_parameters; the evaluation is
// the shared scheme.
#include "models/model_data.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g19(const double* xin, double& gout) {
  static surrogate_model<124, 411> model;
  evaluate_surrogate(model, g19_parameters, xin, gout);
}

}  // namespace quivane
