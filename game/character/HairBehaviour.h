#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/economy/IUpgradableHair.h"
#include "game/runner/IPhaseShooter.h"

namespace game {

// One snake strand of the gorgon's hair: its tip sways with noise, fires pooled bullets in the
// player's shot pattern when the volley reaches it and kicks back at each shot. Its damage,
// shown on a label at the tip, sets its evolve level, which picks its material and, through the
// lowest level of all strands, the hair's.
class HairBehaviour : public engine::Behaviour, public IPhaseShooter, public IUpgradableHair {
 public:
  // Damage one evolve step adds, and the damage per hair upgrade level at load.
  static constexpr float kEvolveStep = 0.5f;
  // Seconds of the label's count-up; scale of the label holder when shown.
  static constexpr float kCountUpSeconds = 0.5f;
  static constexpr float kLabelHolderScale = 10.0f;

  // The tip: it sways and kicks back, bullets start from it, collected hair pieces hang on it;
  // the damage label lies below it. Set in the scene.
  engine::Ref<engine::Transform> _target;
  // Time scale of the sway noise, and its amplitude in the tip's local units.
  float _speed = 1.0f;
  float _NoiseScale = 0.15f;
  // How far the tip kicks back along its local z at a shot.
  float _blowBackRate = 0.5f;
  // The damage label: the first text label below the tip, taken at creation. Its parent is
  // the label holder.
  engine::Ref<engine::TextLabel> _damageText;
  // The tip's local position before the first frame: the centre of the sway.
  glm::vec3 _targetStartPos{0.0f};
  bool _canShoot = false;
  // The strand's own renderer, taken at creation; its material follows the evolve level.
  engine::Ref<engine::MeshRenderer> _renderer;
  // How many evolve thresholds the damage has reached.
  int _evolveLevel = 0;
  float _damage = 1.0f;
  // Set while the label counts up to a new damage, through _textDamage.
  bool _damageIncrease = false;
  float _textDamage = 0.0f;

  int EvolveLevel() const { return _evolveLevel; }
  float damage() const { return _damage; }
  engine::Transform* target() const { return _target.Get(); }

  // Takes the label and the renderer.
  void Awake() override;
  // Takes the centre of the sway.
  void Start() override;
  // Subscribes to the game start and the two ends of the run.
  void OnEnable() override;
  void OnDisable() override;
  // Sways the tip; shows the counting damage.
  void Update() override;

  // Fires once after delay seconds of scaled time (a timer with the id "haitAtack"), if the
  // strand may shoot by then.
  void StartShoot(float delay);
  // The shooting switch.
  void CanShoot(bool value) { _canShoot = value; }
  // At load: damage 1 + evolveLevel / 2, the level of every threshold reached, the material.
  void LoadHair(int evolveLevel) override;
  // One evolve step of the hair upgrade: damage + 0.5, the pulse, level and material.
  void Evolve() override;
  // A collected hair piece joins the strand: level is the new damage. A floating text above
  // the tip shows it ("+5"), then the pulse, level and material follow.
  void EvolvePhase(float level);
  // Scene binding: the label holder shown, at its full scale at once.
  void ShowText();
  void HideText();

  // Event handlers: play starts (label hidden, shooting on), the run ends (shooting off).
  void StartShooting();
  void StopShooting() { _canShoot = false; }

  // A hair-collection station switches the strand off, and on again when it is done.
  void StopForPhase() override { CanShoot(false); }
  void ResumeAfterPhase() override { CanShoot(true); }

 private:
  void Shoot();
  void KickBack(float rate);
  void CountUpLabel();
  void EvolvePulse();
  // Raises the level over every threshold the damage has reached.
  void CheckEvolving();
  void UpdateMaterial();
  void ShowDamage(float value);
};

}  // namespace game
