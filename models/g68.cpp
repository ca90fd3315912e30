// Constraint model g68: 44 inputs from xrrrr, 218 sample points, constant trend, log
// output. Its parameter set is the generated g68_parameters; the evaluation is the shared
// scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g68(const double* xin, double& gout) {
  static model_record<44, 218> model;
  evaluate_surrogate(model, g68_parameters, &sample_set_g56_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g68_entry = model_entry<44, 218>(68, g68, g68_parameters);

}  // namespace quivane
