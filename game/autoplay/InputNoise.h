#pragma once

#include <cstdint>

#include "engine/core/RandomStream.h"

namespace game {

// Random disturbances of the bot's steering, so that a long soak also takes the odd paths:
// calm stretches, in which the bot steers as it would, alternate with disturbed ones, in which
// its sideways speed is replaced by random drags or shaken by them, so that it misses gates,
// runs into obstacles, loses hair and leaves walls standing. It draws from a random stream of
// its own: the game's shared generator gives what it would without it, and one seed gives one
// noise.
class InputNoise {
 public:
  // Seconds of game time of a calm stretch and of a disturbed one, drawn evenly between these.
  static constexpr float kShortestCalm = 1.0f;
  static constexpr float kLongestCalm = 4.0f;
  static constexpr float kShortestDisturbance = 1.0f;
  static constexpr float kLongestDisturbance = 3.0f;
  // A drag holds this many seconds before the next is drawn.
  static constexpr float kDragSeconds = 0.8f;
  // The strongest drag, world units per second sideways: enough to cross the track in a second.
  static constexpr float kStrongestDrag = 12.0f;

  // Noise drawn from seed; it starts with a calm stretch.
  explicit InputNoise(std::uint32_t seed);

  // The sideways speed (world units per second) the bot asks for in a frame of deltaSeconds,
  // as the noise leaves it: the bot's own while calm, a random drag in its place or on top of it
  // while disturbed.
  float Disturb(float sidewaysSpeed, float deltaSeconds);
  // Whether the frame just disturbed is in a disturbed stretch.
  bool disturbed() const { return m_stretch != Stretch::Calm; }

 private:
  enum class Stretch { Calm, Replaced, Jittered };

  void BeginStretch();
  void DrawDrag();

  engine::RandomStream m_random;
  Stretch m_stretch = Stretch::Calm;
  float m_stretchLeft = 0.0f;
  float m_drag = 0.0f;
  float m_dragLeft = 0.0f;
};

}  // namespace game
