// Constraint model g57: the 44 inputs of xrrrr, 218 sample points, constant trend, plain output.
// Its parameter set is the generated g57_parameters; the evaluation is the shared scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g57(const double* xin, double& gout) {
  static model_record<44, 218> model;
  evaluate_surrogate(model, g57_parameters, &sample_set_g56_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g57_entry = model_entry<44, 218>(57, g57, g57_parameters);

}  // namespace quivane
