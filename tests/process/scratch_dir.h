// A fresh working directory for one run of the binary, removed with all it holds when the
// test ends, and a snapshot of its entries, so that a test can say exactly what a run may
// leave behind: which files it created or replaced, and that nothing else changed.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

namespace quivane::process {

// One entry of the directory as a test sees it.
struct dir_entry {
  char kind = '?';    // 'f' regular file, 'd' directory, 'l' symbolic link, 'p' FIFO
  unsigned mode = 0;  // permission bits; 0 for a link
  std::string bytes;  // a file's content, or a link's target
  bool operator==(const dir_entry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const dir_entry& entry);

// A regular file as dir_entry shows it.
dir_entry file_entry(std::string_view bytes, unsigned mode = 0644);

using dir_snapshot = std::map<std::string, dir_entry>;

class scratch_dir {
 public:
  scratch_dir();
  ~scratch_dir();
  scratch_dir(const scratch_dir&) = delete;
  scratch_dir& operator=(const scratch_dir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Creates or replaces NAME with BYTES and then sets MODE, whatever the umask.
  void write(std::string_view name, std::string_view bytes, unsigned mode = 0644) const;
  void make_dir(std::string_view name) const;
  void make_link(std::string_view name, const std::string& target) const;
  void make_fifo(std::string_view name) const;
  // NAME "." is the directory itself.
  void set_mode(std::string_view name, unsigned mode) const;

  // Every entry of the directory itself (not of its subdirectories). Files that the owner
  // may not read are read all the same.
  dir_snapshot snapshot() const;

 private:
  std::filesystem::path path_;
};

}  // namespace quivane::process
