#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The game's one shared random generator (a RandomStream), so a run is reproduced by its seed.
// Results depend only on the seed and the order of calls, on every machine and library version.
// Starts as if InitState(0) had been called; the program seeds it from --seed or the clock.
class Random {
 public:
  // Restarts the sequence; the same seed gives the same sequence of results.
  static void InitState(std::uint32_t seed);

  // An integer in [minInclusive, maxExclusive), every value equally likely. When max == min,
  // min. When max < min the roles swap but max stays excluded: a value in [max + 1, min].
  static int Range(int minInclusive, int maxExclusive);
  // A float in [min, max], both ends reachable; the bounds are swapped when min > max.
  static float Range(float minInclusive, float maxInclusive);

  // A float in [0, 1], both ends reachable.
  static float value();
  // A point drawn uniformly from the disc of radius 1 (edge included).
  static glm::vec2 insideUnitCircle();
  // A point drawn uniformly from the ball of radius 1 (surface included).
  static glm::vec3 insideUnitSphere();
  // A direction of length 1, every direction equally likely.
  static glm::vec3 onUnitSphere();
};

}  // namespace engine
