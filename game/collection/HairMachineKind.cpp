/*
 * Reads and range-checks the placed value first, then returns a prefab whose builder runs later on
 * its own copies of the value and the look, so it never touches the placed object again.
 */
#include "game/collection/HairMachineKind.h"

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/collection/CollectableHair.h"
#include "game/collection/HairMachineModel.h"
#include "game/collection/SharedLook.h"
#include "game/core/PlacedObject.h"

namespace game {

namespace {

constexpr float kDefaultValue = -3.0f;

}  // namespace

std::shared_ptr<const engine::Prefab> HairMachineKind::Make(PlacedObject& placed) {
  const float value =
      placed.Number("value", kDefaultValue,
                    NumberRange::Between(-CollectableHair::kMaxValue, CollectableHair::kMaxValue));
  // A reported setting ends here, before the look is fetched.
  if (placed.failed()) return nullptr;
  auto look = SharedLook<HairMachineModel::Look>::Get(HairMachineModel::MakeLook);
  return std::make_shared<const engine::Prefab>(
      "HairMachine", [value, look](engine::Scene& scene) -> engine::GameObject& {
        CollectableHair& machine = HairMachineModel::Build(scene, *look);
        // Build leaves this field alone, so each machine gets its placed value here.
        machine._maxHealth = value;
        return machine.gameObject();
      });
}

}  // namespace game
