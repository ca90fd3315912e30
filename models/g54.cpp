// Constraint model g54: 124 inputs from xopt, the 514 sample points of g22 to g55,
// a trend linear in every input, plain output. Its parameter set is the generated
// g54_parameters; the evaluation is the shared scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g54(const double* xin, double& gout) {
  static model_record<124, 514> model;
  evaluate_surrogate(model, g54_parameters, &sample_set_g10_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g54_entry = model_entry<124, 514>(54, g54, g54_parameters);

}  // namespace quivane
