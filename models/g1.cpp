// Constraint model g1: 91 inputs, 253 sample points, constant trend, plain output. Its
// parameter set is the generated g1_parameters; the evaluation is the shared scheme.
#include "models/model_data.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g1(const double* xin, double& gout) {
  static surrogate_model<91, 253> model;
  evaluate_surrogate(model, g1_parameters, xin, gout);
}

}  // namespace quivane
