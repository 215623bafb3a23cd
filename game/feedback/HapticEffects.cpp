/*
 * Hands a constant effect's three values to the haptics layer unchanged, without clamping.
 */
#include "game/feedback/HapticEffects.h"

#include "engine/platform/Haptics.h"

namespace game {

void HapticEffects::Play(const Constant& effect) {
  engine::Haptics::PlayConstant(effect.amplitude, effect.frequency, effect.seconds);
}

}  // namespace game
