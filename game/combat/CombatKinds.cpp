#include "game/combat/CombatKinds.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Scene.h"
#include "game/combat/ObstacleModels.h"
#include "game/combat/ObstacleMovement.h"
#include "game/combat/ObstacleRL.h"
#include "game/combat/Obstacles.h"
#include "game/core/LevelObjectKinds.h"

namespace game {

namespace {

using Model = ObstacleModels::Model;

constexpr std::array<std::pair<std::string_view, Model>, 3> kModelNames{{
    {"wall", Model::Wall},
    {"spike", Model::Spike},
    {"saw", Model::Saw},
}};

// Bounds that keep a designer's number playable: above 0 and at most the maximum.
constexpr NumberRange UpTo(float most) {
  return {0.0f, true, most, false};
}
constexpr NumberRange kSeconds = UpTo(600.0f);
constexpr NumberRange kWidth = UpTo(40.0f);
constexpr IntRange kHealth = IntRange::Between(1, 1000);

constexpr float kMovingWallWidth = 3.0f;

// What an obstacle's model and touch counting are made of.
struct Look {
  Model model;
  float width;
  bool destroyOnHit;
  int health;
};

Look ReadLook(PlacedObject& placed, float defaultWidth) {
  const Model model = placed.Enum("model", kModelNames, Model::Wall);
  const float width =
      model == Model::Wall ? placed.Number("width", defaultWidth, kWidth) : defaultWidth;
  return {model, width, placed.Boolean("destroyOnHit", true),
          placed.Integer("health", Obstacles::kDefaultHealth, kHealth)};
}

Obstacles& BuildModel(engine::Scene& scene, engine::Transform* parent, const Look& look,
                      Model model) {
  Obstacles& obstacle = ObstacleModels::Build(scene, parent, model, look.width);
  obstacle.DestroyOnHit = look.destroyOnHit;
  obstacle.ObstacleHealth = look.health;
  return obstacle;
}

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

MovementSettings ReadMovement(PlacedObject& placed) {
  MovementSettings movement{};
  movement.hasIdleMovement = placed.Boolean("hasIdleMovement", false);
  movement.target = placed.Vector("target", glm::vec3(0.0f));
  movement.targetTime = placed.Number("targetTime", 1.0f, kSeconds);
  movement.hasHitMovement = placed.Boolean("hasHitMovement", false);
  movement.movementDir = placed.Vector("movementDir", glm::vec3(0.0f));
  // 0 or below would divide the sideways swing by zero.
  movement.movementTimeX = placed.Number("movementTimeX", 1.0f, kSeconds);
  movement.movementSpeedZ =
      placed.Number("movementSpeedZ", 10.0f, NumberRange::Between(0.0f, 1000.0f));
  movement.stopAllMovementOnDistanceComplete =
      placed.Boolean("stopAllMovementOnDistanceComplete", false);
  return movement;
}

std::shared_ptr<const engine::Prefab> MakeObstacle(PlacedObject& placed) {
  const Look look = ReadLook(placed, ObstacleModels::kDefaultWallWidth);
  const MovementSettings movement = ReadMovement(placed);
  if (placed.failed()) return nullptr;
  return std::make_shared<const engine::Prefab>(
      std::string(ObstacleModels::Name(look.model)),
      [look, movement](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& object = BuildModel(scene, nullptr, look, look.model).gameObject();
        if (movement.Moves()) movement.ApplyTo(object.AddComponent<ObstacleMovement>());
        return object;
      });
}

std::shared_ptr<const engine::Prefab> MakeMovingObstacle(PlacedObject& placed) {
  const Look look = ReadLook(placed, kMovingWallWidth);
  const float sideOffset = placed.Number("sideOffset", ObstacleRL::kDefaultSideOffset,
                                         NumberRange::Between(0.0f, 50.0f));
  const float crossSeconds =
      placed.Number("crossSeconds", ObstacleRL::kDefaultCrossSeconds, kSeconds);
  if (placed.failed()) return nullptr;
  return std::make_shared<const engine::Prefab>(
      "MovingObstacle",
      [look, sideOffset, crossSeconds](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& root = scene.CreateGameObject("MovingObstacle");
        auto& slider = root.AddComponent<ObstacleRL>();
        slider.Wall = look.model == Model::Wall;
        slider.Spike = look.model == Model::Spike;
        slider.Saw = look.model == Model::Saw;
        slider.WallObs = BuildModel(scene, &root.transform(), look, Model::Wall).gameObject();
        slider.SpikeObs = BuildModel(scene, &root.transform(), look, Model::Spike).gameObject();
        slider.SawObs = BuildModel(scene, &root.transform(), look, Model::Saw).gameObject();
        slider.sideOffset = sideOffset;
        slider.crossSeconds = crossSeconds;
        return root;
      });
}

}  // namespace

void CombatKinds::Register() {
  LevelObjectKinds::Register("Obstacle", MakeObstacle);
  LevelObjectKinds::Register("MovingObstacle", MakeMovingObstacle);
}

}  // namespace game
