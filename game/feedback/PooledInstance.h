#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class ObjectPool;

// The object pool's mark on an instance it made: whether the instance is parked, and which
// hand-out it is on, so that a second return, or a delayed return left over from an earlier
// hand-out, is caught instead of putting one instance into two callers' hands.
class PooledInstance final : public engine::Component {
 public:
  explicit PooledInstance(ObjectPool& owner) : m_owner(&owner) {}

  // The pool that made the mark; it outlives every delayed return it scheduled.
  ObjectPool& owner() const { return *m_owner; }
  bool idle() const { return m_idle; }
  // Counts hand-outs; a delayed return belongs to the lease it was scheduled in.
  std::uint32_t lease() const { return m_lease; }

  void MarkHandedOut() {
    m_idle = false;
    ++m_lease;
  }
  void MarkParked() { m_idle = true; }

 private:
  ObjectPool* m_owner;
  std::uint32_t m_lease = 0;
  bool m_idle = false;
};

}  // namespace game
