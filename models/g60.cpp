// Constraint model g60: the 44 inputs of xrrrr, 218 sample points, trend linear in every input, plain output.
// Its parameter set is the generated g60_parameters; the evaluation is the shared scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g60(const double* xin, double& gout) {
  static model_record<44, 218> model;
  evaluate_surrogate(model, g60_parameters, &sample_set_g56_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g60_entry = model_entry<44, 218>(60, g60, g60_parameters);

}  // namespace quivane
