#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextLabel.h"
#include "game/collection/HairColorTube.h"
#include "game/combat/IDamageable.h"
#include "game/runner/IInteractable.h"

namespace game {

class PlayerController;

// A wall across the finish road. Its health, shown on its face as money, is worn down by the
// strands' bullets, and every hit fills the hair-colour tube set into it. At health 0 it
// breaks: it sinks into the road and throws out the money it carries for the runner to collect.
// A wall still standing when the runner reaches it ends the run: she stops, the camera and the
// wall shake, and the level is won 1.5 s later. Its look is FinWallModel's; its health the road
// builder's.
class FinWall : public engine::Behaviour, public IDamageable, public IInteractable {
 public:
  // The most health a wall holds: 2^31, as the stats' bound.
  static constexpr float kMaxHealth = 2147483648.0f;
  // The sink of a broken wall: units down and seconds.
  static constexpr float kSinkDepth = 3.0f;
  static constexpr float kSinkSeconds = 0.1f;
  // The thrown money grows to this scale over these seconds, and hops to this height, this
  // far down the road, in one hop this high, over these seconds.
  static constexpr float kMoneyScale = 2.5f;
  static constexpr float kMoneyGrowSeconds = 0.1f;
  static constexpr float kMoneyLandY = 1.0f;
  static constexpr float kMoneyLandAhead = 0.5f;
  static constexpr float kMoneyHopHeight = 2.0f;
  static constexpr float kMoneyHopSeconds = 0.5f;
  // Once the money has landed the tube sinks to this world y over these seconds.
  static constexpr float kTubeSunkY = -1.0f;
  static constexpr float kTubeSinkSeconds = 0.5f;
  // A touch: the burst's height and seconds, the wall's shake (seconds, degrees, swings a
  // second, randomness in degrees), and the seconds until the level is won.
  static constexpr float kBurstY = 2.0f;
  static constexpr float kBurstSeconds = 2.0f;
  static constexpr float kShakeSeconds = 0.5f;
  static constexpr float kShakeDegrees = 5.0f;
  static constexpr int kShakeVibrato = 40;
  static constexpr float kShakeRandomness = 90.0f;
  static constexpr float kWinDelaySeconds = 1.5f;
  // Seconds after a touch until the high-score flag rises, when it is not up yet.
  static constexpr float kHighScoreFlagDelay = 0.1f;
  // The developer key Space hits every standing wall for this much.
  static constexpr float kDeveloperHit = 100.0f;

  // Shows the health in the money text form. Set in the scene.
  engine::Ref<engine::TextLabel> WallHealthText;
  // The money the wall carries: a child of it, tagged "FinMoney", with a trigger volume; it is
  // the runner's once the break has moved it to the scene root. Set in the scene.
  engine::Ref<engine::GameObject> WallMoney;
  // The visible wall; it shakes when the runner runs into it. Set in the scene.
  engine::Ref<engine::Transform> Wall;
  // Armour plates, hidden; the road builder shows them on armoured walls. Set in the scene.
  engine::Ref<engine::GameObject> Armor;
  // The tube set into the wall, filled by its hits. Set in the scene.
  engine::Ref<game::HairColorTube> HairColorTube;
  // Tube fill per point of damage: HairColorTube::kFull / the health before the first frame,
  // or 0 for a wall that starts with no health (its first hit breaks it and fills the tube).
  float _blendshapeincrease = 0.0f;

  float WallHealth() const { return _wallHealth; }
  // Writes the health, held within 0 to kMaxHealth (no number counts as 0), to the label in
  // the money text form, then stores it. Allocates at most the label's new text.
  void SetWallHealth(float value);
  // Neither broken nor touched: it takes hits and touches.
  bool standing() const { return m_state == State::Standing; }

  // Takes the fill rate from the health the road builder gave it, and shows that health.
  void Start() override;
  // The developer key Space: a standing wall takes Hit(kDeveloperHit).
  void Update() override;

  // A bullet hit the wall (inside the physics step): health down by the player's BulletDamage
  // plus damage, the tube fills by that much (all of it, past the health left too), and at
  // health 0 the wall breaks. A broken or touched wall, or a hit of no number, changes nothing.
  void Hit(float damage) override;
  // The runner ran into the wall (inside the physics step): she stops, with a thud, a burst, a
  // vibration and the camera and the wall shaking; the level is won kWinDelaySeconds later and
  // the high score is raised to where she stands. Only the first wall of a run that is still
  // going counts: touches of a stopped runner or after play change nothing.
  void Interact() override;
  // The broken wall's money grows and hops down the road; then the tube sinks.
  void DropMoney();

 private:
  enum class State { Standing, Broken, Touched };

  // The runner while her run goes on (playing, her body moving), else null.
  static PlayerController* RunningPlayer();
  // The level's high-score flag rises shortly, unless it is up already.
  static void ShowHighScoreFlag();
  void SwitchVolumeOff();
  void Break();
  void Sunk();
  void StopRunner(PlayerController& runner);
  void ShakeWall();

  float _wallHealth = 0.0f;
  State m_state = State::Standing;
};

}  // namespace game
