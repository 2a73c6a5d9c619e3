#pragma once

#include <cstddef>

namespace Tav::Bench {

// Heap allocations made by this thread so far; global operator new is counted.
std::size_t AllocationCount();

}  // namespace Tav::Bench
