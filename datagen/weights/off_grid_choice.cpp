// Householder QR with column pivoting in long double: the choice needs only the order of
// the column norms, not binary128 accuracy. Each condition row is scaled to unit norm first,
// so that conditions in different units weigh alike.
#include "datagen/weights/off_grid_choice.h"

#include <cmath>
#include <stdexcept>

namespace quivane::datagen {

off_grid_choice choose_off_grid(const std::vector<std::vector<quad>>& a, const std::set<int>& excluded) {
  const int q = static_cast<int>(a.size());
  const int n = q == 0 ? 0 : static_cast<int>(a[0].size());
  std::vector<int> columns;
  for (int i = 0; i < n; ++i)
    if (!excluded.count(i)) columns.push_back(i);
  const int m = static_cast<int>(columns.size());
  if (m < q) throw std::runtime_error("fewer free points than conditions");
  // Column-major copy of the eligible columns: col[c][r].
  std::vector<std::vector<long double>> col(m, std::vector<long double>(q));
  for (int r = 0; r < q; ++r) {
    long double norm = 0;
    for (int i = 0; i < n; ++i) norm += static_cast<long double>(a[r][i]) * static_cast<long double>(a[r][i]);
    norm = std::sqrt(norm);
    if (norm == 0) throw std::runtime_error("a condition does not depend on the sample values");
    for (int c = 0; c < m; ++c) col[c][r] = static_cast<long double>(a[r][columns[c]]) / norm;
  }
  off_grid_choice out;
  for (int j = 0; j < q; ++j) {
    int best = j;
    long double best_norm = -1;
    for (int c = j; c < m; ++c) {
      long double s = 0;
      for (int r = j; r < q; ++r) s += col[c][r] * col[c][r];
      if (s > best_norm) {
        best_norm = s;
        best = c;
      }
    }
    std::swap(col[j], col[best]);
    std::swap(columns[j], columns[best]);
    const long double alpha = std::sqrt(best_norm);
    if (!(alpha > 0)) throw std::runtime_error("the conditions are dependent on the free points");
    out.smallest_pivot = static_cast<double>(alpha);
    if (j == 0) out.largest_pivot = static_cast<double>(alpha);
    // Householder vector v = x + sign(x_j) alpha e_j on rows j..q-1.
    std::vector<long double> v(col[j].begin() + j, col[j].end());
    v[0] += v[0] < 0 ? -alpha : alpha;
    long double vv = 0;
    for (long double x : v) vv += x * x;
    for (int c = j; c < m; ++c) {
      long double dot = 0;
      for (int r = j; r < q; ++r) dot += v[r - j] * col[c][r];
      const long double f = 2 * dot / vv;
      for (int r = j; r < q; ++r) col[c][r] -= f * v[r - j];
    }
    out.points.push_back(columns[j]);
  }
  return out;
}

}  // namespace quivane::datagen
