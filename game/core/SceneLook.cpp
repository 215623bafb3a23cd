/*
 * Replaces the global render settings, paints a default sky, then adds the "Sun" object with its
 * light to the given scene.
 */
#include "game/core/SceneLook.h"

#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/core/TrackColours.h"
#include "game/core/TrackLook.h"

namespace game {

namespace {

// The level's track paints its own sky over this when it loads.
void BuildSky() {
  // Starts from a fresh object, so fields not set here return to their defaults too.
  engine::RenderSettings look;
  look.fogStartDistance = 40.0f;
  look.fogEndDistance = 140.0f;
  look.ambientColour = {0.46f, 0.44f, 0.58f, 1.0f};
  engine::RenderSettings::current() = look;
  // Comes after the assignment, which replaces the whole settings object.
  TrackLook::PaintSky(TrackColours{});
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
