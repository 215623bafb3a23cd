#pragma once

#include "engine/core/Scene.h"
#include "game/combat/CombatScene.h"
#include "game/combat/PlayerStatManager.h"
#include "game/core/EX_GameManager.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/FeedbackScene.h"
#include "game/feedback/ObjectPool.h"
#include "game/feedback/ParticleManager.h"

namespace game::testing {

// The part of the game scene that shooting needs, for tests and benchmarks that leave out the
// level, the player and the screens: the game manager with the bullet template and its tiers
// (its level start-up switched off, as no such test is about it), the player stats, the sound
// player, the bursts and the object pool.
inline EX_GameManager& BuildShootingParts(engine::Scene& scene) {
  auto& game = scene.CreateGameObject("GameManager").AddComponent<EX_GameManager>();
  game.SetEnabled(false);
  auto& stats = scene.CreateGameObject("PlayerStatManager").AddComponent<PlayerStatManager>();
  FeedbackScene::Build(scene.CreateGameObject("AudioManager").AddComponent<AudioManager>(),
                       scene.CreateGameObject("ParticleManager").AddComponent<ParticleManager>(),
                       scene.CreateGameObject("ObjectPool").AddComponent<ObjectPool>(),
                       CombatScene::Build(game, stats));
  return game;
}

}  // namespace game::testing
