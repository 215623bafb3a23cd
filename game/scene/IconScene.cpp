#include "game/scene/IconScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/TextLabel.h"
#include "game/character/model/MedusaMaterials.h"
#include "game/character/model/MedusaModel.h"
#include "game/core/SceneContract.h"

namespace game {

namespace {

// Between her face and her strands' tips, above the head bone, so that both fill the picture.
constexpr glm::vec3 kFramedPoint{0.0f, 2.04f, 0.0f};
// The camera stands before her, a little to her right, looking slightly up at her; a narrow
// view keeps her features undistorted.
constexpr glm::vec3 kCameraOffset{0.55f, -0.12f, -3.4f};
constexpr float kFieldOfView = 30.0f;

// A violet dusk behind the jade skin and green strands, which reads at any size, lit from the
// front and above.
void BuildLook(engine::Scene& scene) {
  engine::RenderSettings look;
  look.fog = false;
  look.ambientColour = {0.5f, 0.46f, 0.56f, 1.0f};
  look.skyTopColour = {0.18f, 0.12f, 0.42f, 1.0f};
  look.skyHorizonColour = {0.62f, 0.36f, 0.72f, 1.0f};
  engine::RenderSettings::current() = look;
  engine::GameObject& sun = scene.CreateGameObject("Sun");
  sun.transform().SetEulerAngles({35.0f, 20.0f, 0.0f});
  auto& light = sun.AddComponent<engine::Light>();
  light.colour = {1.0f, 0.95f, 0.88f, 1.0f};
  light.intensity = 1.1f;
}

void BuildCamera(engine::Scene& scene) {
  engine::GameObject& camera = scene.CreateGameObject("Main Camera");
  camera.SetTag(std::string(Tags::kMainCamera));
  camera.transform().SetPosition(kFramedPoint + kCameraOffset);
  camera.transform().LookAt(kFramedPoint);
  camera.AddComponent<engine::Camera>().fieldOfView = kFieldOfView;
}

}  // namespace

void IconScene::Build(engine::Scene& scene) {
  BuildLook(scene);
  BuildCamera(scene);
  engine::GameObject& stage = scene.CreateGameObject("Stage");
  MedusaModel::Build(scene, stage.transform(), MedusaMaterials::Make());
  // The strands' damage numbers belong to play, not to her portrait.
  for (engine::TextLabel* label : stage.GetComponentsInChildren<engine::TextLabel>(true)) {
    label->gameObject().SetActive(false);
  }
}

}  // namespace game
