/*
 * Asks the kernel through madvise to fault in a range for writing, where the system headers define
 * that request.
 */
#include "surrogate/work_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace quivane {

void populate_pages(void* begin, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  static const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // madvise needs a page-aligned start: with 4096-byte pages, 0x5010 rounds down to 0x5000.
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(begin) & ~(page - 1);
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(begin) + bytes;
  if (bytes > 0) madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
  (void)begin;
  (void)bytes;
#endif
}

}  // namespace quivane
