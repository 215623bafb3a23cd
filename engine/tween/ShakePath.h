#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace engine {

// The path of a shake: a row of swings to alternate sides of one random direction, each swing
// turned away from that direction by a random angle of up to `randomness` degrees, between a
// zero offset at the start and a zero offset at the end. The path is a pure function of its
// seed, so it costs no storage per swing and replays exactly (yoyo loops, completes).
class ShakePath {
 public:
  ShakePath() = default;
  // strength: the largest offset on each axis (units, or degrees for rotations). vibrato: swings
  // per second of duration (at least one swing). randomness: 0 swings back and forth on one
  // line, 180 in any direction. snapping rounds the offsets to whole units. fadeOut shrinks the
  // swings linearly towards the end.
  ShakePath(const glm::vec3& strength, float duration, int vibrato, float randomness, bool snapping,
            bool fadeOut, std::uint32_t seed);

  // The offset at progress 0..1 along the path; exactly zero at (and beyond) both ends.
  glm::vec3 OffsetAt(float progress) const;

 private:
  // Waypoint 0 and waypoint m_swings + 1 are the zero offsets at the ends.
  glm::vec3 Waypoint(int index) const;
  // A number in [0, 1) that depends only on the seed, the waypoint and the draw.
  float Draw(int index, std::uint32_t draw) const;

  glm::vec3 m_strength{0.0f};
  glm::vec3 m_direction{1.0f, 0.0f, 0.0f};
  float m_randomness = 0.0f;
  int m_swings = 1;
  std::uint32_t m_seed = 0;
  bool m_snapping = false;
  bool m_fadeOut = false;
};

}  // namespace engine
