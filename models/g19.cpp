// Constraint model g19: 124 inputs from xopt, 411 sample points (sample_set_g19), constant
// trend, plain output. Its parameter set is the generated g19_parameters; the evaluation is
// the shared scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g19(const double* xin, double& gout) {
  static model_record<124, 411> model;
  evaluate_surrogate(model, g19_parameters, &sample_set_g10_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g19_entry = model_entry<124, 411>(19, g19, g19_parameters);

}  // namespace quivane
