#pragma once

#include <cstdint>

namespace engine {

// A slot and its generation in the object registry; a stale generation means the object is gone.
struct ObjectHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 never names a live object

  friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

}  // namespace engine
