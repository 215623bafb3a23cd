#pragma once

namespace game {

class StageUIManager;

// The stage indicator's stock look: round markers with the stage's number, translucent for the
// stages to come, warm orange for the current one and green once finished, drawn at a size
// that reads on the portrait canvas.
class StageIndicatorLook {
 public:
  // Diameter of a marker in the row's units; the row is scaled up by kRowScale.
  static constexpr float kMarkerSize = 24.0f;
  static constexpr float kRowScale = 3.0f;

  // Gives the indicator its marker template, pictures, tints and scale. Scene build time, with
  // the UI system running (its stock sprites); it allocates.
  static void Apply(StageUIManager& indicator);
};

}  // namespace game
