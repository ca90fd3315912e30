// Constraint model g62: the 44 inputs of xrrrr, 218 sample points, trend linear in every input, log output.
// Its parameter set is the generated g62_parameters; the evaluation is the shared scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g62(const double* xin, double& gout) {
  static model_record<44, 218> model;
  evaluate_surrogate(model, g62_parameters, &sample_set_g56_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g62_entry = model_entry<44, 218>(62, g62, g62_parameters);

}  // namespace quivane
