#pragma once

#include "engine/platform/HapticPreset.h"

namespace game {

// Every vibration the game plays, named after what it answers, so gameplay code names the
// effect and the table stays in one place. Presets go straight to engine::Haptics::Play; the
// constant ones through Play below. Neither looks at the haptics switch: the haptics layer's
// global flag does.
class HapticEffects {
 public:
  // A steady vibration: amplitude and frequency on the haptics layer's 0..1 scale.
  struct Constant {
    float amplitude;
    float frequency;
    float seconds;
  };

  // A bullet hits something damageable.
  static constexpr engine::HapticPreset kBulletHit = engine::HapticPreset::Selection;
  // The level is won / lost.
  static constexpr engine::HapticPreset kLevelWon = engine::HapticPreset::Success;
  static constexpr engine::HapticPreset kLevelLost = engine::HapticPreset::Failure;
  // An upgrade is bought (both ways of buying).
  static constexpr engine::HapticPreset kUpgradeBought = engine::HapticPreset::MediumImpact;
  // The player runs into an obstacle or a finish wall, and a finish wall breaks.
  static constexpr Constant kImpact{0.5f, 0.1f, 0.2f};
  // A disabled upgrade button is pressed.
  static constexpr Constant kRefused{0.2f, 0.25f, 0.2f};
  // Haptics or sound is switched on; the switch stops any running vibration first.
  static constexpr Constant kSwitchedOn{0.25f, 0.22f, 0.2f};

  // Plays the constant vibration through the haptics layer.
  static void Play(const Constant& effect);
};

}  // namespace game
