#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/IDressWearer.h"
#include "game/core/SceneContract.h"
#include "game/runner/IPhaseShooter.h"

namespace game {

class HairBehaviour;

// The gorgon on the player's runner: turns the game's events into her animation, fires her
// strands one after another at the player's fire rate, leans her hips as the player steers and
// keeps her head looking down the track, gives her hair the material of her weakest strand and
// dresses her by her dress level, at once at load or with an evolve animation in play.
class MedusaController : public engine::Behaviour, public IPhaseShooter, public IDressWearer {
 public:
  // The animator's parameters.
  static constexpr std::string_view RUNNING = AnimatorParameters::kRunning;
  static constexpr std::string_view LOSE = AnimatorParameters::kLose;
  static constexpr std::string_view WIN = AnimatorParameters::kWin;
  static constexpr std::string_view EVOLVE = AnimatorParameters::kEvolve;
  // Body material slots of the legs and the shoes.
  static constexpr std::size_t kLegSlot = 0;
  static constexpr std::size_t kShoeSlot = 5;

  // The hair mesh: its material shows the hair's level; the dress burst rises above it.
  engine::Ref<engine::GameObject> _hair;
  // Per dress level: the shoe material and the dress object.
  std::vector<std::shared_ptr<engine::Material>> _shoeMaterials;
  std::vector<engine::Ref<engine::GameObject>> _dresses;
  // The body: slot 0 the legs, slot 5 the shoes.
  engine::Ref<engine::MeshRenderer> _body;
  // Legs at dress levels 1, 3 and up, and at 0 and 2, where a long dress covers them.
  std::shared_ptr<engine::Material> _legMaterial;
  std::shared_ptr<engine::Material> _legtransparentMaterial;
  // The strands that fire, in firing order. Set in the scene.
  std::vector<engine::Ref<HairBehaviour>> _hairBehaviours;
  // The animator on this object, taken at creation.
  engine::Ref<engine::Animator> _animator;
  // The lean: a raw quaternion component of the hips, not an angle.
  float _hipsRotationY = 0.0f;
  int _hairEvolveLevel = 0;
  int _dressEvolveLevel = 0;
  // Set while a dress change plays: no lean, the bones follow the animation.
  bool _evolving = false;

  // Takes the animator.
  void Awake() override;
  // Subscribes to the game start and the two ends of the run.
  void OnEnable() override;
  void OnDisable() override;
  // The lean, while running and not evolving.
  void Update() override;
  // After the animation: the hips take the lean, the head looks down the track.
  void LateUpdate() override;

  // One volley: strand k fires (k + 1) / BulletRate seconds from now, and the next volley
  // starts with the last shot (a timer with the id "haitAtack"). With no strands the timer has
  // no length and re-arms once a frame, never twice in one frame.
  void Shoot();
  // The hair mesh takes the material of the lowest evolve level among her active strands.
  void ChangeHair();
  // At load: the dress of the level, at once, with no animation, sound or burst.
  void LoadDress(int evolveLevel) override;
  // The dress bar reached a new level: the evolve animation, its sound and burst. The animation
  // changes the dress (ChangeDress) and ends the evolve (StopEvolve). Once the run has ended she
  // holds her end pose: the dress changes at once, with the sound and burst but no animation.
  void ChangeDressByButton(int evolveLevel) override;
  // Animation event and LoadDress: shows the dress, legs and shoes of the current dress level.
  void ChangeDress();
  // Animation event: the evolve is over.
  void StopEvolve() { _evolving = false; }

  // A hair-collection station has killed the pending volley with the strands' shots; the
  // volley starts again once the station is done.
  void StopForPhase() override {}
  void ResumeAfterPhase() override { Shoot(); }

  // Event handlers. The two ends of the run finish an evolve in play: its end pose leaves the
  // evolve clip before the clip's events.
  void OnGameStart();
  void OnPlayerHitFinWall();
  void OnPlayerEnd();

 private:
  bool Running() const;
  // Takes the end pose (the "Win" or "Lose" trigger) for the rest of the level.
  void EndRun(std::string_view pose);

  // Set by the end of the run: the end pose holds, evolves no longer animate.
  bool _runEnded = false;
  // Kept between hair changes, so finding the strands allocates nothing.
  std::vector<HairBehaviour*> m_strands;
};

}  // namespace game
