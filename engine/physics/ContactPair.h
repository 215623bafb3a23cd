#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Two volumes in contact, the one registered first on side 0.
struct ContactPair {
  // The two registration numbers, the first in the high half: orders pairs by registration.
  std::uint64_t key = 0;
  std::array<std::uint32_t, 2> slots{};
  // Each side's switch-off count when the contact was found; a change ends it without exit.
  std::array<std::uint32_t, 2> switchOffs{};
  // Overlapping at the end of the step; false when met only during the step's move.
  bool touching = false;

  std::uint32_t serial(int side) const {
    return static_cast<std::uint32_t>(side == 0 ? key >> 32 : key & 0xffffffffu);
  }
};

}  // namespace engine
