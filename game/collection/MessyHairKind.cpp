/*
 * Reads all three settings before checking for failure, so a bad one does not keep the later ones
 * from being read. Only then is the look made, once per call, and every instance the prefab builds
 * shares it. The settings are captured by value and written onto each new instance after it is
 * built.
 */
#include "game/collection/MessyHairKind.h"

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/collection/CollectalbeMessyHair.h"
#include "game/collection/MessyHairModel.h"
#include "game/core/PlacedObject.h"

namespace game {

namespace {

constexpr float kDefaultHealth = 20.0f;
constexpr float kDefaultXp = 10.0f;
// With the defaults and no upgrades, a share is 20 / 10 = 2 damage and brings 10 / 10 = 1
// experience.
constexpr int kDefaultDivide = 10;

constexpr float kNumberBound = 100000.0f;
constexpr int kMostShares = 100;

// Messy hair as its settings give it.
struct MessyHairSettings {
  float health;
  float xp;
  int divide;

  void ApplyTo(CollectalbeMessyHair& hair) const {
    hair._maxHealth = health;
    hair._maxXp = xp;
    hair._progressDivide = divide;
  }
};

MessyHairSettings ReadMessyHair(PlacedObject& placed) {
  MessyHairSettings hair{};
  // A health or share count of 0 or below would ask for endless bursts.
  hair.health = placed.Number("health", kDefaultHealth, NumberRange::PositiveUpTo(kNumberBound));
  // Unlike health, zero is allowed here: such hair can be combed but gives no experience.
  hair.xp = placed.Number("xp", kDefaultXp, NumberRange::Between(0.0f, kNumberBound));
  hair.divide = placed.Integer("divide", kDefaultDivide, IntRange::Between(1, kMostShares));
  return hair;
}

}  // namespace

std::shared_ptr<const engine::Prefab> MessyHairKind::Make(PlacedObject& placed) {
  const MessyHairSettings settings = ReadMessyHair(placed);
  if (placed.failed()) return nullptr;
  auto look = std::make_shared<const MessyHairModel::Look>(MessyHairModel::MakeLook());
  return std::make_shared<const engine::Prefab>(
      "MessyHair", [settings, look](engine::Scene& scene) -> engine::GameObject& {
        CollectalbeMessyHair& hair = MessyHairModel::Build(scene, *look);
        settings.ApplyTo(hair);
        return hair.gameObject();
      });
}

}  // namespace game
