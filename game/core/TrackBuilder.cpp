/*
 * Creates the track object under the level root, fills in its description, adds the collider and
 * leaves the visible parts to TrackLook.
 */
#include "game/core/TrackBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/LevelTrack.h"
#include "game/core/TrackLook.h"

namespace game {

engine::GameObject& TrackBuilder::Build(engine::Scene& scene, engine::Transform& levelRoot,
                                        float length, float width, const TrackColours& colours) {
  engine::GameObject& track = scene.CreateGameObject("Track", &levelRoot);
  auto& description = track.AddComponent<LevelTrack>();
  LevelTrack::SetActive(description);
  description.length = length;
  // A starting value: ExtendCourseTo can only raise it.
  description.courseEnd = length;
  description.width = width;
  auto& ground = track.AddComponent<engine::BoxCollider>();
  // With a height of 1, a centre at y -0.5 puts the slab's top at y 0; a length of 100 gives
  // centre z 50, covering z 0 to 100.
  ground.SetCenter({0.0f, -0.5f, length / 2.0f});
  ground.SetSize({width, 1.0f, length});
  TrackLook::Dress(track, length, width, colours);
  return track;
}

}  // namespace game
