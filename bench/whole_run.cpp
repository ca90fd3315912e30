/*
 * Spawns a binary in a chosen folder and waits for it, so that one call gives the wall time, exit
 * status and minor page faults of one run. Peak memory goes another road: a shell starts the
 * measuring helper and its printed figure is read back through a pipe. The two functions share no
 * state.
 */
#include "bench/whole_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace quivane::bench {

// posix_spawn rather than fork: the benchmark's own large memory is not copied for the
// child, so the time is the run's, not the copy's.
run_measure run_in(const std::string& binary, const std::string& dir) {
  run_measure m;
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return m;
  // The file actions run in the child before the binary is loaded, so a relative binary path is
  // looked up from DIR.
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char* const argv[] = {const_cast<char*>(binary.c_str()), nullptr};
  char* const envp[] = {nullptr};
  const auto t0 = std::chrono::steady_clock::now();
  pid_t child = -1;
  const int spawned = posix_spawn(&child, binary.c_str(), &actions, nullptr, argv, envp);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return m;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return m;
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  m.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  m.page_faults = usage.ru_minflt;
  return m;
}

long peak_kb_of(const std::string& peak_memory, const std::string& binary, const std::string& dir) {
  const std::string command = "'" + peak_memory + "' '" + binary + "' '" + dir + "'";
  const std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
  long kb = -1;
  // The helper prints its figure only after a run that exits with 0, so a missing number is the
  // sign of failure.
  if (!out || std::fscanf(out.get(), "%ld", &kb) != 1) return -1;
  return kb;
}

}  // namespace quivane::bench
