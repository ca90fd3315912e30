// The three reports, byte for byte, with their exit statuses; and the report of exhausted
// memory, which must not itself need memory.
#include "driver/failure_reports.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {
bool allocations_fail = false;
}  // namespace

// Every allocation of this test program fails once allocations_fail is set.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (!allocations_fail)
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// All kept out of line: inlined, GCC takes free() on memory from operator new for a mismatch.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace quivane {
namespace {

// Death-test regexes: escape what would be taken for regex syntax.
std::string literal(const std::string& text) {
  std::string out = "^";
  for (char c : text) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out + "$";
}

TEST(FailureReports, IoReportNamesLineUnitAndAnEmptyNameWhenNoFileIsAttached) {
  EXPECT_EXIT(report_io_failure(28, 8, "'output.txt' is a directory"), testing::ExitedWithCode(2),
              literal("At line 28 of file quivane (unit = 8, file = '')\n"
                      "Runtime error: 'output.txt' is a directory\n"));
}

TEST(FailureReports, InternalReportHasTheLocusLineAndStatus3) {
  EXPECT_EXIT(report_internal_failure(31, 8, "printf is broken"), testing::ExitedWithCode(3),
              literal("At line 31 of file quivane (unit = 8, file = '')\n"
                      "Internal Error: printf is broken\n"));
}

TEST(FailureReports, OutOfMemoryReportNeedsNoMemory) {
  EXPECT_EXIT(
      {
        allocations_fail = true;
        report_out_of_memory();
      },
      testing::ExitedWithCode(1),
      literal("Operating system error: Cannot allocate memory\nMemory allocation failed\n"));
}

}  // namespace
}  // namespace quivane
