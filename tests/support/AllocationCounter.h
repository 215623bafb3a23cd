#pragma once

#include <cstdint>

// Counts calls of the global operator new in this program (it replaces the global allocator),
// so tests and benchmarks can show that a steady state does not touch the heap. Each thread
// has its own count: a background thread (the preference writer's) does not show in the
// count of the code under measure.
class AllocationCounter {
 public:
  // The calls made so far on the calling thread.
  static std::uint64_t count();
};
