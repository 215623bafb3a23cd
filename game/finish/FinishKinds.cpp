/*
 * Registers the "LevelEnd" kind, whose maker reads the armour setting once and returns a prefab
 * that builds a LevelEnd object with its templates and flag.
 */
#include "game/finish/FinishKinds.h"

#include <memory>

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/core/LevelObjectKinds.h"
#include "game/finish/FinRoadModel.h"
#include "game/finish/LevelEnd.h"
#include "game/finish/LevelEndModel.h"

namespace game {

namespace {

std::shared_ptr<const engine::Prefab> MakeLevelEnd(PlacedObject& placed) {
  const bool armour = placed.Boolean("wallArmour", false);
  // Checked after the setting is read and before any template is made, so a failed placement
  // yields no prefab.
  if (placed.failed()) return nullptr;
  // One segment and one end for every road of the level: copies share their meshes.
  auto segment = FinRoadModel::Segment();
  auto end = LevelEndModel::End(FinRoadModel::kRoadWidth);
  // The captured shared pointers keep both templates alive as long as the prefab; the flag is
  // built anew for each road.
  return std::make_shared<const engine::Prefab>(
      "LevelEnd", [armour, segment, end](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& root = scene.CreateGameObject("LevelEnd");
        auto& road = root.AddComponent<LevelEnd>();
        road.WallArmor = armour;
        road.FinRoadPrefab = segment;
        road.EndPrefab = end;
        road.HighScoreFlag = LevelEndModel::BuildFlag(scene, root.transform());
        return root;
      });
}

}  // namespace

void FinishKinds::Register() {
  LevelObjectKinds::Register("LevelEnd", MakeLevelEnd);
}

}  // namespace game
