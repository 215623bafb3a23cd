#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The game's own particle behaviour, kept on the particle service's object for the scene's
// shape; it has nothing to do, so it overrides no hook and costs no per-frame call.
class EX_ParticleManager : public engine::Behaviour {};

}  // namespace game
