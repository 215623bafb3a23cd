#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace game {

class HairBehaviour;
class MedusaMaterials;
class MedusaSkeleton;

// The gorgon's snake hair: five strands rising from her scalp in a fan, each a tapering body
// that curls back and up, then forward into a snake's head with glowing eyes and a forked
// tongue, and a damage label above it. Each strand is a HairBehaviour on a bending strand
// renderer.
class SnakeStrands {
 public:
  static constexpr int kStrandCount = 5;

  // The strands on the head bone, left to right, which is also their firing order.
  static std::vector<engine::Ref<HairBehaviour>> Build(engine::Scene& scene,
                                                       const MedusaSkeleton& skeleton,
                                                       const MedusaMaterials& look);
};

}  // namespace game
