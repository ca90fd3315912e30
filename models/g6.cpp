// Constraint model g6: the 96 xeeee inputs, 188 sample points, constant trend, plain
// output. Its parameter set is the generated g6_parameters; the evaluation is the shared
// scheme.
#include "models/model_data.h"
#include "models/model_groups.h"
#include "models/model_table.h"
#include "models/models.h"
#include "surrogate/surrogate_model.h"

namespace quivane {

void g6(const double* xin, double& gout) {
  static model_record<96, 188> model;
  evaluate_surrogate(model, g6_parameters, &sample_set_g2_models, xin, gout);
}

QUIVANE_TABLE_ENTRY g6_entry = model_entry<96, 188>(6, g6, g6_parameters);

}  // namespace quivane
