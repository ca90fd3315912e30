/*
 * Builds the common base of a constant-trend model, with every point used and beta[0] the one
 * coefficient set.
 */
#include "datagen/facts/model_head.h"

namespace quivane::datagen {

model_facts constant_trend_model(std::string name, int d, int n, double beta0, double sigmasqr) {
  model_facts f;
  // Copied before the move below, which leaves name unspecified.
  f.name = name;
  f.sample_set = std::move(name);
  f.d = d;
  f.n = n;
  f.trend = trend_kind::constant;
  f.nused = n;
  f.uselog = 0;
  f.p = 1.9;
  f.evp = 0.0;
  f.offset = 0.0;
  f.sigmasqr = sigmasqr;
  f.beta.assign(static_cast<std::size_t>(d) + 1, 0.0);
  f.beta[0] = beta0;
  return f;
}

}  // namespace quivane::datagen
