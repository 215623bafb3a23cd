#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/ShakePath.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

// How a tween's value travels from its start to its end as the eased progress goes from 0 to 1.
// Values are packed as PackTweenValue does. The start is read when the tween starts (after its
// delay), so the motion is only complete after Begin.
class TweenMotion {
 public:
  // Drives nothing useful; the state of a recycled tween.
  TweenMotion() = default;
  // A straight line to the end for vectors and numbers, the shortest turn for a quaternion.
  // Relative: the end is an offset (added; for a quaternion, turned about the outer axes).
  static TweenMotion To(const glm::vec4& end, TweenProperty::Kind kind);
  // A rotation given as Euler degrees. Absolute: the shortest turn to that rotation. Relative:
  // a turn by those angles about the outer axes, so (0, 360, 0) makes a full turn.
  static TweenMotion RotateTo(const glm::vec3& eulerDegrees);
  // Hops along y on top of a straight line to the end: `jumps` arcs of equal time, each rising
  // `height` above the line, landing exactly on the end.
  static TweenMotion Jump(const glm::vec3& end, float height, int jumps);
  // An offset along the shake path, added to a position or turned onto a rotation (own axes).
  static TweenMotion Shake(const ShakePath& path, TweenProperty::Kind kind);

  // Takes the start value; with relative set, the end given so far becomes an offset from it.
  void Begin(const glm::vec4& start, bool relative);
  // The value at the eased progress (it may overshoot 0..1) and the linear one (0..1), which
  // times the hops of a jump.
  glm::vec4 ValueAt(float eased, float linear) const;
  // For incremental loops: the next loop starts where this one ends and changes as much.
  void MoveToNextLoop();

 private:
  enum class Mode { Lerp, Slerp, Turn, Jump, ShakePosition, ShakeRotation };

  Mode m_mode = Mode::Lerp;
  glm::vec4 m_start{0.0f};
  glm::vec4 m_end{0.0f};
  glm::vec3 m_turnDegrees{0.0f};
  float m_jumpHeight = 0.0f;
  int m_jumps = 1;
  bool m_givenInEuler = false;
  ShakePath m_shake;
};

}  // namespace engine
