// Constraint model g17: 124 inputs from xopt, 544 sample points, linear trend, plain
// output. Its parameter set is the generated g17_parameters; the evaluation is the shared
// scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g17(const double* xin, double& gout) {
  static model_record<124, 544> model;
  evaluate_surrogate(model, g17_parameters, &sample_set_g10_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g17_entry = model_entry<124, 544>(17, g17, g17_parameters);

}  // namespace quivane
