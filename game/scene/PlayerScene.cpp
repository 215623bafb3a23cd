#include "game/scene/PlayerScene.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/MedusaController.h"
#include "game/character/MedusaMaterials.h"
#include "game/character/MedusaModel.h"
#include "game/core/EX_GameManager.h"
#include "game/runner/PlayerController.h"
#include "game/runner/RunnerTuning.h"
#include "game/scene/RisingText.h"

namespace game {

namespace {

// Used when the game data file cannot be read (its loader has said why).
constexpr float kFallbackRunSpeed = 8.0f;
constexpr float kFallbackSideways = 1.0f;
constexpr float kFallbackClamp = 4.3f;
// The runner's volume: her body up to the shoulders, so bullets leaving the snakes above her
// head do not start inside it.
constexpr glm::vec3 kVolumeSize{1.0f, 1.6f, 1.0f};
// On the start screen she faces the camera behind her, turned a little to show her profile;
// play turns her down the track.
constexpr float kFacingCameraDegrees = 160.0f;

void ApplyTuning(PlayerController& runner) {
  const auto tuning = RunnerTuning::LoadFromGameData();
  runner.runSpeed = tuning != nullptr ? tuning->runSpeed : kFallbackRunSpeed;
  runner.runSpeedSideways = tuning != nullptr ? tuning->runSpeedSideways : kFallbackSideways;
  runner.clampValue = tuning != nullptr ? tuning->clampValue : kFallbackClamp;
}

}  // namespace

PlayerController& PlayerScene::Build(engine::Scene& scene) {
  engine::GameObject& player = scene.CreateGameObject("Player");
  player.SetTag("Player");
  player.transform().SetPosition({0.0f, 0.0f, kStartZ});
  player.AddComponent<engine::Rigidbody>();
  auto& volume = player.AddComponent<engine::BoxCollider>();
  volume.SetIsTrigger(true);
  volume.SetCenter({0.0f, kVolumeSize.y / 2.0f, 0.0f});
  volume.SetSize(kVolumeSize);
  auto& runner = player.AddComponent<PlayerController>();
  ApplyTuning(runner);

  const MedusaMaterials look = MedusaMaterials::Make();
  MedusaController& medusa = MedusaModel::Build(scene, player.transform(), look);
  medusa.transform().SetLocalEulerAngles({0.0f, kFacingCameraDegrees, 0.0f});

  if (EX_GameManager* manager = EX_GameManager::Instance()) {
    manager->player = runner;
    manager->hairMaterials = look.hair;
    manager->evolveText = RisingText::MakeTemplate();
  }
  return runner;
}

}  // namespace game
