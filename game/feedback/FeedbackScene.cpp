#include "game/feedback/FeedbackScene.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioSynth.h"
#include "engine/core/GameObject.h"
#include "game/core/SceneContract.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/EX_ParticleManager.h"
#include "game/feedback/ObjectPool.h"
#include "game/feedback/ParticleManager.h"
#include "game/feedback/ParticleTemplates.h"

namespace game {

namespace {

// The game's sounds on the synthesiser's clips. Shots and bullet hits come many a second, so
// they sit low in the mix; the bullet hit is the thud played faster, a short bright knock.
std::vector<Sound> GameSounds() {
  struct Entry {
    std::string_view name;
    std::string_view clip;
    float volume;
    float pitch;
  };
  constexpr Entry kEntries[] = {
      {Sounds::kShoot, "Shot", 0.35f, 1.0f},    {Sounds::kBulletHit, "Hit", 0.45f, 1.6f},
      {Sounds::kGate, "GatePass", 0.8f, 1.0f},  {Sounds::kHit, "Hit", 1.0f, 1.0f},
      {Sounds::kMoney, "Coin", 0.7f, 1.0f},     {Sounds::kXP, "Pop", 0.6f, 1.2f},
      {Sounds::kEvolve, "LevelUp", 0.9f, 1.0f}, {Sounds::kButtonClick, "Click", 0.8f, 1.0f},
  };
  std::vector<Sound> sounds;
  for (const Entry& entry : kEntries) {
    Sound sound;
    sound.name = entry.name;
    sound.clip = engine::AudioSynth::Make(entry.clip);
    sound.volume = entry.volume;
    sound.pitch = entry.pitch;
    sounds.push_back(std::move(sound));
  }
  return sounds;
}

// Enough bullets for a full volley pattern in flight and enough hit bursts for two seconds of
// steady hits; the others are shown a few at a time, but for the dress icon's burst: each
// experience orb that lands there shows one for two seconds, a combed lock's orbs land
// together and the next lock's may land before those bursts end, so there is one for each
// orb of the pool and some more. A pool that runs dry grows by one.
constexpr int kBullets = 80;
constexpr int kHitBursts = 40;
constexpr int kFewBursts = 4;
constexpr int kOrbLandingBursts = 48;

std::vector<PooledObject> PoolRows(std::shared_ptr<const engine::Prefab> bulletTemplate,
                                   const ParticleManager& particles) {
  std::vector<PooledObject> rows;
  if (bulletTemplate != nullptr) rows.push_back({std::move(bulletTemplate), kBullets});
  rows.push_back({particles.BulletHitParticle, kHitBursts});
  for (const auto* few : {&particles.ObstacleHitParticle, &particles.FinMoneyCollectParticle,
                          &particles.hairEvolveParticle, &particles.dressEvolveParticle,
                          &particles.dressButtonPressParticle, &particles.starExplosionParticle}) {
    rows.push_back({*few, kFewBursts});
  }
  rows.push_back({particles.uiParticle, kOrbLandingBursts});
  return rows;
}

}  // namespace

void FeedbackScene::Build(AudioManager& sounds, ParticleManager& particles, ObjectPool& pool,
                          std::shared_ptr<const engine::Prefab> bulletTemplate) {
  sounds.sounds = GameSounds();
  // The game's own particle behaviour sits beside the service, as the scene has it.
  particles.gameObject().AddComponent<EX_ParticleManager>();
  ParticleTemplates::Fill(particles);
  pool.objectsToPool = PoolRows(std::move(bulletTemplate), particles);
}

}  // namespace game
