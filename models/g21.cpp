// Constraint model g21: 124 inputs from xopt, 445 sample points (sample_set_g21), constant
// trend, plain output. Its parameter set is the generated g21_parameters; the evaluation is
// the shared scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g21(const double* xin, double& gout) {
  static model_record<124, 445> model;
  evaluate_surrogate(model, g21_parameters, &sample_set_g10_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g21_entry = model_entry<124, 445>(21, g21, g21_parameters);

}  // namespace quivane
