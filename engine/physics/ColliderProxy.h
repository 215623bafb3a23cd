#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/physics/Aabb.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What the physics world knows of one registered volume during a step. Slots are reused, so
// the serial (registration number) tells a slot's current volume from an earlier one.
struct ColliderProxy {
  // Ancestors the chain holds in place: checking it each step reads no other memory. A volume
  // deeper in the tree has its body looked up at every step.
  static constexpr std::size_t kAncestryRoom = 8;
  // An ancestryDepth that no chain matches.
  static constexpr std::uint8_t kAncestryUnknown = kAncestryRoom + 1;

  Collider* collider = nullptr;  // null: a free slot
  std::uint32_t serial = 0;      // 0 names no volume
  // The nearest body, cached while no body came or went and the chain of ancestors is the same.
  Rigidbody* body = nullptr;
  std::uint32_t bodyEpoch = 0;
  std::array<const Transform*, kAncestryRoom> ancestry{};
  std::uint8_t ancestryDepth = kAncestryUnknown;
  // At the end of the step; the body's move of this step ends there.
  OrientedBox box;
  glm::vec3 displacement{0.0f};
  // Covers the whole move of the step.
  Aabb bounds;
  int layer = 0;
  // The volume's switch-off count when the step began.
  std::uint32_t switchOffs = 0;
  bool takesPart = false;
  bool isTrigger = false;
};

}  // namespace engine
