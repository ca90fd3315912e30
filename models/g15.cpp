// Constraint model g15: 124 inputs from xopt, 544 sample points, constant trend, log
// output. Its parameter set is the generated g15_parameters; the evaluation is the shared
// scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g15(const double* xin, double& gout) {
  static model_record<124, 544> model;
  evaluate_surrogate(model, g15_parameters, &sample_set_g10_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g15_entry = model_entry<124, 544>(15, g15, g15_parameters);

}  // namespace quivane
