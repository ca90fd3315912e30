#include "driver/program_run.h"

#include <cerrno>
#include <cfenv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>

#include "driver/data_file.h"
#include "driver/failure_reports.h"
#include "driver/input_records.h"
#include "driver/output_records.h"
#include "driver/problem_tables.h"

namespace quivane {
namespace {

// Statement numbers shown on the locus line of a report.
constexpr int line_open_input = 20;
constexpr int line_read = 22;
constexpr int line_open_output = 28;
constexpr int line_write_objective = 29;
constexpr int line_write_constraint = 31;
constexpr int line_close_output = 33;

// No floating-point condition stops the run. A closed pipe and a file-size limit are write
// errors (EPIPE, EFBIG) that the run reports, not signals that kill it with a core dump.
void prepare_run() {
  std::fesetround(FE_TONEAREST);
  fedisableexcept(FE_ALL_EXCEPT);
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // Memory that cannot be had anywhere ends the run with its report, not with an abort.
  std::set_new_handler(report_out_of_memory);
}

// "done" must reach standard output; when it does not, the run has failed.
int finish_run() {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    const int error = errno != 0 ? errno : EIO;
    std::fprintf(stderr, "%s\n", std::strerror(error));
    return 2;
  }
  return 0;
}

}  // namespace

int run_program(evaluation_routine evaluate) {
  prepare_run();

  static const int n = n_design;
  static const int m = n_constraints;
  double x[n_design];
  double f;
  double g[n_constraints];

  data_file& input = open_data_file("input.txt", input_unit, line_open_input);
  input_cursor cursor(input);
  for (double& value : x) read_design_value(cursor, value, line_read);
  release_data_file(input);  // the run never writes to "input.txt": its close reports nothing

  evaluate(n, m, x, f, g);

  data_file& output = open_data_file("output.txt", output_unit, line_open_output);
  write_result_record(output, f, line_write_objective);
  for (double value : g) write_result_record(output, value, line_write_constraint);
  close_data_file(output, line_close_output);

  write_done_record();
  return finish_run();
}

}  // namespace quivane
