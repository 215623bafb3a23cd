/*
 * Moves two transforms separately: the physics step moves the rig's root in world space, while
 * pose glides change the camera's local pose beneath it, so a glide carries on as the rig
 * advances. The start of play brings the run pose; other changes come through ChangeCamState.
 */
#include "game/runner/EX_CameraManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventManager.h"

namespace game {

namespace {

// Seconds the camera takes to reach its run pose when play starts.
constexpr float kRunPoseSeconds = 0.35f;

}  // namespace

void EX_CameraManager::OnEnable() {
  EventManager::OnPlayStarted.Add<&EX_CameraManager::TakeRunPose>(*this);
}

void EX_CameraManager::OnDisable() {
  EventManager::OnPlayStarted.Remove<&EX_CameraManager::TakeRunPose>(*this);
}

void EX_CameraManager::TakeRunPose() {
  ChangeCamState(CameraState::Run, kRunPoseSeconds);
}

void EX_CameraManager::FixedUpdate() {
  if (!canFollow || !CameraParent || !target) return;
  const glm::vec3 rig = CameraParent->position();
  const glm::vec3 runner = target->position();
  const glm::vec3 followed = rig + (runner - rig) * engine::Mathf::Clamp01(smoothedSpeed);
  // The clamp acts on the smoothed x: from 0 towards a runner at 4, one step at 0.35 gives 1.4,
  // and later steps stop at 3.
  CameraParent->SetPosition(
      {engine::Mathf::Clamp(followed.x, kMinRigX, kMaxRigX), followed.y, runner.z});
}

void EX_CameraManager::ChangeCamState(CameraState state, float time) {
  // Recorded before the check, so a refused state still becomes the current one while the camera
  // stays put.
  currentCameraState = state;
  // A negative state turns into a huge index here and fails the size check below.
  const auto index = static_cast<std::size_t>(state);
  if (!Camera || index >= CameraPositions.size() || !CameraPositions[index]) {
    engine::Log::Warning("EX_CameraManager: no camera pose for state " +
                         std::to_string(static_cast<int>(state)));
    return;
  }
  const engine::Transform& pose = *CameraPositions[index];
  engine::Tweens::LocalMove(*Camera, pose.localPosition(), time);
  engine::Tweens::LocalRotate(*Camera, pose.localRotation(), time);
}

void EX_CameraManager::CamShake(float duration, float strength, int vibrato, int randomness) {
  if (!Camera) return;
  // Without this the shake would start mid-glide and compete with the glide for the camera's
  // position.
  engine::Tweens::Complete(*Camera);
  engine::Tweens::ShakePosition(*Camera, duration, strength, vibrato,
                                static_cast<float>(randomness), false, true);
}

}  // namespace game
