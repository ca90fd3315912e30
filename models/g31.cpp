// Constraint model g31: 124 inputs from xopt, the 514 sample points of g22 to g55. Its
// parameter set is the generated g31_parameters; the evaluation is the shared scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g31(const double* xin, double& gout) {
  static model_record<124, 514> model;
  evaluate_surrogate(model, g31_parameters, &sample_set_g10_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g31_entry = model_entry<124, 514>(31, g31, g31_parameters);

}  // namespace quivane
