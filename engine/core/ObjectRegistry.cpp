#include "engine/core/ObjectRegistry.h"

namespace engine {

ObjectHandle ObjectRegistry::Register(Object* object) {
  std::uint32_t index;
  if (!s_freeSlots.empty()) {
    index = s_freeSlots.back();
    s_freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(s_slots.size());
    s_slots.emplace_back();
    // Room for every slot to be free at once, taken while the slots grow anyway, so that
    // freeing an object never allocates.
    s_freeSlots.reserve(s_slots.capacity());
  }
  s_slots[index].object = object;
  return {index, s_slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectHandle handle) {
  if (Resolve(handle) == nullptr) return;
  Slot& slot = s_slots[handle.slot];
  slot.object = nullptr;
  // Generation 0 is reserved for "no object", so skip it when the counter wraps.
  if (++slot.generation == 0) slot.generation = 1;
  s_freeSlots.push_back(handle.slot);
}

std::size_t ObjectRegistry::liveCount() {
  return s_slots.size() - s_freeSlots.size();
}

}  // namespace engine
