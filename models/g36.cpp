// Constraint model g36: 124 inputs from xopt, the 514 sample points of g22 to g55. Its
// parameter set is the generated g36_parameters; the evaluation is the shared scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g36(const double* xin, double& gout) {
  static model_record<124, 514> model;
  evaluate_surrogate(model, g36_parameters, &sample_set_g10_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g36_entry = model_entry<124, 514>(36, g36, g36_parameters);

}  // namespace quivane
