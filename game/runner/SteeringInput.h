#pragma once

namespace game {

// Steering from the keyboard and a gamepad, beside the drag: A and D, the d-pad's left and
// right or the left stick ask for a sideways speed of up to kFullSpeed. The stick has a dead
// zone, so a worn stick's drift does not steer, and a curve past it that leaves fine control
// near the centre. The ask follows the input within kRampSeconds, so a press reaches full speed
// in a frame or two without a jump, and letting go stops her as quickly. Several at once add
// up to at most a full ask.
class SteeringInput {
 public:
  // Sideways speed of a full ask, world units per second: as fast as a side pad pushes.
  static constexpr float kFullSpeed = 12.0f;
  // The share of the stick's travel from its centre that asks for nothing.
  static constexpr float kDeadZone = 0.15f;
  // Past the dead zone the ask grows with this power of the travel.
  static constexpr float kStickCurve = 1.5f;
  // Seconds the ask takes from nothing to full, and back.
  static constexpr float kRampSeconds = 0.03f;

  // What this frame's input asks for, before the ramp: -1 full left to 1 full right.
  static float Ask();
  // The stick's sideways travel (-1..1) as an ask: nothing within the dead zone, then the
  // curve, reaching 1 at the end of the travel.
  static float StickAsk(float travel);

  // Moves the ask towards this frame's input for dt seconds; call once a frame.
  void Update(float dt);
  // The sideways speed asked, world units per second (negative: left).
  float speed() const { return m_ask * kFullSpeed; }

 private:
  float m_ask = 0.0f;
};

}  // namespace game
