/*
 * Makes the template of a wall, spike or saw that stands on the road and may swing or travel. Look
 * and movement are read separately from the same placed object, and a reported setting in either
 * yields no template. Each run of the template builds only the chosen model, and the movement goes
 * onto that model's own object.
 */
#include "game/combat/ObstacleKind.h"

#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/combat/ObstacleLook.h"
#include "game/combat/ObstacleMovement.h"
#include "game/core/PlacedObject.h"

namespace game {

namespace {

// An obstacle's movement as its settings give it.
struct MovementSettings {
  bool hasIdleMovement;
  glm::vec3 target;
  float targetTime;
  bool hasHitMovement;
  glm::vec3 movementDir;
  float movementTimeX;
  float movementSpeedZ;
  bool stopAllMovementOnDistanceComplete;

  bool Moves() const { return hasIdleMovement || hasHitMovement; }
  void ApplyTo(ObstacleMovement& movement) const {
    movement.hasIdleMovement = hasIdleMovement;
    movement.target = target;
    movement.targetTime = targetTime;
    movement.hasHitMovement = hasHitMovement;
    movement.movementDir = movementDir;
    movement.movementTimeX = movementTimeX;
    movement.movementSpeedZ = movementSpeedZ;
    movement.stopAllMovementOnDistanceComplete = stopAllMovementOnDistanceComplete;
  }
};

// Reads every movement setting whether or not its flag is on, so a "targetTime" out of range is
// reported even for an obstacle with no idle movement.
MovementSettings ReadMovement(PlacedObject& placed) {
  MovementSettings movement{};
  movement.hasIdleMovement = placed.Boolean("hasIdleMovement", false);
  movement.target = placed.Vector("target", glm::vec3(0.0f));
  movement.targetTime = placed.Number("targetTime", 1.0f, ObstacleLook::kSeconds);
  movement.hasHitMovement = placed.Boolean("hasHitMovement", false);
  movement.movementDir = placed.Vector("movementDir", glm::vec3(0.0f));
  // 0 or below would divide the sideways swing by zero.
  movement.movementTimeX = placed.Number("movementTimeX", 1.0f, ObstacleLook::kSeconds);
  movement.movementSpeedZ =
      placed.Number("movementSpeedZ", 10.0f, NumberRange::Between(0.0f, 1000.0f));
  movement.stopAllMovementOnDistanceComplete =
      placed.Boolean("stopAllMovementOnDistanceComplete", false);
  return movement;
}

}  // namespace

std::shared_ptr<const engine::Prefab> ObstacleKind::Make(PlacedObject& placed) {
  const ObstacleLook look = ObstacleLook::Read(placed, ObstacleModels::kDefaultWallWidth);
  const MovementSettings movement = ReadMovement(placed);
  if (placed.failed()) return nullptr;
  return std::make_shared<const engine::Prefab>(
      std::string(ObstacleModels::Name(look.model)),
      [look, movement](engine::Scene& scene) -> engine::GameObject& {
        // There is no parent or wrapping root here: the model's own object is what the template
        // returns.
        engine::GameObject& object = look.Build(scene, nullptr, look.model).gameObject();
        // With both flags false the component is left off altogether, and the target, times and
        // speed that were read go unused. One flag is enough to add it, and ApplyTo then hands
        // over the settings of both movements.
        if (movement.Moves()) movement.ApplyTo(object.AddComponent<ObstacleMovement>());
        return object;
      });
}

}  // namespace game
