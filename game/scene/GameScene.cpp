#include "game/scene/GameScene.h"

#include "engine/core/AssetReloader.h"
#include "engine/core/Scene.h"
#include "game/analytics/Facebook_Manager.h"
#include "game/character/MedusaController.h"
#include "game/character/VolleyPoolSizer.h"
#include "game/character/model/MedusaMaterials.h"
#include "game/character/model/MedusaModel.h"
#include "game/cheats/CheatScene.h"
#include "game/collection/XPParticle.h"
#include "game/combat/CombatScene.h"
#include "game/core/DressTuning.h"
#include "game/core/SceneLook.h"
#include "game/core/SingletonRegistry.h"
#include "game/economy/EconomyScene.h"
#include "game/feedback/FeedbackScene.h"
#include "game/runner/CameraRig.h"
#include "game/runner/PlayerController.h"
#include "game/runner/PlayerScene.h"
#include "game/scene/GameManagers.h"
#include "game/scene/PlacedKinds.h"
#include "game/ui/AssetErrorBanner.h"
#include "game/ui/EX_UIManager.h"
#include "game/ui/EvolveText.h"
#include "game/ui/FocusPause.h"
#include "game/ui/GameScreens.h"
#include "game/ui/StageIndicatorLook.h"
#include "game/ui/StageUIManager.h"

namespace game {

namespace {

// The managers' scene values that come from their own subsystems.
void SetUpManagers(const GameManagers& managers) {
  auto& game = managers.Get<EX_GameManager>();
  FeedbackScene::Build(managers.Get<AudioManager>(), managers.Get<ParticleManager>(),
                       managers.Get<ObjectPool>(),
                       CombatScene::Build(game, managers.Get<PlayerStatManager>()));
  managers.Get<ObjectPool>().objectsToPool.push_back(
      {XPParticle::Template(), XPParticle::kPoolSize});
  EconomyScene::Build(managers.Get<EX_IncrementalManager>());
  game.evolveText = EvolveText::MakeTemplate();
  managers.Get<ObjectPool>().objectsToPool.push_back({game.evolveText, EvolveText::kPoolSize});
}

// The runner at the start of the track with the gorgon on her, on the game manager and the
// shop.
PlayerController& BuildPlayer(engine::Scene& scene, EX_GameManager& game,
                              EX_IncrementalManager& shop) {
  PlayerController& runner = PlayerScene::Build(scene);
  const MedusaMaterials look = MedusaMaterials::Make();
  MedusaController& medusa = MedusaModel::Build(scene, runner.transform(), look);
  // Sizes the object pool for her volley before the level's first frame of play.
  medusa.gameObject().AddComponent<VolleyPoolSizer>();
  game.dressWearer = medusa;
  game.player = runner;
  game.hairMaterials = look.hair;
  shop.player = runner.transform();
  return runner;
}

// Over every other screen, so built last.
void BuildWindowScreens(engine::Scene& scene, const GameSceneOptions& options) {
  if (!options.window) return;
  AssetErrorBanner::Build(scene, engine::AssetReloader::EnsureIn(scene));
  // The bot plays on: its runs may have no window manager to give the focus back.
  if (options.playerAtControls) FocusPause::Build(scene);
}

}  // namespace

void BuildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  // A build means a run is going on: managers shut down by an earlier run's quit (an earlier
  // application in this process) are reachable again.
  SingletonRegistry::BeginRun();
  PlacedKinds::RegisterAll();
  // Every manager first, so nothing built below can find one missing and make its own.
  const GameManagers managers = GameManagers::Create(scene);
  SetUpManagers(managers);
  SceneLook::Build(scene);
  PlayerController& player =
      BuildPlayer(scene, managers.Get<EX_GameManager>(), managers.Get<EX_IncrementalManager>());
  CameraRig::Build(scene, managers.Get<EX_CameraManager>(), player.transform());
  StageIndicatorLook::Apply(managers.Get<StageUIManager>());
  GameScreens::Build(scene, managers.Get<EX_UIManager>(), managers.Get<EX_CurrencyManager>(),
                     managers.Get<EX_IncrementalManager>());
  // One threshold between each two dress pictures the screens drew.
  EX_GameManager& game = managers.Get<EX_GameManager>();
  game.dressEvolveXps =
      GameData::LoadOrBuiltIn<DressTuning>().ThresholdsFor(game.dressEvolveSprites.size());
  // Over the game's screens.
  CheatScene::Build(scene, managers.Get<CheatManager>(), player);
  Facebook_Manager::AddTo(scene);
  BuildWindowScreens(scene, options);
}

}  // namespace game
