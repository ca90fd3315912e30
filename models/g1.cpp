// Constraint model g1: 91 inputs, 253 sample points, constant trend, plain output. Its
// parameter set is the generated g1_parameters; the evaluation is the shared scheme.
#include "models/model_data.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g1(const double* xin, double& gout) {
  static model_record<91, 253> model;
  evaluate_surrogate(model, g1_parameters, xin, gout);
}

QUIVANE_TABLE_ENTRY g1_entry = model_entry<91, 253>(1, g1, g1_parameters);

}  // namespace quivane
