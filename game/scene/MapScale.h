#pragma once

#include <glm/gtc/quaternion.hpp>

namespace engine {
class Scene;
}  // namespace engine

namespace game {

// The level map's ruler along the road's side: a tick every few units of the course and a longer
// one with its z written under it every few ticks, so that a designer reads where each placed
// object stands.
class MapScale {
 public:
  // Course units between two ticks.
  static constexpr float kTickStep = 10.0f;
  // Every this many ticks one is long and numbered.
  static constexpr int kTicksPerNumber = 5;
  // Across the map from the road's side: the long ticks' length and the numbers' height below
  // them.
  static constexpr float kLongTick = 1.0f;
  static constexpr float kNumberHeight = 1.6f;
  // All the room the ruler takes across the map, a little to spare below the numbers.
  static constexpr float kDepth = 3.0f;

  // A new object of the scene holding ticks from z 0 to courseEnd along the road's side at x
  // roadSide, reaching towards +x, and their numbers turned to facing (the map cameras' turn),
  // so that they read from left to right in the map. Build time: it allocates.
  static void Build(engine::Scene& scene, float courseEnd, float roadSide, const glm::quat& facing);
};

}  // namespace game
