#pragma once

#include <string>

namespace engine {
class Scene;
}  // namespace engine

namespace game {

class GateBehaviour;

// The gates' procedural look: two posts and a bar framing a tinted glass panel across half the
// road, with a board of title and value above the runner's head that turns to the camera, and
// the hidden parts of the variants (the lock's board and bar, a limited gate's step strip, the
// stamina bar, the shot-pattern icons) that the gate shows as its settings ask. The gate stands
// on the road at its origin, facing along z, with a trigger volume over its whole panel.
class GateModel {
 public:
  // World units across the road: half the usual road, so two gates make a pair.
  static constexpr float kWidth = 4.5f;
  static constexpr float kHeight = 3.0f;

  // Builds the gate at the scene root, named name, and returns its behaviour with every part,
  // material and colour set and the settings left at their defaults. Load or scene build time:
  // it allocates.
  static GateBehaviour& Build(engine::Scene& scene, const std::string& name);
};

}  // namespace game
