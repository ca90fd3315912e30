// One run of the built quivane binary in a given working directory: standard output and
// error captured (or standard output sent where it cannot be written), optionally as a user
// who is not root, and killed should it outlive a deadline. Permission cases need such a
// user: root may open any file, so as root the run drops to the "nobody" ids first.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quivane::process {

inline constexpr unsigned unprivileged_id = 65534;

enum class stdout_sink {
  captured,
  terminal,     // a terminal, on which "done" must appear as soon as it is written
  full_device,  // /dev/full: every write that reaches it fails with ENOSPC
  closed_pipe,  // a pipe whose reading end is already closed: EPIPE
  closed,       // no descriptor 1 at all, so the first file opened takes that number
};

struct run_options {
  std::vector<std::string> args;  // after the program name
  bool unprivileged = false;
  stdout_sink out = stdout_sink::captured;
  unsigned long file_size_limit = 0;  // RLIMIT_FSIZE in bytes, as ulimit -f sets it; 0: none
  bool stderr_closed = false;         // no descriptor 2, so the first file opened may take it
};

struct run_result {
  bool exited = false;  // by exit; false when a signal ended it (a crash, a core dump)
  int status = -1;      // the exit status when exited
  int signal = 0;       // the ending signal otherwise
  bool core_dumped = false;
  bool timed_out = false;
  std::string out;  // empty unless captured or a terminal
  std::string err;
};

std::ostream& operator<<(std::ostream& out, const run_result& result);

// Whether a run with run_options::unprivileged can take place here: always for a user who
// is not root, and for root when it may give up its ids.
bool unprivileged_runs_possible();

// Runs QUIVANE_BINARY with DIR as its working directory, standard input /dev/null and
// umask 022. An unprivileged run as root first hands DIR and its entries to that user.
run_result run_binary(const std::filesystem::path& dir, const run_options& options = {});

}  // namespace quivane::process
