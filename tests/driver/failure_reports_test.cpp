// The three reports, byte for byte, with their exit statuses; and the report of exhausted
// memory, which must not itself need memory.
#include "driver/failure_reports.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "tests/allocation_limit.h"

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
        allocation_limit = 0;
        report_out_of_memory();
      },
      testing::ExitedWithCode(1),
      literal("Operating system error: Cannot allocate memory\nMemory allocation failed\n"));
}

}  // namespace
}  // namespace quivane
