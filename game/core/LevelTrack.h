#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The level's track as its file describes it: a straight road along +z from z = 0 to
// length, with x from -width / 2 to width / 2, in world units. Sits on the level's "Track"
// object, so the runner, the camera and the renderer can find the road's extent.
class LevelTrack : public engine::Component {
 public:
  float length = 0.0f;
  float width = 0.0f;
  // Track z where the course ends and bullets stop: the track's own end, or beyond it where
  // a finish road goes on.
  float courseEnd = 0.0f;

  // Lets the course run on to track z end, when that is further than it runs now.
  void ExtendCourseTo(float end) { courseEnd = end > courseEnd ? end : courseEnd; }

  // The track of the running level: the last one built that still exists, or nullptr. Bullets
  // ask at every shot, so it is kept here rather than searched for in the scene.
  static LevelTrack* Active() { return s_active.Get(); }
  static void SetActive(LevelTrack& track) { s_active = track; }

 private:
  static inline engine::Ref<LevelTrack> s_active;
};

}  // namespace game
