/*
 * Turns the settings of one placed object into a template that can build any number of gates. The
 * settings are first read into a plain struct, and if one was reported as faulty no template comes
 * out. The template's function keeps its own copy of that struct; on each run it has GateModel
 * assemble the parts and then writes the settings over the new behaviour's defaults.
 */
#include "game/combat/GateKind.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/combat/GateBehaviour.h"
#include "game/combat/GateModel.h"
#include "game/core/PlacedObject.h"

namespace game {

namespace {

// What a gate is when its level leaves a setting out.
constexpr float kDefaultGateValue = 10.0f;
constexpr float kDefaultLockValue = 50.0f;
constexpr float kDefaultStaminaCapacity = 10.0f;

constexpr float kGateNumberBound = 100000.0f;
constexpr NumberRange kGateNumber = NumberRange::Between(-kGateNumberBound, kGateNumberBound);
// For amounts that are counted down or divided by, so unlike kGateNumber it leaves out zero and
// everything below.
constexpr NumberRange kGateAmount = NumberRange::PositiveUpTo(kGateNumberBound);

constexpr std::array<std::pair<std::string_view, GateTypes>, 5> kGateTypeNames{{
    {"fireRate", GateTypes::FireRate},
    {"damage", GateTypes::Damage},
    {"range", GateTypes::Range},
    {"double", GateTypes::Double},
    {"triple", GateTypes::Triple},
}};

// A gate as its settings give it.
struct GateSettings {
  std::string name;
  GateTypes type;
  float value;
  std::vector<std::string> neighbours;
  bool limited;
  float limitValue;
  bool locked;
  float lockValue;
  bool stamina;
  float staminaCapacity;
  float staminaDrain;

  void ApplyTo(GateBehaviour& gate) const {
    gate._gateType = type;
    gate._gateValue = value;
    // Only names go over: the other gates may not be built yet, and the behaviour looks them up at
    // its start.
    gate.NeighbourNames = neighbours;
    gate.isLimitedGate = limited;
    gate.LimitValue = limitValue;
    gate.isLockedGate = locked;
    gate._lockedGateValue = lockValue;
    gate.isStaminaGate = stamina;
    gate.staminaGateMaxValue = staminaCapacity;
    gate.staminaDecreaseAmount = staminaDrain;
  }
};

GateSettings ReadGate(PlacedObject& placed) {
  GateSettings gate{};
  gate.name = placed.Text("name", "Gate");
  gate.type = placed.Enum("type", kGateTypeNames, GateTypes::Damage);
  gate.value = placed.Number("value", kDefaultGateValue, kGateNumber);
  gate.neighbours = placed.Names("neighbours");
  gate.limited = placed.Boolean("limited", false);
  // A variant's own settings are read only when its flag is on; otherwise the field takes a fixed
  // value and a leftover "limitValue" in the level is not looked at.
  gate.limitValue = gate.limited ? placed.Number("limitValue", 1.0f, kGateNumber) : 0.0f;
  gate.locked = placed.Boolean("locked", false);
  gate.lockValue = gate.locked ? placed.Number("lockValue", kDefaultLockValue, kGateAmount) : 0.0f;
  gate.stamina = placed.Boolean("stamina", false);
  // 0 or below would fill the bar at every frame, or divide its fill by zero.
  gate.staminaCapacity =
      gate.stamina ? placed.Number("staminaCapacity", kDefaultStaminaCapacity, kGateAmount) : 0.0f;
  // Zero is accepted here, unlike for the capacity: the bar then simply keeps what it has
  // gathered.
  gate.staminaDrain = gate.stamina
                          ? placed.Number("staminaDrain", GateBehaviour::kDefaultStaminaDecrease,
                                          NumberRange::Between(0.0f, kGateNumberBound))
                          : GateBehaviour::kDefaultStaminaDecrease;
  return gate;
}

}  // namespace

std::shared_ptr<const engine::Prefab> GateKind::Make(PlacedObject& placed) {
  const GateSettings settings = ReadGate(placed);
  if (placed.failed()) return nullptr;
  // The function runs after Make has returned, so it must capture settings by value; a reference
  // to the local would dangle.
  return std::make_shared<const engine::Prefab>(
      settings.name, [settings](engine::Scene& scene) -> engine::GameObject& {
        GateBehaviour& gate = GateModel::Build(scene, settings.name);
        settings.ApplyTo(gate);
        return gate.gameObject();
      });
}

}  // namespace game
