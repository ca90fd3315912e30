// The floor of a run: the program's own road (start, "input.txt" read, 69 records written to
// "output.txt", "done", exit) with no evaluation; its records are the first 69 design values.
// No evaluation can make a run shorter than this.
#include "driver/program_run.h"

namespace {

void no_evaluation(const int& /*n*/, const int& /*m*/, const double* x, double& f, double* g) {
  f = x[0];
  for (int i = 0; i < 68; ++i) g[i] = x[i + 1];
}

}  // namespace

int main() { return quivane::run_program(no_evaluation); }
