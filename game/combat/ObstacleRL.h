#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// An obstacle that slides across the track and back for ever: of its three models it shows
// the ones whose flags are set and slides the chosen one, from a random side after a random
// delay, so that two of them rarely move together.
class ObstacleRL : public engine::Behaviour {
 public:
  // The shortest and longest delay before the slide starts, in seconds (both possible).
  static constexpr float kMinDelay = 0.2f;
  static constexpr float kMaxDelay = 1.0f;
  static constexpr float kDefaultSideOffset = 3.0f;
  static constexpr float kDefaultCrossSeconds = 4.0f;

  // Which models show.
  bool Wall = false;
  bool Spike = false;
  bool Saw = false;
  // The models, children of this object.
  engine::Ref<engine::GameObject> WallObs;
  engine::Ref<engine::GameObject> SpikeObs;
  engine::Ref<engine::GameObject> SawObs;
  // The model that slides: the wall if Wall is set, else the spike if Spike is, else the saw
  // (hidden when Saw is clear). Chosen before the first frame.
  engine::Ref<engine::GameObject> SelectedObstacle;
  // Local x of either end of the slide, in units (the slide runs from +sideOffset to
  // -sideOffset or back), and the seconds one crossing takes.
  float sideOffset = kDefaultSideOffset;
  float crossSeconds = kDefaultCrossSeconds;

  // Chooses and shows the models, then starts the slide.
  void Start() override;

 private:
  void ShowModels();
  void StartSlide(engine::GameObject& model) const;
};

}  // namespace game
