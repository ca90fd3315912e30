// A bound TAU holds when, after values over it are clamped to +-TAU w_i (their signs kept)
// and the others solved for what the clamped ones leave, no free value exceeds it. Clamped
// values stay clamped, so each try ends in at most N solves; a try that runs out of free
// values fails. The bisection keeps the best change that held.
#include "datagen/weights/pcoef_minimax.h"

#include <algorithm>

namespace quivane::datagen {
namespace {

constexpr int bisection_steps = 14;

quad largest_share(const std::vector<quad>& dy, const std::vector<quad>& w) {
  quad worst = 0;
  for (std::size_t i = 0; i < dy.size(); ++i) worst = std::max(worst, quad_abs(dy[i]) / w[i]);
  return worst;
}

// The change with every share at most TAU, or an empty vector.
std::vector<quad> within(const pcoef_system& sys, const std::vector<quad>& delta, const std::vector<quad>& w,
                         quad tau) {
  const int n = sys.n;
  std::vector<bool> clamped(n, false);
  std::vector<quad> fixed(n, 0), v = w;
  int free_values = n;
  for (;;) {
    std::vector<quad> rest = delta;
    for (int r = 0; r < sys.q(); ++r)
      for (int i = 0; i < n; ++i)
        if (clamped[i]) rest[r] -= sys.a[r][i] * fixed[i];
    std::vector<quad> dy = sys.least_change(rest, v);
    bool over = false;
    for (int i = 0; i < n; ++i) {
      if (clamped[i]) {
        dy[i] = fixed[i];
        continue;
      }
      if (quad_abs(dy[i]) > tau * w[i]) {
        clamped[i] = true;
        fixed[i] = dy[i] < 0 ? -tau * w[i] : tau * w[i];
        v[i] = 0;
        --free_values;
        over = true;
      }
    }
    if (!over) return dy;
    if (free_values < 2 * sys.q()) return {};
  }
}

}  // namespace

std::vector<quad> least_largest_change(const pcoef_system& sys, const std::vector<quad>& delta,
                                       const std::vector<quad>& w) {
  std::vector<quad> best = sys.least_change(delta, w);
  quad high = largest_share(best, w), low = 0;
  for (int step = 0; step < bisection_steps; ++step) {
    const quad tau = (low + high) / 2;
    std::vector<quad> dy = within(sys, delta, w, tau);
    if (dy.empty()) {
      low = tau;
      continue;
    }
    high = largest_share(dy, w);
    best = std::move(dy);
  }
  return best;
}

}  // namespace quivane::datagen
