#pragma once

#include <vector>

namespace engine {

class Animator;

// Moves every animator on, once a frame: the application calls AdvanceAll after the tweens
// and before LateUpdate, so LateUpdate sees (and may adjust) the animated pose. Animators join
// when they are attached and leave when they are freed. Main thread only.
class AnimationSystem {
 public:
  // Advances each enabled animator on an active object by scaledDeltaSeconds (negative counts
  // as 0), in the order the animators were created; clip events fire during this call (see
  // Animator). Animators created by an event handler wait for the next call. Calling it from an
  // event handler logs an error and does nothing.
  static void AdvanceAll(float scaledDeltaSeconds);

 private:
  friend class Animator;

  static void Register(Animator& animator);
  static void Unregister(Animator& animator);

  static inline std::vector<Animator*> s_animators;
  static inline bool s_advancing = false;
  static inline bool s_holesLeft = false;
};

}  // namespace engine
