#pragma once

#include "game/core/Singleton.h"

namespace game {

// The camera rig: follows the runner and moves the camera between its poses.
class EX_CameraManager : public Singleton<EX_CameraManager> {
 public:
  // The camera's poses.
  enum class CameraState { Idle, Run, Finish, Phase };

  // Moves the camera to the pose of the state over time seconds.
  void ChangeCamState(CameraState state, float time);
};

}  // namespace game
