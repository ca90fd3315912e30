// Constraint model g57: the 44 inputs of xrrrr, 218 sample points, constant trend, plain output.
// Its parameter set is the generated g57_parameters; the evaluation is the shared scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g57(const double* xin, double& gout) {
  static surrogate_model<44, 218> model;
  evaluate_surrogate(model, g57_parameters, &sample_set_g56_models, xin, gout);
}

}  // namespace quivane
