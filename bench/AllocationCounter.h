#pragma once

#include <cstdint>

// Counts calls of the global operator new in this program, so a benchmark can show that its
// steady state does not touch the heap.
class AllocationCounter {
 public:
  static std::uint64_t count();
};
