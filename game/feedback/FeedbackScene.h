#pragma once

#include <memory>

#include "engine/core/Prefab.h"

namespace game {

class AudioManager;
class ObjectPool;
class ParticleManager;

// The feedback services' part of the game scene: the sound player with the game's eight
// sounds, the particle service with its burst templates, and the object pool with a row for
// the bullet template and for every burst.
class FeedbackScene {
 public:
  static void Build(AudioManager& sounds, ParticleManager& particles, ObjectPool& pool,
                    std::shared_ptr<const engine::Prefab> bulletTemplate);
};

}  // namespace game
