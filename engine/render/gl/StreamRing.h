#pragma once

#include <cstddef>

namespace engine {

// Where each upload of a stream buffer goes: the storage is filled front to back, one region
// after the other, over several frames, so a region is never one that draws already issued may
// still read. An upload that does not fit behind the last one starts again at the front of fresh
// storage (the old storage is orphaned, the driver frees it when its draws are done). The
// storage holds several uploads of the largest size seen, so orphaning happens once every few
// frames instead of at every upload. Knows no GL, so the placement can be tested alone.
class StreamRing {
 public:
  // Regions start on this many bytes: enough for every attribute and index type.
  static constexpr std::size_t kAlignment = 64;
  // The least storage, and how many of the largest upload it holds at least.
  static constexpr std::size_t kMinimumCapacity = std::size_t{1} << 20;
  static constexpr std::size_t kUploadsPerStorage = 4;

  struct Region {
    std::size_t offset;
    // The storage must be (re)created at capacity() bytes before this region is written.
    bool freshStorage;
  };

  // The next region of the bytes (at least one byte is reserved, so a region is never empty).
  Region Reserve(std::size_t bytes);
  std::size_t capacity() const { return m_capacity; }

 private:
  static std::size_t RoundUp(std::size_t bytes) {
    return (bytes + kAlignment - 1) / kAlignment * kAlignment;
  }

  std::size_t m_capacity = 0;
  std::size_t m_head = 0;
};

}  // namespace engine
