#include "engine/tween/TweenMotion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine {
namespace {

glm::quat AsQuat(const glm::vec4& packed) {
  return UnpackTweenValue<glm::quat>(packed);
}

// Exact at both ends; glm's slerp takes the short way and extrapolates for overshooting eases.
glm::quat ShortestSlerp(const glm::quat& from, const glm::quat& to, float t) {
  if (t == 0.0f) return from;
  if (t == 1.0f) return to;
  return glm::slerp(from, to, t);
}

// Exact at both ends: t = 0 gives a, t = 1 gives b.
glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) {
  return a * (1.0f - t) + b * t;
}

}  // namespace

TweenMotion TweenMotion::To(const glm::vec4& end, TweenProperty::Kind kind) {
  TweenMotion motion;
  motion.m_mode = kind == TweenProperty::Kind::Quat ? Mode::Slerp : Mode::Lerp;
  motion.m_end = end;
  return motion;
}

TweenMotion TweenMotion::RotateTo(const glm::vec3& eulerDegrees) {
  TweenMotion motion;
  motion.m_mode = Mode::Slerp;
  motion.m_end = PackTweenValue(EulerToQuaternion(eulerDegrees));
  motion.m_turnDegrees = eulerDegrees;
  motion.m_givenInEuler = true;
  return motion;
}

TweenMotion TweenMotion::Jump(const glm::vec3& end, float height, int jumps) {
  TweenMotion motion;
  motion.m_mode = Mode::Jump;
  motion.m_end = PackTweenValue(end);
  motion.m_jumpHeight = height;
  motion.m_jumps = std::max(1, jumps);
  return motion;
}

TweenMotion TweenMotion::Shake(const ShakePath& path, TweenProperty::Kind kind) {
  TweenMotion motion;
  motion.m_mode = kind == TweenProperty::Kind::Quat ? Mode::ShakeRotation : Mode::ShakePosition;
  motion.m_shake = path;
  return motion;
}

void TweenMotion::Begin(const glm::vec4& start, bool relative) {
  m_start = start;
  if (!relative) return;
  switch (m_mode) {
    case Mode::Lerp:
    case Mode::Jump:
      m_end = start + m_end;
      return;
    case Mode::Slerp:
      // A rotation given in Euler angles turns by them; a quaternion offset is turned onto the
      // start about the same outer axes.
      if (m_givenInEuler) {
        m_mode = Mode::Turn;
      } else {
        m_end = PackTweenValue(glm::normalize(AsQuat(m_end) * AsQuat(start)));
      }
      return;
    default:
      return;  // a shake is always an offset from where it starts
  }
}

glm::vec4 TweenMotion::ValueAt(float eased, float linear) const {
  switch (m_mode) {
    case Mode::Lerp:
      return Lerp(m_start, m_end, eased);
    case Mode::Slerp:
      return PackTweenValue(ShortestSlerp(AsQuat(m_start), AsQuat(m_end), eased));
    case Mode::Turn:
      return PackTweenValue(EulerToQuaternion(m_turnDegrees * eased) * AsQuat(m_start));
    case Mode::Jump: {
      const float hops = linear * static_cast<float>(m_jumps);
      const float arc = hops - std::floor(hops);
      const float hop = 4.0f * m_jumpHeight * arc * (1.0f - arc);
      return Lerp(m_start, m_end, eased) + glm::vec4(0.0f, hop, 0.0f, 0.0f);
    }
    case Mode::ShakePosition:
      return m_start + glm::vec4(m_shake.OffsetAt(eased), 0.0f);
    case Mode::ShakeRotation:
      return PackTweenValue(AsQuat(m_start) * EulerToQuaternion(m_shake.OffsetAt(eased)));
  }
  return m_start;
}

void TweenMotion::MoveToNextLoop() {
  switch (m_mode) {
    case Mode::Lerp:
    case Mode::Jump: {
      const glm::vec4 change = m_end - m_start;
      m_start = m_end;
      m_end += change;
      return;
    }
    case Mode::Slerp: {
      const glm::quat change = AsQuat(m_end) * glm::inverse(AsQuat(m_start));
      m_start = m_end;
      m_end = PackTweenValue(glm::normalize(change * AsQuat(m_end)));
      return;
    }
    case Mode::Turn:
      m_start = PackTweenValue(glm::normalize(EulerToQuaternion(m_turnDegrees) * AsQuat(m_start)));
      return;
    default:
      return;  // a shake ends where it started, so each loop shakes about the same place
  }
}

}  // namespace engine
