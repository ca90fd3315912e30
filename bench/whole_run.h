// One run of a program binary, start to exit, in a folder of its own.
#pragma once

#include <string>

namespace quivane::bench {

struct run_measure {
  double seconds = 0.0;  // wall time from the spawn to the end of the wait
  int status = -1;       // exit status, -1 when it did not exit normally
  long page_faults = 0;  // the run's minor page faults
};

// Runs BINARY with DIR as its working directory, standard output and error discarded.
run_measure run_in(const std::string& binary, const std::string& dir);

// The peak resident set of one run of BINARY in DIR, in kB, taken by the small program
// PEAK_MEMORY; -1 when it fails.
long peak_kb_of(const std::string& peak_memory, const std::string& binary, const std::string& dir);

}  // namespace quivane::bench
