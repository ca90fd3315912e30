// Allocation that a test can make fail: every request above `allocation_limit` bytes throws
// std::bad_alloc. Replaces the global operator new, so include it in exactly one source of
// a test program.
#pragma once

#include <cstdlib>
#include <limits>
#include <new>

namespace {
std::size_t allocation_limit = std::numeric_limits<std::size_t>::max();
}  // namespace

// All kept out of line: inlined, GCC takes free() on memory from operator new for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (size <= allocation_limit)
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
