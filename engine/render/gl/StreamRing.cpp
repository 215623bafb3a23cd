/*
 * Places uploads one after another and returns to offset 0 with fresh storage when the next does
 * not fit.
 */
#include "engine/render/gl/StreamRing.h"

#include <algorithm>

namespace engine {

StreamRing::Region StreamRing::Reserve(std::size_t bytes) {
  const std::size_t size = RoundUp(std::max<std::size_t>(bytes, 1));
  // Capacity and head both start at 0, so the first call falls through to fresh storage.
  if (size <= m_capacity - m_head) {
    const Region region{m_head, false};
    m_head += size;
    return region;
  }
  m_capacity = std::max({m_capacity, kMinimumCapacity, size * kUploadsPerStorage});
  m_head = size;
  return {0, true};
}

}  // namespace engine
