#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Singleton.h"

namespace game {

// The camera rig: its root follows the runner every physics step, exactly along the run and
// with lag sideways and up, never further sideways than the track allows; the camera inside it
// glides between one pose per game situation, and shakes on hard hits.
class EX_CameraManager : public Singleton<EX_CameraManager> {
 public:
  // The camera's poses, indexing CameraPositions.
  enum class CameraState : std::int32_t { Idle = 0, Run = 1, Finish = 2, Phase = 3 };

  // Bounds of the rig's x: asymmetric, as the track's dressing is.
  static constexpr float kMinRigX = -3.5f;
  static constexpr float kMaxRigX = 3.0f;

  // The pose last asked for; the scene starts the camera in the Idle pose.
  CameraState currentCameraState = CameraState::Idle;
  // The rig follows target while set; nothing in the game clears it.
  bool canFollow = true;
  // The rig's root, which follows the runner. Set in the scene.
  engine::Ref<engine::Transform> CameraParent;
  // The camera, below the rig; poses and shakes act on it. Set in the scene.
  engine::Ref<engine::Transform> Camera;
  // What the rig follows: the runner. Set in the scene.
  engine::Ref<engine::Transform> target;
  // Share of the remaining distance the rig covers per physics step, within [0, 1].
  float smoothedSpeed = 0.35f;
  // One pose per CameraState, in its order: each one's local position and rotation are the
  // camera's local pose in that state. Set in the scene.
  std::vector<engine::Ref<engine::Transform>> CameraPositions;

  // The follow, inside each physics step.
  void FixedUpdate() override;
  // Subscribes to the start of play.
  void OnEnable() override;
  void OnDisable() override;

  // Glides the camera to the state's pose over time seconds (default ease, by the shortest
  // turn). A state without a pose in CameraPositions is refused with a warning.
  void ChangeCamState(CameraState state, float time);
  // Ends the camera's running tweens at once (a pose change jumps to its end), then shakes its
  // position for duration seconds: strength in units, vibrato swings per second, randomness in
  // degrees, fading out.
  void CamShake(float duration, float strength, int vibrato, int randomness);

 private:
  // Play has started: the run pose.
  void TakeRunPose();
};

}  // namespace game
