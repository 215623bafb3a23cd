#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class MedusaController;
class MedusaMaterials;

// Builds the gorgon from procedural meshes: her skeleton and animator, her body, the hair over
// her scalp with five snake strands, her dresses, and the controller that ties them together,
// with the evolve clip's events bound to it. She stands dressed at level 0, facing the camera.
class MedusaModel {
 public:
  // The gorgon "Medusa" under parent, at its origin.
  static MedusaController& Build(engine::Scene& scene, engine::Transform& parent,
                                 const MedusaMaterials& look);
};

}  // namespace game
