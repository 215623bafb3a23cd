#include "game/scene/GameScene.h"

#include "engine/core/Scene.h"
#include "game/combat/CombatScene.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EX_LevelManager.h"
#include "game/core/EX_TimeManager.h"
#include "game/core/SingletonRegistry.h"
#include "game/economy/EconomyScene.h"
#include "game/feedback/FeedbackScene.h"
#include "game/runner/PlayerController.h"
#include "game/runner/RoadEnd.h"
#include "game/scene/CameraRig.h"
#include "game/scene/PlayerScene.h"
#include "game/scene/SceneLook.h"
#include "game/scene/StartScreen.h"

namespace game {

void BuildGameScene(engine::Scene& scene) {
  // A build means a run is going on: managers shut down by an earlier run's quit (an earlier
  // application in this process) are reachable again.
  SingletonRegistry::BeginRun();
  scene.CreateGameObject("GameManager").AddComponent<EX_GameManager>();
  // The time keeper lives with the scene, so timers pending at a reload die with it.
  scene.CreateGameObject("TimeManager").AddComponent<EX_TimeManager>();
  // Creates the level's content when the build has finished, before any Start.
  scene.CreateGameObject("LevelManager").AddComponent<EX_LevelManager>();
  // The bullet template joins the game manager, and a row of the object pool.
  FeedbackScene::Build(scene, CombatScene::Build(scene));
  EconomyScene::Build(scene);
  SceneLook::Build(scene);
  PlayerController& player = PlayerScene::Build(scene);
  CameraRig::Build(scene, player.transform());
  StartScreen::Build(scene);
  // Wakes after the level manager, so it finds the level's track.
  scene.CreateGameObject("RoadEnd").AddComponent<RoadEnd>();
}

}  // namespace game
