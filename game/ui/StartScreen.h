#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"

namespace engine {
class Scene;
}

namespace game {

// The start screen until the screens and their play control arrive: the level's number at the
// top, a play hint at the bottom, and the whole screen one tap area that starts play.
class EX_CurrencyManager;

class StartScreen : public engine::Behaviour {
 public:
  // The title showing "LEVEL <n>". Set in the scene.
  engine::Ref<engine::TextLabel> title;
  // The play hint, which breathes while the screen waits. Set in the scene.
  engine::Ref<engine::Transform> hint;

  // The screen's canvas, with this behaviour on it; its balance panel is the currency's.
  static StartScreen& Build(engine::Scene& scene, EX_CurrencyManager& currency);

  // The title shows this load's level number; the hint starts breathing.
  void Start() override;
  // Scene binding of the tap area: starts play and hides the screen.
  void TapToPlay();
};

}  // namespace game
