#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ObjectHandle.h"

namespace engine {

class Object;

// Slot table behind every Ref: a slot is reused with a new generation once its object is freed,
// so a handle to a freed object is detected in O(1) without touching the freed memory.
class ObjectRegistry {
 public:
  // Gives the object a fresh handle; the registry never owns the object.
  static ObjectHandle Register(Object* object);
  // Marks the handle dead; every Ref holding it reads as null from now on. Allocates nothing.
  static void Unregister(ObjectHandle handle);
  // The live object behind the handle, or nullptr.
  static Object* Resolve(ObjectHandle handle) {
    if (handle.slot >= s_slots.size()) return nullptr;
    const Slot& slot = s_slots[handle.slot];
    return slot.generation == handle.generation ? slot.object : nullptr;
  }
  static std::size_t liveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  static inline std::vector<Slot> s_slots;
  static inline std::vector<std::uint32_t> s_freeSlots;
};

}  // namespace engine
