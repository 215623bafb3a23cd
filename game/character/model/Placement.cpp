/*
 * Composes translation, turn and scale in that order, so the position itself is neither turned nor
 * scaled.
 */
#include "game/character/model/Placement.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace game {

glm::mat4 Placement::At(const glm::vec3& position, const glm::vec3& scale) {
  // Position (1, 0, 0) with scale 2 takes the point (1, 0, 0) to (3, 0, 0).
  return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
}

glm::mat4 Placement::Turned(const glm::vec3& position, const glm::vec3& eulerDegrees,
                            const glm::vec3& scale) {
  const glm::mat4 turn = glm::mat4_cast(engine::EulerToQuaternion(eulerDegrees));
  return glm::scale(glm::translate(glm::mat4(1.0f), position) * turn, scale);
}

}  // namespace game
