#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The end of the road while levels have no finish road: a trigger tagged "End" across the end
// of the level's track, under a checkered finish arch. Running into it ends the level.
class RoadEnd : public engine::Behaviour {
 public:
  // How far before the track's last unit the end stands.
  static constexpr float kBeforeTrackEnd = 4.0f;

  // Takes its place at the end of the level's track (made by the level manager, which is
  // created before it) and builds its trigger and arch there. Without a track it stays empty.
  void Awake() override;
};

}  // namespace game
