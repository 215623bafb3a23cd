#include "game/runner/PlayerScene.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/SceneContract.h"
#include "game/runner/PlayerController.h"
#include "game/runner/RunnerTuning.h"

namespace game {

namespace {

// The runner's volume: her body up to the shoulders, so bullets leaving the snakes above her
// head do not start inside it.
constexpr glm::vec3 kVolumeSize{1.0f, 1.6f, 1.0f};

void ApplyTuning(PlayerController& runner) {
  const RunnerTuning tuning = GameData::LoadOrBuiltIn<RunnerTuning>();
  runner.runSpeed = tuning.runSpeed;
  runner.runSpeedSideways = tuning.runSpeedSideways;
  runner.clampValue = tuning.clampValue;
}

}  // namespace

PlayerController& PlayerScene::Build(engine::Scene& scene) {
  engine::GameObject& player = scene.CreateGameObject("Player");
  player.SetTag(std::string(Tags::kPlayer));
  player.transform().SetPosition({0.0f, 0.0f, kStartZ});
  player.AddComponent<engine::Rigidbody>();
  auto& volume = player.AddComponent<engine::BoxCollider>();
  volume.SetIsTrigger(true);
  volume.SetCenter({0.0f, kVolumeSize.y / 2.0f, 0.0f});
  volume.SetSize(kVolumeSize);
  auto& runner = player.AddComponent<PlayerController>();
  ApplyTuning(runner);
  return runner;
}

}  // namespace game
