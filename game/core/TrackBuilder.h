#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

struct TrackColours;

// Makes a level's "Track" object: the LevelTrack that tells the runner, the camera and the
// road's end where the road lies, a solid slab under the road so bodies rest on it, and its
// look: the road, the world around it and the sky, in the level's colours.
class TrackBuilder {
 public:
  // The track under levelRoot; length along +z from 0, width across x centred on 0, in world
  // units. Allocates: load time only.
  static engine::GameObject& Build(engine::Scene& scene, engine::Transform& levelRoot, float length,
                                   float width, const TrackColours& colours);
};

}  // namespace game
