// The scratch directory: plain POSIX calls, so that modes, links and FIFOs are made exactly
// as asked, and every failure throws (the test then fails with the system's reason).
#include "tests/process/scratch_dir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iomanip>
#include <system_error>
#include <vector>

namespace quivane::process {
namespace {

namespace fs = std::filesystem;

// The reason comes from errno, so call this straight after the failed system call, before another
// call can overwrite it.
[[noreturn]] void fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

fs::path temporary_root() {
  const char* dir = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset; used as it stands, it would give a path relative to the
  // current directory.
  return dir != nullptr && *dir != '\0' ? fs::path(dir) : fs::path("/tmp");
}

std::string read_fd(int fd, const std::string& what) {
  std::string bytes;
  char block[8192];
  for (;;) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail("read " + what);
    if (n == 0) return bytes;
    bytes.append(block, static_cast<std::size_t>(n));
  }
}

// A file that its owner may not read (a write-only output, say) is made readable for the
// moment of reading and then given its mode back.
std::string read_file(const fs::path& path, unsigned mode) {
  // O_NOFOLLOW holds the open to the entry that lstat described: a link in its place is an error,
  // not a way to another file. Where the open succeeds at once, as for root, the mode is never
  // touched.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  const bool locked = fd < 0 && errno == EACCES;
  if (locked) {
    // A mode of 0200 becomes 0600 here and 0200 again below, so a snapshot does not alter the
    // modes that a later one compares.
    if (::chmod(path.c_str(), mode | S_IRUSR) != 0) fail("chmod " + path.string());
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  }
  if (fd < 0) fail("open " + path.string());
  const std::string bytes = read_fd(fd, path.string());
  ::close(fd);
  if (locked && ::chmod(path.c_str(), mode) != 0) fail("chmod " + path.string());
  return bytes;
}

dir_entry entry_of(const fs::path& path) {
  struct stat info {};
  // lstat describes a link itself, so links that dangle or point to themselves can be recorded
  // too.
  if (::lstat(path.c_str(), &info) != 0) fail("lstat " + path.string());
  const unsigned mode = info.st_mode & 07777;
  if (S_ISREG(info.st_mode)) return {'f', mode, read_file(path, mode)};
  if (S_ISDIR(info.st_mode)) return {'d', mode, ""};
  if (S_ISLNK(info.st_mode)) return {'l', 0, fs::read_symlink(path).string()};
  // A FIFO is recorded without being opened, since a blocking open for reading would wait for a
  // writer.
  if (S_ISFIFO(info.st_mode)) return {'p', mode, ""};
  return {'?', mode, ""};
}

// Leaves every directory in the tree open to its owner, so that removal cannot be refused.
void unlock_tree(const fs::path& path) {
  std::error_code ignored;
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
  // The iterator enters a directory only on the increment, after the body has opened it to its
  // owner. An error turns it into the end iterator and stops the walk.
  for (fs::recursive_directory_iterator it(path, ignored), end; it != end; it.increment(ignored)) {
    // is_directory follows links, so without the second test a link to a directory outside the
    // tree would have its target's mode changed.
    if (it->is_directory(ignored) && !it->is_symlink(ignored))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const dir_entry& entry) {
  // Base and fill character stay set on a stream, so both are put back; the width lapses after one
  // number.
  return out << entry.kind << ' ' << std::oct << std::setw(4) << std::setfill('0') << entry.mode
             << std::dec << std::setfill(' ') << ' ' << std::quoted(entry.bytes);
}

dir_entry file_entry(std::string_view bytes, unsigned mode) {
  return {'f', mode, std::string(bytes)};
}

scratch_dir::scratch_dir() {
  std::string pattern = (temporary_root() / "quivane-run-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) fail("mkdtemp " + pattern);
  path_ = name.data();
}

scratch_dir::~scratch_dir() {
  // Entries cannot be deleted from a directory set to 0555 unless root asks, so modes are opened
  // first. Errors are dropped because a destructor must not throw.
  unlock_tree(path_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void scratch_dir::write(std::string_view name, std::string_view bytes, unsigned mode) const {
  const fs::path path = path_ / name;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) fail("create " + path.string());
  std::size_t done = 0;
  // A write may take only part of the bytes, so the loop resumes at the first one left; empty
  // content skips it and leaves an empty file.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail("write " + path.string());
    done += static_cast<std::size_t>(n);
  }
  // The mode comes last and through fchmod, which ignores the umask.
  if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) fail("fchmod " + path.string());
  if (::close(fd) != 0) fail("close " + path.string());
}

void scratch_dir::make_dir(std::string_view name) const {
  const fs::path path = path_ / name;
  if (::mkdir(path.c_str(), 0755) != 0) fail("mkdir " + path.string());
}

void scratch_dir::make_link(std::string_view name, const std::string& target) const {
  // The target is stored unchecked, and a relative one resolves from the link's own directory.
  const fs::path path = path_ / name;
  if (::symlink(target.c_str(), path.c_str()) != 0) fail("symlink " + path.string());
}

void scratch_dir::make_fifo(std::string_view name) const {
  const fs::path path = path_ / name;
  if (::mkfifo(path.c_str(), 0644) != 0) fail("mkfifo " + path.string());
}

void scratch_dir::set_mode(std::string_view name, unsigned mode) const {
  const fs::path path = name == "." ? path_ : path_ / name;
  if (::chmod(path.c_str(), static_cast<mode_t>(mode)) != 0) fail("chmod " + path.string());
}

dir_snapshot scratch_dir::snapshot() const {
  dir_snapshot entries;
  // The map orders entries by name, so two snapshots compare equal whatever order the system lists
  // them in. The directory's own mode is not recorded.
  for (const fs::directory_entry& entry : fs::directory_iterator(path_))
    entries[entry.path().filename().string()] = entry_of(entry.path());
  return entries;
}

}  // namespace quivane::process
