// Constraint models whose built-in data has not been made yet. Each writes a quiet NaN, so
// that "output.txt" shows plainly which constraints are not computed.
#include <limits>

#include "models/models.h"

namespace quivane {

#define QUIVANE_PENDING_MODEL(n) \
  void g##n(const double*, double& gout) { gout = std::numeric_limits<double>::quiet_NaN(); }

QUIVANE_PENDING_MODEL(68)
#undef QUIVANE_PENDING_MODEL

}  // namespace quivane
