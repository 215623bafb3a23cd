#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace engine {

// Every live component of type T, so frame passes walk short lists instead of the scene.
// Components add themselves when attached and remove themselves in their destructor; T keeps
// its slot in a member m_registrySlot (initialised to kNoSlot) and befriends this class.
// Removal swaps the last item in, so the order is not creation order (use GetInstanceID()).
template <class T>
class RenderRegistry {
 public:
  static constexpr std::size_t kNoSlot = std::numeric_limits<std::size_t>::max();

  static void Add(T& item) {
    item.m_registrySlot = s_items.size();
    s_items.push_back(&item);
  }

  static void Remove(T& item) {
    if (item.m_registrySlot == kNoSlot) return;
    T* last = s_items.back();
    s_items[item.m_registrySlot] = last;
    last->m_registrySlot = item.m_registrySlot;
    s_items.pop_back();
    item.m_registrySlot = kNoSlot;
  }

  static const std::vector<T*>& items() { return s_items; }

  // The earliest created item that passes the test, or nullptr.
  template <class Test>
  static T* Earliest(Test test) {
    T* found = nullptr;
    for (T* item : s_items) {
      if (!test(*item)) continue;
      if (found == nullptr || item->GetInstanceID() < found->GetInstanceID()) found = item;
    }
    return found;
  }

 private:
  static inline std::vector<T*> s_items;
};

}  // namespace engine
