#include "game/combat/CombatScene.h"

#include <array>

#include "engine/physics/PhysicsWorld.h"
#include "game/combat/BulletTemplate.h"
#include "game/combat/BulletTuning.h"
#include "game/combat/PlayerStatManager.h"
#include "game/combat/PlayerStatTuning.h"
#include "game/core/EX_GameManager.h"

namespace game {

namespace {

// The hair evolution thresholds, which also tier the bullets: strands start at damage 1.
constexpr std::array<float, 4> kEvolveDamages{2.0f, 4.0f, 8.0f, 16.0f};
// One look per tier, one more than the thresholds: venom green, cyan, violet, magenta, gold.
constexpr std::array<glm::vec4, kEvolveDamages.size() + 1> kTierColours{{
    {0.55f, 1.0f, 0.45f, 1.0f},
    {0.3f, 0.85f, 1.0f, 1.0f},
    {0.7f, 0.4f, 1.0f, 1.0f},
    {1.0f, 0.3f, 0.75f, 1.0f},
    {1.0f, 0.8f, 0.2f, 1.0f},
}};
// Share of the tier colour a bullet glows with, so it reads against the track in any light.
constexpr float kGlow = 0.6f;

void SetBulletTiers(EX_GameManager& manager) {
  manager.evolveDamages.assign(kEvolveDamages.begin(), kEvolveDamages.end());
  manager.bulletMaterials.clear();
  manager.trailColors.clear();
  for (std::size_t tier = 0; tier < kTierColours.size(); ++tier) {
    auto material =
        std::make_shared<engine::Material>("Bullet " + std::to_string(tier), kTierColours[tier]);
    material->emission = kTierColours[tier] * kGlow;
    manager.bulletMaterials.push_back(std::move(material));
    manager.trailColors.push_back(kTierColours[tier]);
  }
}

}  // namespace

std::shared_ptr<const engine::Prefab> CombatScene::Build(EX_GameManager& manager,
                                                         PlayerStatManager& stats) {
  if (engine::PhysicsWorld* world = engine::PhysicsWorld::current()) {
    world->IgnoreLayerCollision(BulletTemplate::kBulletLayer, BulletTemplate::kBulletLayer);
  }
  // Tuning that cannot work has been reported by its loader; the stats then stay at their bases.
  if (const auto tuning = GameData::Load<PlayerStatTuning>()) stats.ApplyTuning(*tuning);
  SetBulletTiers(manager);
  const BulletTuning bullets = GameData::LoadOrBuiltIn<BulletTuning>();
  manager.bulletPrefab = BulletTemplate::Make(manager.bulletMaterials.front(), bullets.maxDistance);
  return manager.bulletPrefab;
}

}  // namespace game
