// One run of a program binary, start to exit, in a folder of its own.
#pragma once

#include <string>

namespace quivane::bench {

struct run_measure {
  double seconds = 0.0;  // wall time from fork to the end of the wait
  long peak_kb = 0;      // the child's peak resident set
  int status = -1;       // exit status, -1 when it did not exit normally
};

// Runs BINARY with DIR as its working directory, standard output and error discarded.
run_measure run_in(const std::string& binary, const std::string& dir);

}  // namespace quivane::bench
