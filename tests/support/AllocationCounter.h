#pragma once

#include <cstdint>

// Counts calls of the global operator new in this program (it replaces the global allocator),
// so tests and benchmarks can show that a steady state does not touch the heap.
class AllocationCounter {
 public:
  static std::uint64_t count();
};
