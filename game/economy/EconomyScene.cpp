#include "game/economy/EconomyScene.h"

#include "engine/core/Scene.h"
#include "game/economy/EX_IncrementalManager.h"
#include "game/economy/UpgradeCatalogue.h"

namespace game {

void EconomyScene::Build(engine::Scene& scene) {
  auto& shop = scene.CreateGameObject("IncrementalManager").AddComponent<EX_IncrementalManager>();
  // A broken data file has been reported by its loader; the shop then has no upgrades.
  if (const auto catalogue = UpgradeCatalogue::LoadFromGameData()) {
    shop.IncrementalList = catalogue->records;
  }
  shop.EnabledCostTextColor = {1.0f, 1.0f, 1.0f, 1.0f};
  shop.DisabledCostTextColor = {1.0f, 0.45f, 0.45f, 1.0f};
}

}  // namespace game
