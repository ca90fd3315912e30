// The first touch of work storage. A page of static storage that a run writes for the first
// time costs a fault of its own; asked for at once, a range of them costs about half as much.
#pragma once

#include <cstddef>

namespace quivane {

// Makes the pages of BYTES from BEGIN present and writable, where the system offers that;
// elsewhere, and on any refusal, it does nothing and each page comes on its first touch.
void populate_pages(void* begin, std::size_t bytes);

}  // namespace quivane
