#pragma once

#include <cstdint>

namespace engine::bench {

// The heap calls of the whole process (the GL driver's too) as libsnakelocks_malloc_count.so
// counts them when it is preloaded; without the preload the count is absent and nothing is
// reported.
class PreloadedMallocCount {
 public:
  PreloadedMallocCount();
  bool present() const { return m_calls != nullptr; }
  // malloc, calloc, realloc and aligned allocations so far, on every thread; 0 when absent.
  std::uint64_t calls() const { return m_calls != nullptr ? m_calls() : 0; }

 private:
  using Calls = std::uint64_t (*)();
  Calls m_calls = nullptr;
};

}  // namespace engine::bench
