// The road of one run: "input.txt" read, the design evaluated, "output.txt" written, "done"
// on standard output, and the exit status.
#pragma once

namespace quivane {

// The shape of func: N design values X give the objective F and the constraint values G.
using evaluation_routine = void (*)(const int& n, const int& m, const double* x, double& f, double* g);

// One run with EVALUATE as the evaluation; returns the exit status, or ends the run with
// a failure report.
int run_program(evaluation_routine evaluate);

}  // namespace quivane
