// The pages of work storage made present at once: the storage keeps what it holds, and a
// first touch of a page of the range afterwards costs no fault.
#include "surrogate/work_pages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <cstddef>

namespace quivane {
namespace {

constexpr std::size_t page = 4096;
constexpr std::size_t pages = 16;
alignas(page) unsigned char storage[pages * page];

long minor_faults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

TEST(WorkPages, RangeFromMidPageIsPresentAndKeepsItsValues) {
  storage[3 * page + 100] = 7;  // one page of the range already written
  // From the middle of page 3 to the middle of page 11: pages 3 to 11.
  populate_pages(storage + 3 * page + 100, 8 * page);
  const long before = minor_faults();
  unsigned sum = 0;
  for (std::size_t p = 3; p <= 11; ++p) {
    sum += storage[p * page + 1];
    storage[p * page + 2] = 1;
  }
  const long faults = minor_faults() - before;
  EXPECT_EQ(sum, 0u);
  EXPECT_EQ(storage[3 * page + 100], 7);
#ifdef MADV_POPULATE_WRITE
  if (madvise(storage, page, MADV_POPULATE_WRITE) != 0) GTEST_SKIP() << "no MADV_POPULATE_WRITE here";
  EXPECT_EQ(faults, 0);
#else
  GTEST_SKIP() << "no MADV_POPULATE_WRITE here";
#endif
}

}  // namespace
}  // namespace quivane
