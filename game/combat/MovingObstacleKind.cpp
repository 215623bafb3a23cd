/*
 * Makes the template of an obstacle that slides across the road. The settings are read and checked
 * first; each run of the template then creates a bare root with the ObstacleRL component and hangs
 * the models beneath it, so that moving the root carries them along.
 */
#include "game/combat/MovingObstacleKind.h"

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/combat/ObstacleLook.h"
#include "game/combat/ObstacleRL.h"
#include "game/core/PlacedObject.h"

namespace game {

std::shared_ptr<const engine::Prefab> MovingObstacleKind::Make(PlacedObject& placed) {
  using Model = ObstacleModels::Model;
  const ObstacleLook look = ObstacleLook::Read(placed, kDefaultWallWidth);
  const float sideOffset = placed.Number("sideOffset", ObstacleRL::kDefaultSideOffset,
                                         NumberRange::Between(0.0f, 50.0f));
  const float crossSeconds =
      placed.Number("crossSeconds", ObstacleRL::kDefaultCrossSeconds, ObstacleLook::kSeconds);
  if (placed.failed()) return nullptr;
  return std::make_shared<const engine::Prefab>(
      "MovingObstacle",
      [look, sideOffset, crossSeconds](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& root = scene.CreateGameObject("MovingObstacle");
        auto& slider = root.AddComponent<ObstacleRL>();
        // The flags are compared with the one chosen model, so no two of them can be true
        // together.
        slider.Wall = look.model == Model::Wall;
        slider.Spike = look.model == Model::Spike;
        slider.Saw = look.model == Model::Saw;
        // All three models are built whatever the choice, so each reference is set and the flags
        // alone tell which one is wanted.
        slider.WallObs = look.Build(scene, &root.transform(), Model::Wall).gameObject();
        slider.SpikeObs = look.Build(scene, &root.transform(), Model::Spike).gameObject();
        slider.SawObs = look.Build(scene, &root.transform(), Model::Saw).gameObject();
        slider.sideOffset = sideOffset;
        slider.crossSeconds = crossSeconds;
        return root;
      });
}

}  // namespace game
