// quivane: evaluates the design in "input.txt" and writes the objective and the 68
// normalised constraint values to "output.txt", then "done" on standard output.
#include "driver/func.h"
#include "driver/program_run.h"

int main() { return quivane::run_program(quivane::func); }
