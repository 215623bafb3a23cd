#include "game/economy/EconomyScene.h"

#include "game/economy/EX_IncrementalManager.h"
#include "game/economy/UpgradeCatalogue.h"

namespace game {

void EconomyScene::Build(EX_IncrementalManager& shop) {
  // An upgrade list that cannot work has been reported by its loader; the shop then has no
  // upgrades.
  if (const auto catalogue = GameData::Load<UpgradeCatalogue>()) {
    shop.IncrementalList = catalogue->records;
  }
  shop.EnabledCostTextColor = {1.0f, 1.0f, 1.0f, 1.0f};
  shop.DisabledCostTextColor = {1.0f, 0.45f, 0.45f, 1.0f};
}

}  // namespace game
