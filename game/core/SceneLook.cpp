#include "game/core/SceneLook.h"

#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace game {

namespace {

void BuildSky() {
  engine::RenderSettings look;
  look.skyTopColour = {0.36f, 0.52f, 0.98f, 1.0f};
  look.skyHorizonColour = {0.78f, 0.87f, 1.0f, 1.0f};
  look.fogColour = look.skyHorizonColour;
  look.fogStartDistance = 40.0f;
  look.fogEndDistance = 140.0f;
  look.ambientColour = {0.46f, 0.44f, 0.58f, 1.0f};
  engine::RenderSettings::current() = look;
}

}  // namespace

void SceneLook::Build(engine::Scene& scene) {
  BuildSky();
  engine::GameObject& sun = scene.CreateGameObject("Sun");
  sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  auto& light = sun.AddComponent<engine::Light>();
  light.colour = {1.0f, 0.96f, 0.9f, 1.0f};
  light.intensity = 1.0f;
}

}  // namespace game
