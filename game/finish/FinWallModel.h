#pragma once

#include <memory>

#include "game/collection/HairColorTubeModel.h"

namespace engine {
class Material;
class Mesh;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class FinWall;

// The finish walls' procedural look: a bright banded wall across the road with its health in
// big money text on the face, a stack of bills and coins spinning on top, a hair-colour tube set
// into the face at the right, and steel armour plates (hidden) along its edges. The wall stands
// on the road at its origin, facing the runner along -z, with a trigger volume over its whole
// face.
class FinWallModel {
 public:
  // World units: the wall's height and thickness; its width is the road's.
  static constexpr float kHeight = 2.8f;
  static constexpr float kDepth = 0.8f;

  // The meshes and materials that every wall of a road shares.
  struct Look {
    float width = 0.0f;
    std::shared_ptr<engine::Mesh> body;
    std::shared_ptr<engine::Mesh> trim;
    std::shared_ptr<engine::Mesh> band;
    std::shared_ptr<engine::Mesh> sidePlate;
    std::shared_ptr<engine::Mesh> rivet;
    std::shared_ptr<engine::Mesh> bill;
    std::shared_ptr<engine::Mesh> coins;
    std::shared_ptr<engine::Material> wallMaterial;
    std::shared_ptr<engine::Material> trimMaterial;
    std::shared_ptr<engine::Material> steelMaterial;
    std::shared_ptr<engine::Material> rivetMaterial;
    std::shared_ptr<engine::Material> billMaterial;
    std::shared_ptr<engine::Material> coinMaterial;
    HairColorTubeModel::Look tube;
  };

  // For walls width world units across (above 0). Load time: it allocates.
  static Look MakeLook(float width);
  // A wall under parent at its origin, its armour hidden and its health 0 until the road
  // builder sets it; returns its behaviour with every part set. Load or scene build time: it
  // allocates.
  static FinWall& Build(engine::Scene& scene, engine::Transform& parent, const Look& look);
};

}  // namespace game
