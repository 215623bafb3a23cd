#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace game {

// Matrices that place a primitive mesh into a model: a position, a turn in Euler degrees (the
// engine's order) and a scale, applied scale first.
class Placement {
 public:
  static glm::mat4 At(const glm::vec3& position, const glm::vec3& scale = glm::vec3(1.0f));
  static glm::mat4 Turned(const glm::vec3& position, const glm::vec3& eulerDegrees,
                          const glm::vec3& scale = glm::vec3(1.0f));
};

}  // namespace game
