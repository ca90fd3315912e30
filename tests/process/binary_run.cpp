// Running the binary: fork, put the descriptors, directory, umask and ids in place, exec
// the binary through a descriptor opened beforehand (so that an unprivileged user needs no
// access to the build tree), then read standard output and error until the child closes
// them or the deadline passes.
#include "tests/process/binary_run.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <iomanip>
#include <system_error>
#include <utility>

// run_binary opens every descriptor and builds the argument list in the parent, forks, and leaves
// exec_child to rearrange the copies before the exec. The parent then drops its copies of the
// writing ends, drains the output through collect, and only after that reaps the child and decodes
// its wait status. Ownership of descriptors rests with unique_fd throughout, so an exception on
// the way closes what was opened. Failures in the parent throw, while those in the child end it
// with status 126 or 127.
extern char** environ;

namespace quivane::process {
namespace {

namespace fs = std::filesystem;

constexpr auto deadline = std::chrono::seconds(60);

// The error code comes from errno, so this has to follow the failed call before anything else can
// overwrite it.
[[noreturn]] void fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Sole owner of a descriptor, with -1 for none. Declaring the moves removes the copies, so no
// descriptor is closed twice.
class unique_fd {
 public:
  unique_fd() = default;
  explicit unique_fd(int fd) : fd_(fd) {}
  unique_fd(unique_fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  unique_fd& operator=(unique_fd&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  ~unique_fd() { reset(); }
  int get() const { return fd_; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

unique_fd open_or_fail(const char* path, int flags) {
  const int fd = ::open(path, flags | O_CLOEXEC);
  if (fd < 0) fail(std::string("open ") + path);
  return unique_fd(fd);
}

// {reading end, writing end}; both close on exec, dup2 clears that on the child's copies.
std::pair<unique_fd, unique_fd> make_pipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) fail("pipe2");
  return {unique_fd(fds[0]), unique_fd(fds[1])};
}

// A terminal in raw mode, so that the bytes read from it are the bytes the child wrote.
std::pair<unique_fd, unique_fd> open_terminal() {
  int master = -1, slave = -1;
  if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) fail("openpty");
  // Owned before the next call that can fail, so a throw from there closes both ends.
  unique_fd reader(master), writer(slave);
  termios mode{};
  if (::tcgetattr(slave, &mode) != 0) fail("tcgetattr");
  ::cfmakeraw(&mode);
  if (::tcsetattr(slave, TCSANOW, &mode) != 0) fail("tcsetattr");
  // openpty takes no close-on-exec flag, so it is set afterwards; an inherited master would stay
  // open in the child.
  if (::fcntl(master, F_SETFD, FD_CLOEXEC) != 0 || ::fcntl(slave, F_SETFD, FD_CLOEXEC) != 0)
    fail("fcntl");
  return {std::move(reader), std::move(writer)};
}

// The end the test reads (none unless the output is collected) and the descriptor that
// becomes the child's standard output (none: descriptor 1 is closed).
struct stdout_ends {
  unique_fd collected;
  unique_fd child;
};

stdout_ends make_stdout(stdout_sink sink) {
  switch (sink) {
    case stdout_sink::captured: {
      auto [reader, writer] = make_pipe();
      return {std::move(reader), std::move(writer)};
    }
    case stdout_sink::terminal: {
      auto [reader, writer] = open_terminal();
      return {std::move(reader), std::move(writer)};
    }
    case stdout_sink::full_device:
      return {unique_fd(), open_or_fail("/dev/full", O_WRONLY)};
    case stdout_sink::closed_pipe:
      // The reading end dies with the temporary pair when this statement ends, so the child's
      // first write finds a pipe without a reader.
      return {unique_fd(), make_pipe().second};
    case stdout_sink::closed:
      break;
  }
  return {};
}

bool running_as_root() { return ::geteuid() == 0; }

bool drop_privileges() {
  // The order matters: once setuid has given up root, the process may no longer change its groups
  // or group id.
  return ::setgroups(0, nullptr) == 0 && ::setgid(unprivileged_id) == 0 &&
         ::setuid(unprivileged_id) == 0;
}

// Links are handed over themselves, never what they point to.
void hand_over(const fs::path& dir) {
  const auto give = [](const fs::path& path) {
    if (::lchown(path.c_str(), unprivileged_id, unprivileged_id) != 0)
      fail("lchown " + path.string());
  };
  give(dir);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) give(entry.path());
}

// Everything the child needs, worked out before the fork so that it need not allocate. The
// pointers are borrowed from run_binary's locals. A negative out means descriptor 1 is closed, and
// a file_size_limit of 0 sets no limit.
struct child_plan {
  int binary, in, out, err;
  const char* dir;
  char* const* argv;
  bool drop;
  rlim_t file_size_limit;
  bool stderr_closed;
};

[[noreturn]] void die_in_child(const char* what) {
  const std::string_view text(what);
  [[maybe_unused]] const ssize_t ignored = ::write(2, text.data(), text.size());
  ::_exit(127);
}

// Between fork and exec only async-signal-safe calls.
[[noreturn]] void exec_child(const child_plan& plan) {
  // Ignored signals and the signal mask survive an exec, so both are reset here; otherwise the
  // binary's reaction to a broken pipe or an exceeded file size would depend on how the test
  // runner was started.
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  ::sigaction(SIGPIPE, &default_action, nullptr);
  ::sigaction(SIGXFSZ, &default_action, nullptr);
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  // Until descriptor 2 is in place there is nowhere to report to, hence a bare status 126.
  if (::dup2(plan.in, 0) < 0 || ::dup2(plan.err, 2) < 0) ::_exit(126);
  if (plan.stderr_closed) ::close(2);
  // EBADF is accepted when closing, since descriptor 1 is then already closed, which is the state
  // wanted.
  if (plan.out < 0 ? ::close(1) != 0 && errno != EBADF : ::dup2(plan.out, 1) < 0) ::_exit(126);
  if (::chdir(plan.dir) != 0) die_in_child("test fixture: chdir failed\n");
  ::umask(022);
  const rlimit size_limit{plan.file_size_limit, plan.file_size_limit};
  if (plan.file_size_limit != 0 && ::setrlimit(RLIMIT_FSIZE, &size_limit) != 0)
    die_in_child("test fixture: setrlimit failed\n");
  // Comes after chdir, so the unprivileged user needs no search permission on the directories
  // above the working directory.
  if (plan.drop && !drop_privileges()) die_in_child("test fixture: cannot drop privileges\n");
  ::fexecve(plan.binary, plan.argv, environ);
  die_in_child("test fixture: exec failed\n");
}

int remaining_ms(std::chrono::steady_clock::time_point end) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
  // Clamped at 0 because poll takes a negative timeout as waiting without end: 250 ms left gives
  // 250, 3 ms overdue gives 0.
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Reads every open pipe until all have reached their end; false when the deadline passed.
bool collect(unique_fd& out_pipe, std::string& out, unique_fd& err_pipe, std::string& err) {
  // One end time for the whole collection; output that keeps trickling in does not extend it.
  const auto end = std::chrono::steady_clock::now() + deadline;
  std::pair<unique_fd*, std::string*> pipes[] = {{&out_pipe, &out}, {&err_pipe, &err}};
  for (;;) {
    pollfd polled[2];
    // Maps a poll slot back to its pipe, as slots shift when one is closed: with standard output
    // finished, standard error sits in slot 0.
    std::pair<unique_fd*, std::string*>* owner[2];
    nfds_t count = 0;
    for (auto& pipe : pipes) {
      if (pipe.first->get() < 0) continue;
      owner[count] = &pipe;
      polled[count++] = {pipe.first->get(), POLLIN, 0};
    }
    if (count == 0) return true;
    const int ready = ::poll(polled, count, remaining_ms(end));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) fail("poll");
    if (ready == 0) return false;
    for (nfds_t i = 0; i < count; ++i) {
      // Any event leads to a read, not just POLLIN, because a hang-up may arrive alone and the
      // read is what reveals the end.
      if (polled[i].revents == 0) continue;
      char block[4096];
      const ssize_t n = ::read(polled[i].fd, block, sizeof block);
      // A terminal whose other side has closed reports its end on Linux as the error EIO, not as a
      // read of 0, so errors other than EINTR also count as the end.
      if (n > 0)
        owner[i]->second->append(block, static_cast<std::size_t>(n));
      else if (n == 0 || errno != EINTR)
        owner[i]->first->reset();
    }
  }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const run_result& result) {
  // Tested first, since a child killed at the deadline also carries a signal.
  if (result.timed_out)
    out << "killed after the deadline";
  else if (result.exited)
    out << "exited with status " << result.status;
  else
    out << "ended by signal " << result.signal << (result.core_dumped ? " (core dumped)" : "");
  return out << ", stdout " << std::quoted(result.out) << ", stderr " << std::quoted(result.err);
}

bool unprivileged_runs_possible() {
  static const bool possible = [] {
    if (!running_as_root()) return true;
    // Tried in a throwaway child because dropping root cannot be undone in the test process; the
    // static keeps the answer for later calls.
    const pid_t pid = ::fork();
    if (pid < 0) fail("fork");
    if (pid == 0) ::_exit(drop_privileges() ? 0 : 1);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }();
  return possible;
}

run_result run_binary(const fs::path& dir, const run_options& options) {
  const bool drop = options.unprivileged && running_as_root();
  if (drop) hand_over(dir);

  std::vector<std::string> words{"quivane"};
  words.insert(words.end(), options.args.begin(), options.args.end());
  std::vector<char*> argv;
  // The pointers lead into words, which must not grow or change from here until the fork.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const unique_fd binary = open_or_fail(QUIVANE_BINARY, O_RDONLY);
  const unique_fd in = open_or_fail("/dev/null", O_RDONLY);
  stdout_ends out = make_stdout(options.out);
  auto [err_read, err_write] = make_pipe();

  const std::string dir_name = dir.string();
  const child_plan plan{.binary = binary.get(),
                        .in = in.get(),
                        .out = out.child.get(),
                        .err = err_write.get(),
                        .dir = dir_name.c_str(),
                        .argv = argv.data(),
                        .drop = drop,
                        .file_size_limit = options.file_size_limit,
                        .stderr_closed = options.stderr_closed};
  const pid_t pid = ::fork();
  if (pid < 0) fail("fork");
  if (pid == 0) exec_child(plan);
  // While the parent holds a writing end, the reader never sees the end of the output and collect
  // would run to its deadline.
  out.child.reset();
  err_write.reset();

  run_result result;
  // Drained before waiting, because a child blocked on a full pipe would never exit.
  result.timed_out = !collect(out.collected, result.out, err_read, result.err);
  if (result.timed_out) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) fail("waitpid");
  // False after a timeout even if the child managed to exit before the kill reached it.
  result.exited = !result.timed_out && WIFEXITED(status);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  result.core_dumped = WIFSIGNALED(status) && WCOREDUMP(status);
  return result;
}

}  // namespace quivane::process
