/*
 * Builds a small scene around the gorgon and gives the fixtures derived from it direct pointers
 * into that scene. The constructor loads the scene first, then looks up its objects, and last
 * plugs in the scripted input and clears the run tally. Shots are read from that shared tally, so
 * a test sees the shots of all strands together.
 */
#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/ScriptedInput.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/RunTally.h"
#include "game/character/HairBehaviour.h"
#include "game/character/MedusaController.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_TimeManager.h"
#include "game/runner/PlayerController.h"
#include "game/runner/CameraRig.h"
#include "game/character/model/MedusaMaterials.h"
#include "game/character/model/MedusaModel.h"
#include "game/runner/EX_CameraManager.h"
#include "game/ui/EvolveText.h"
#include "game/runner/PlayerScene.h"
#include "tests/support/GameParts.h"
#include "tests/support/GameTest.h"

namespace game::testing {

// The game's player with the gorgon, her strands, the camera rig, the bullets and the feedback
// services, without a level or screens. The runner floats (no gravity, no track), so contacts
// and velocities are hers alone; a scripted finger steers.
class GorgonTest : public GameTest {
 protected:
  GorgonTest() {
    app->LoadScene([](engine::Scene& s) {
      EX_GameManager& game = BuildShootingParts(s);
      s.CreateGameObject("TimeManager").AddComponent<EX_TimeManager>();
      PlayerController& runner = PlayerScene::Build(s);
      runner.gameObject().GetComponent<engine::Rigidbody>()->SetUseGravity(false);
      const MedusaMaterials look = MedusaMaterials::Make();
      MedusaModel::Build(s, runner.transform(), look);
      game.player = runner;
      game.hairMaterials = look.hair;
      game.evolveText = EvolveText::MakeTemplate();
      auto& camera = s.CreateGameObject("CameraManager").AddComponent<EX_CameraManager>();
      CameraRig::Build(s, camera, runner.transform());
    });
    // These lookups depend on the scene loaded just above. The gorgon is found among the player's
    // children because her model was built under the runner's transform.
    manager = EX_GameManager::Instance();
    player = manager->player.Get();
    body = player->gameObject().GetComponent<engine::Rigidbody>();
    medusa = player->gameObject().GetComponentInChildren<MedusaController>();
    app->SetInputSource(&input);
    RunTally::Reset();
  }
  // The app is still alive here, but input is destroyed before the base class, so the app must let
  // go of it first.
  ~GorgonTest() override { app->SetInputSource(nullptr); }

  void SetState(EX_GameManager::STATE state) { manager->state = state; }
  std::vector<HairBehaviour*> Strands() const {
    return player->gameObject().GetComponentsInChildren<HairBehaviour>();
  }
  static int ShotsFired() { return RunTally::Get(RunTally::Event::ShotFired); }

  engine::ScriptedInput input;
  // These point into the loaded scene and own nothing; loading another scene would mean fetching
  // them again.
  EX_GameManager* manager;
  PlayerController* player;
  engine::Rigidbody* body;
  MedusaController* medusa;
};

}  // namespace game::testing
