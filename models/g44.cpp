// Constraint model g44: 124 inputs from xopt, the 514 sample points of g22 to g55, linear
// trend, log-transformed output. Its parameter set is the generated g44_parameters; the
// evaluation is the shared scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g44(const double* xin, double& gout) {
  static model_record<124, 514> model;
  evaluate_surrogate(model, g44_parameters, &sample_set_g10_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g44_entry = model_entry<124, 514>(44, g44, g44_parameters);

}  // namespace quivane
