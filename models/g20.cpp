// Constraint model g20: 124 inputs from xopt, 479 sample points (sample_set_g20), constant
// trend, plain output. Its parameter set is the generated g20_parameters; the evaluation is
// the shared scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g20(const double* xin, double& gout) {
  static model_record<124, 479> model;
  evaluate_surrogate(model, g20_parameters, &sample_set_g10_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g20_entry = model_entry<124, 479>(20, g20, g20_parameters);

}  // namespace quivane
