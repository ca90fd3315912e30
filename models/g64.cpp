// Constraint model g64: 44 inputs from xrrrr, 218 sample points, constant trend, plain
// output. Its parameter set is the generated g64_parameters; the evaluation is the shared
// scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g64(const double* xin, double& gout) {
  static model_record<44, 218> model;
  evaluate_surrogate(model, g64_parameters, &sample_set_g56_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g64_entry = model_entry<44, 218>(64, g64, g64_parameters);

}  // namespace quivane
