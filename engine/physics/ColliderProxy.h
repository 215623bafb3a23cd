#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/Aabb.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What the physics world knows of one registered volume during a step. Slots are reused, so
// the serial (registration number) tells a slot's current volume from an earlier one.
struct ColliderProxy {
  // Ancestors the chain makes room for at registration, so that a volume first taking part
  // during play does not go to the heap.
  static constexpr std::size_t kAncestryRoom = 8;

  Collider* collider = nullptr;  // null: a free slot
  std::uint32_t serial = 0;      // 0 names no volume
  // The nearest body, cached while no body came or went and the chain of ancestors is the same.
  Rigidbody* body = nullptr;
  std::uint32_t bodyEpoch = 0;
  std::vector<const Transform*> ancestry;
  // At the end of the step; the body's move of this step ends there.
  OrientedBox box;
  glm::vec3 displacement{0.0f};
  // Covers the whole move of the step.
  Aabb bounds;
  int layer = 0;
  bool takesPart = false;
  bool isTrigger = false;
};

}  // namespace engine
