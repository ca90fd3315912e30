// Constraint model g56: the 44 inputs of xrrrr, 218 sample points, constant trend, plain
// output. Its parameter set is the generated g56_parameters; the evaluation is the shared
// scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g56(const double* xin, double& gout) {
  static model_record<44, 218> model;
  evaluate_surrogate(model, g56_parameters, &sample_set_g56_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g56_entry = model_entry<44, 218>(56, g56, g56_parameters);

}  // namespace quivane
