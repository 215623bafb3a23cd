#pragma once

#include <string_view>

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class Obstacles;

// The obstacles' procedural models, each readable at a glance from the chase camera: a low
// wall of red blocks under a hazard-striped cap, a cluster of steel spikes on a red plate and
// a toothed saw blade spinning in its striped stand. Each stands on the road at its origin,
// facing along z, with a trigger volume tagged "Obstacle" that counts touches.
class ObstacleModels {
 public:
  enum class Model { Wall, Spike, Saw };

  // World units across the road a wall takes unless told otherwise: half the usual road.
  static constexpr float kDefaultWallWidth = 5.0f;

  // Builds the model under parent (the scene root when null) and returns its touch counting;
  // wallWidth (above 0) is the wall's length across the road and is not used by the others.
  // Load or scene build time: it allocates.
  static Obstacles& Build(engine::Scene& scene, engine::Transform* parent, Model model,
                          float wallWidth);
  // The model's object name: "Wall", "Spike" or "Saw".
  static std::string_view Name(Model model);
};

}  // namespace game
