// Constraint model g9: 84 inputs from xssss, 812 sample points, constant trend, plain output.
// Its parameter set is the generated g9_parameters; the evaluation is the shared scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g9(const double* xin, double& gout) {
  static model_record<84, 812> model;
  evaluate_surrogate(model, g9_parameters, &sample_set_g7_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g9_entry = model_entry<84, 812>(9, g9, g9_parameters);

}  // namespace quivane
