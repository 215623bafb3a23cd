#pragma once

#include <memory>

namespace engine {
class GameObject;
class Prefab;
class Scene;
class Transform;
}  // namespace engine

namespace game {

// The finish road's looks beside its segments: the road's end, a chequered strip under an
// arch with the trigger tagged "End", and the high-score flag, a pole whose banner reads
// "BEST" over the road.
class LevelEndModel {
 public:
  // Height of the flag's pole above its pivot; the banner sits at its top. With the pivot at
  // the flag's shown height (3.5 below the road) the pole stands 4 units above the road.
  static constexpr float kPoleHeight = 7.5f;

  // The road's end across width world units. Load time: it allocates.
  static std::shared_ptr<const engine::Prefab> End(float width);
  // The flag under parent, hidden. Scene build time: it allocates.
  static engine::GameObject& BuildFlag(engine::Scene& scene, engine::Transform& parent);
};

}  // namespace game
