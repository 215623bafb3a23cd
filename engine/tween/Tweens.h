#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSelector.h"

namespace engine {

// The game's way to tweens: shortcuts on transforms plus the calls of the current
// TweenManager. Every shortcut takes its end value and a duration in seconds, reads its start
// value when it starts (after its delay), targets its transform (so Kill(transform) finds it,
// and it stops once the transform is destroyed) and returns a handle for the options:
//   Tweens::LocalMoveX(tip, 0.0f, 1.0f).SetId("haitAtack").OnComplete([this] { Fire(); });
// A timer is a tween of a time keeper's x to 0, used for its completion action; it costs no
// heap allocation once the pool has grown.
class Tweens {
 public:
  // The manager every call below goes to; the application sets it and keeps it alive. Not
  // owned; null detaches.
  static void SetCurrent(TweenManager* manager) { s_current = manager; }
  // The current manager. Without one, logs an error and returns a manager that never advances.
  static TweenManager& current();

  // See TweenManager::To.
  template <class Getter, class Setter, TweenValue T = std::decay_t<std::invoke_result_t<Getter&>>>
  static TweenHandle To(Getter getter, Setter setter, std::type_identity_t<T> end, float duration) {
    return current().To(std::move(getter), std::move(setter), end, duration);
  }

  // See TweenManager::To for a plain float, the fastest kind of tween.
  static TweenHandle To(float& value, float end, float duration) {
    return current().To(value, end, duration);
  }

  // World position.
  static TweenHandle Move(Transform& transform, const glm::vec3& end, float duration);
  static TweenHandle MoveX(Transform& transform, float end, float duration);
  static TweenHandle MoveY(Transform& transform, float end, float duration);
  static TweenHandle MoveZ(Transform& transform, float end, float duration);
  // Local position. A single-axis tween changes only its axis, so tweens of different axes
  // run side by side.
  static TweenHandle LocalMove(Transform& transform, const glm::vec3& end, float duration);
  static TweenHandle LocalMoveX(Transform& transform, float end, float duration);
  static TweenHandle LocalMoveY(Transform& transform, float end, float duration);
  static TweenHandle LocalMoveZ(Transform& transform, float end, float duration);
  // World rotation, by the shortest turn to the end. Relative with Euler degrees: a turn by
  // those angles about the world axes, added to the rotation at the start (360 is a full turn).
  static TweenHandle Rotate(Transform& transform, const glm::vec3& endDegrees, float duration);
  static TweenHandle Rotate(Transform& transform, const glm::quat& end, float duration);
  // Local rotation, the same way about the parent's axes.
  static TweenHandle LocalRotate(Transform& transform, const glm::vec3& endDegrees, float duration);
  static TweenHandle LocalRotate(Transform& transform, const glm::quat& end, float duration);
  // Local scale; the float form sets every axis. For a punch: relative, 2 loops, yoyo.
  static TweenHandle Scale(Transform& transform, const glm::vec3& end, float duration);
  static TweenHandle Scale(Transform& transform, float end, float duration);

  // Hops from the world position to the end: the straight (eased) path, plus `jumps` arcs of
  // equal time along world y, each peaking `height` above the path. Lands exactly on the end.
  static TweenHandle Jump(Transform& transform, const glm::vec3& end, float height, int jumps,
                          float duration);
  // The same on the local position, hopping along the parent's y.
  static TweenHandle LocalJump(Transform& transform, const glm::vec3& end, float height, int jumps,
                               float duration);

  // Shakes the local position about where it is when the shake starts, and puts it back there
  // exactly at the end. strength: the largest offset per axis in units; vibrato: swings per
  // second; randomness: 0..180 degrees of turn between swings (0: back and forth on a line);
  // snapping rounds the offsets to whole units; fadeOut shrinks the swings towards the end.
  // The ease maps time onto the swings. Paths come from the manager's generator (SetSeed).
  static TweenHandle ShakePosition(Transform& transform, float duration, const glm::vec3& strength,
                                   int vibrato = 10, float randomness = 90.0f,
                                   bool snapping = false, bool fadeOut = true);
  static TweenHandle ShakePosition(Transform& transform, float duration, float strength,
                                   int vibrato = 10, float randomness = 90.0f,
                                   bool snapping = false, bool fadeOut = true);
  // The same for the local rotation, with strength in degrees about the transform's own axes.
  static TweenHandle ShakeRotation(Transform& transform, float duration, const glm::vec3& strength,
                                   int vibrato = 10, float randomness = 90.0f,
                                   bool snapping = false, bool fadeOut = true);
  static TweenHandle ShakeRotation(Transform& transform, float duration, float strength,
                                   int vibrato = 10, float randomness = 90.0f,
                                   bool snapping = false, bool fadeOut = true);

  // See the TweenManager functions of the same names.
  static int Kill(const TweenSelector& selector) { return current().Kill(selector); }
  static int Complete(const TweenSelector& selector) { return current().Complete(selector); }
  static int Finish(const TweenSelector& selector) { return current().Finish(selector); }
  static void KillAll() { current().KillAll(); }
  static int Count(const TweenSelector& selector) { return current().Count(selector); }
  static bool IsTweening(const TweenSelector& selector) { return current().IsTweening(selector); }

 private:
  friend class TweenManager;
  using Channel = TweenProperty::Channel;

  static TweenHandle StartOn(Transform& transform, Channel channel, const TweenMotion& motion,
                             float duration);
  static TweenHandle MoveOn(Transform& transform, Channel channel, const glm::vec4& end,
                            float duration);
  static TweenHandle Shake(Transform& transform, Channel channel, float duration,
                           const glm::vec3& strength, int vibrato, float randomness, bool snapping,
                           bool fadeOut);

  static inline TweenManager* s_current = nullptr;
};

}  // namespace engine
