/*
 * Turns each transform shortcut into a tween on the current manager. A shortcut picks a channel
 * and packs its end value; MoveOn then builds a plain motion to that end, while jumps, shakes and
 * Euler rotations build their own motion. All of them finish in StartOn, which binds the channel
 * to the transform, starts the tween and sets its target. The start value is not read here, since
 * a motion only receives it in TweenMotion::Begin.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"

namespace engine {

TweenManager& Tweens::current() {
  if (s_current != nullptr) return *s_current;
  // Logged on every call made without a manager, not just the first.
  Log::Error("Tweens: no tween manager is set; the tween will never run");
  // Built on first use and shared by all later calls without a manager, so callers still get a
  // valid reference and a handle to chain options on.
  static TweenManager detached;
  return detached;
}

TweenHandle Tweens::StartOn(Transform& transform, Channel channel, const TweenMotion& motion,
                            float duration) {
  // The property's Ref lets the tween notice that the transform is gone; the target is set
  // separately so that selectors can match it.
  return current()
      .Start(TweenProperty::OfTransform(transform, channel), motion, duration)
      .SetTarget(transform);
}

TweenHandle Tweens::MoveOn(Transform& transform, Channel channel, const glm::vec4& end,
                           float duration) {
  // The channel's kind chooses the path: rotation channels take the shortest turn, all others a
  // straight line. The end must be packed in the layout of that same kind.
  return StartOn(transform, channel, TweenMotion::To(end, TweenProperty::ChannelKind(channel)),
                 duration);
}

TweenHandle Tweens::Move(Transform& transform, const glm::vec3& end, float duration) {
  return MoveOn(transform, Channel::Position, PackTweenValue(end), duration);
}

TweenHandle Tweens::MoveX(Transform& transform, float end, float duration) {
  return MoveOn(transform, Channel::PositionX, PackTweenValue(end), duration);
}

TweenHandle Tweens::MoveY(Transform& transform, float end, float duration) {
  // The end travels in the packed x even for the y axis: 3 becomes (3, 0, 0, 0), and the channel
  // decides which component it lands in.
  return MoveOn(transform, Channel::PositionY, PackTweenValue(end), duration);
}

TweenHandle Tweens::MoveZ(Transform& transform, float end, float duration) {
  return MoveOn(transform, Channel::PositionZ, PackTweenValue(end), duration);
}

TweenHandle Tweens::LocalMove(Transform& transform, const glm::vec3& end, float duration) {
  return MoveOn(transform, Channel::LocalPosition, PackTweenValue(end), duration);
}

TweenHandle Tweens::LocalMoveX(Transform& transform, float end, float duration) {
  return MoveOn(transform, Channel::LocalPositionX, PackTweenValue(end), duration);
}

TweenHandle Tweens::LocalMoveY(Transform& transform, float end, float duration) {
  return MoveOn(transform, Channel::LocalPositionY, PackTweenValue(end), duration);
}

TweenHandle Tweens::LocalMoveZ(Transform& transform, float end, float duration) {
  return MoveOn(transform, Channel::LocalPositionZ, PackTweenValue(end), duration);
}

TweenHandle Tweens::Rotate(Transform& transform, const glm::vec3& endDegrees, float duration) {
  // Bypasses MoveOn so that the motion keeps the angles themselves. As a quaternion, (0, 360, 0)
  // is the same orientation as no turn at all, and a relative full turn would be lost.
  return StartOn(transform, Channel::Rotation, TweenMotion::RotateTo(endDegrees), duration);
}

TweenHandle Tweens::Rotate(Transform& transform, const glm::quat& end, float duration) {
  return MoveOn(transform, Channel::Rotation, PackTweenValue(end), duration);
}

TweenHandle Tweens::LocalRotate(Transform& transform, const glm::vec3& endDegrees, float duration) {
  return StartOn(transform, Channel::LocalRotation, TweenMotion::RotateTo(endDegrees), duration);
}

TweenHandle Tweens::LocalRotate(Transform& transform, const glm::quat& end, float duration) {
  return MoveOn(transform, Channel::LocalRotation, PackTweenValue(end), duration);
}

TweenHandle Tweens::Scale(Transform& transform, const glm::vec3& end, float duration) {
  return MoveOn(transform, Channel::LocalScale, PackTweenValue(end), duration);
}

TweenHandle Tweens::Scale(Transform& transform, float end, float duration) {
  return Scale(transform, glm::vec3(end), duration);
}

TweenHandle Tweens::Jump(Transform& transform, const glm::vec3& end, float height, int jumps,
                         float duration) {
  // The motion raises a jump count below 1 to 1. With height 2 and 2 jumps, a quarter of the time
  // gives 0.25 * 2 = 0.5 of the first arc, its peak: 4 * 2 * 0.5 * 0.5 = 2 above the path.
  return StartOn(transform, Channel::Position, TweenMotion::Jump(end, height, jumps), duration);
}

TweenHandle Tweens::LocalJump(Transform& transform, const glm::vec3& end, float height, int jumps,
                              float duration) {
  return StartOn(transform, Channel::LocalPosition, TweenMotion::Jump(end, height, jumps),
                 duration);
}

TweenHandle Tweens::Shake(Transform& transform, Channel channel, float duration,
                          const glm::vec3& strength, int vibrato, float randomness, bool snapping,
                          bool fadeOut) {
  // The path is fixed here, before any delay, and each call draws a new seed, so the order of
  // shake calls decides which seed each one gets. The path and the tween must be given the same
  // duration.
  const ShakePath path(strength, duration, vibrato, randomness, snapping, fadeOut,
                       current().DrawSeed());
  // A rotation channel makes the path's offsets Euler degrees turned onto the start; a position
  // channel adds them as units.
  return StartOn(transform, channel, TweenMotion::Shake(path, TweenProperty::ChannelKind(channel)),
                 duration);
}

TweenHandle Tweens::ShakePosition(Transform& transform, float duration, const glm::vec3& strength,
                                  int vibrato, float randomness, bool snapping, bool fadeOut) {
  return Shake(transform, Channel::LocalPosition, duration, strength, vibrato, randomness, snapping,
               fadeOut);
}

TweenHandle Tweens::ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                                  float randomness, bool snapping, bool fadeOut) {
  // One strength serves all three axes: 0.5 becomes (0.5, 0.5, 0.5).
  return ShakePosition(transform, duration, glm::vec3(strength), vibrato, randomness, snapping,
                       fadeOut);
}

TweenHandle Tweens::ShakeRotation(Transform& transform, float duration, const glm::vec3& strength,
                                  int vibrato, float randomness, bool snapping, bool fadeOut) {
  return Shake(transform, Channel::LocalRotation, duration, strength, vibrato, randomness, snapping,
               fadeOut);
}

TweenHandle Tweens::ShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                                  float randomness, bool snapping, bool fadeOut) {
  return ShakeRotation(transform, duration, glm::vec3(strength), vibrato, randomness, snapping,
                       fadeOut);
}

}  // namespace engine
