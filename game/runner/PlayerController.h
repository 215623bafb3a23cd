#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/IPhaseShooter.h"
#include "game/runner/SteeringInput.h"

namespace game {

// The player's runner, on the root object of the player (a non-kinematic body and a trigger
// volume; the gorgon and her strands below it). She runs along +z by herself; the finger's
// movement since the last frame steers her sideways, and so do the keys and the gamepad (see
// SteeringInput), whose speed adds to the drag's. Speed pads change her forward speed or
// push her sideways, obstacles knock her back, tagged triggers mark the finish line, the end of
// the road and money on it, and anything interactable she touches is told so.
class PlayerController : public engine::Behaviour {
 public:
  // The strands' shot pattern; gates set it, the strands read it at each shot.
  enum class ShootType : std::int32_t { Single = 0, Double = 1, Triple = 2 };
  // The bullets a strand fires at once in the pattern: one per lane.
  static constexpr int BulletsPerShot(ShootType type) { return static_cast<int>(type) + 1; }
  // The kind of speed pad under the runner; matched to the pads' own kinds by name.
  enum class PlatformStates : std::int32_t {
    none = 0,
    backward = 1,
    forward = 2,
    left = 3,
    right = 4
  };

  ShootType shootType = ShootType::Single;
  // Half-width of the track: x stays within [-clampValue, clampValue]. Set in the scene.
  float clampValue = 0.0f;
  // Movement is applied only while set; nothing in the game clears it.
  bool canMove = true;
  // Cleared when the runner hits a finish wall.
  bool canShoot = true;
  // Steering gain on the finger's pixels per frame. Set in the scene.
  float runSpeedSideways = 0.0f;
  // Normal forward speed, world units per second. Set in the scene.
  float runSpeed = 0.0f;
  // Set by an obstacle together with a negative currentSpeed: the runner regains speed.
  bool ObstacleHit = false;
  // Forward factors of a backward and a forward pad, and the push of a side pad (units/s).
  float slowFactor = 0.7f;
  float boostFactor = 1.5f;
  float RLPlatformSpeed = 12.0f;
  // The speedFactor of the pad under the runner; 1 after leaving one.
  float currentPlatformFactor = 1.0f;
  PlatformStates platformState = PlatformStates::none;
  // The cheat panel's speed mode: the forward speed runs faster. The cheat panel switches it.
  bool speedMode = false;
  // Steering gain and forward speed in use; taken from runSpeedSideways and runSpeed before
  // the first frame. Obstacles and phase stations change currentSpeed.
  float currentSpeedSideways = 0.0f;
  float currentSpeed = 0.0f;
  // This frame's steering input: the first touch's pixels of movement since the last frame
  // times currentSpeedSideways (z always 0).
  glm::vec3 delta{0.0f};
  // The runner's body, taken before the first frame.
  engine::Ref<engine::Rigidbody> playerRb;

  // Scene data that no rule reads, kept with the runner as the scene has it.
  engine::Ref<engine::Transform> BulletSpawnPos;
  std::shared_ptr<const engine::Prefab> BulletPrefab;
  bool holding = false;
  glm::vec3 pos1{0.0f};
  glm::vec3 pos2{0.0f};
  float deltaLerp = 0.0f;
  float shootTimer = 0.5f;

  // Takes the body and the speeds in use.
  void Start() override;
  // While playing: steering input and velocity. Every frame: the developer key S toggles the
  // body's kinematic flag.
  void Update() override;
  // After the frame's animation, in every state: x clamped into the track.
  void LateUpdate() override;
  // Interactables, the finish line, the road's end and money on it; inside the physics step.
  void OnTriggerEnter(engine::Collider& other) override;
  // Standing on a speed pad: the pad applies itself whenever her state is not yet its kind.
  void OnTriggerStay(engine::Collider& other) override;
  // Leaving a speed pad: back to plain ground.
  void OnTriggerExit(engine::Collider& other) override;

  // This frame's steering input (x, y): delta, with on x the keys' and stick's speed in the
  // drag's measure (the delta that asks for that speed on plain ground), so that she leans the
  // same whichever way she is steered. Zero while nothing steers.
  glm::vec2 GetDelta() const;
  // At a hair-collection station: strands off, pending shots and volleys killed, the runner
  // creeps at 1 unit per second, the camera takes its phase pose.
  void EnterPhase();
  // The station is done: strands on, the volley restarts, normal speed, the run pose.
  void ExitPhase();

  // The furthest z any finish road run reached (the preference "HighScoreZ", 0 when none). A
  // saved value that is no position (a damaged or hand-edited save) counts as none, with a
  // warning: NaN is below no z and infinity above every one, so it would stand for ever.
  static float SavedHighScoreZ();
  // The high score rises to z when z is further.
  static void RaiseHighScore(float z);

 private:
  void MovementStep();
  // Adds speed (units per second) to the body's sideways velocity.
  void AddSidewaysVelocity(float speed);
  // Sets the body's velocity from delta and the speeds; dt in seconds.
  void VelocityStep(float dt);
  // The forward factor and the sideways push of the pad under the runner; s is the speed-mode
  // factor.
  glm::vec2 PlatformFactorAndPush(float s) const;
  void ReachFinishLine();
  void ReachRoadEnd(engine::Collider& end);
  void CollectMoney(engine::Collider& money);
  // Everything below her that shoots, found again at each call into a list kept between calls,
  // so a station allocates nothing.
  const std::vector<IPhaseShooter*>& Shooters();

  std::vector<IPhaseShooter*> m_shooters;
  SteeringInput m_steering;
};

}  // namespace game
