#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/IDamageable.h"

namespace game {

// A hair machine on the road with a collectable piece inside. Bullets raise its value (red
// while below 0) up to kMaxValue; passing an evolve threshold plays the machine's press once
// and gives the piece the material of its new level. Run into, the machine sinks; a piece of 0
// or more is collected on the way down and rides to the nearest station ahead.
class CollectableHair : public engine::Behaviour, public IDamageable {
 public:
  // The value never goes above this; once there, hits are ignored.
  static constexpr float kMaxValue = 100.0f;
  // The press: blend shape 0 to this weight and back, each way over kPressSeconds.
  static constexpr float kPressWeight = 100.0f;
  static constexpr float kPressSeconds = 0.2f;
  static constexpr float kBurstSeconds = 2.0f;
  // Touched, the machine sinks to this world y over kSinkSeconds.
  static constexpr float kSunkY = -5.0f;
  static constexpr float kSinkSeconds = 1.0f;
  static constexpr glm::vec4 kBelowZeroColour{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr glm::vec4 kValueColour{1.0f, 1.0f, 1.0f, 1.0f};

  // The starting value; may be below 0. Set in the scene.
  float _maxHealth = 0.0f;
  // The piece: it carries a CollectableHairController and a renderer showing its level. Set in
  // the scene.
  engine::Ref<engine::GameObject> _hair;
  // The machine; its blend shape 0 is the press (0 open, 100 pressed). Set in the scene.
  engine::Ref<engine::SkinnedMeshRenderer> _permaMachine;
  // Shows the value. Set in the scene.
  engine::Ref<engine::TextLabel> _healthText;
  float _currentHealth = 0.0f;
  // Evolve thresholds passed.
  int _evolveLevel = 0;
  // Set while the press plays; hits are then ignored.
  bool _evolving = false;
  // The press weight being animated.
  float _blendShapeWeight = 0.0f;
  // Set once the value reaches kMaxValue.
  bool _maxed = false;
  // The evolve level whose material the piece shows.
  int _currenHair = 0;

  // The starting value shown; warns when no station lies ahead to collect the piece.
  void Start() override;
  // While the press plays, the machine follows its weight.
  void Update() override;

  // A bullet raises the value by BulletDamage + damage (at most to kMaxValue), unless the
  // press plays, the value is maxed or every threshold is passed. A hit that passes thresholds
  // plays the press once, for the highest level reached.
  void Hit(float damage) override;
  // The runner ran into it (once): bullets stop hitting it, the label clears, it sinks, and a
  // piece of 0 or more is collected.
  void Interact();

 private:
  void EvolveCheck();
  void PlayPress();
  // The press at its deepest: the piece takes its new level's material and sparkles.
  void ShowEvolved();
  void ShowValue();
  void SetPress(float weight);
  void WarnWithoutStation();

  // Set by the first touch: a later one must not send a piece on its way twice.
  bool m_touched = false;
};

}  // namespace game
