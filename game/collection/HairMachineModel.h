#pragma once

#include <memory>

#include "engine/core/Prefab.h"

namespace engine {
class Material;
class Mesh;
class Scene;
}  // namespace engine

namespace game {

class CollectableHair;

// The hair machine's procedural look: a small press standing on the road, its ram (blend
// shape 0) coming down on a coiled snake-hair lock that stands on the bed, with the value label
// over the press, turned to the camera. Also the look of a collected lock waiting in a
// station's catalogue.
class HairMachineModel {
 public:
  // World units above the road: where the lock stands (its origin, at the foot of its coil),
  // and the label.
  static constexpr float kPieceHeight = 1.35f;
  static constexpr float kLabelHeight = 4.6f;

  // The meshes, materials and catalogue template every machine shares.
  struct Look {
    std::shared_ptr<engine::Mesh> plinth;
    std::shared_ptr<engine::Mesh> bed;
    std::shared_ptr<engine::Mesh> column;
    std::shared_ptr<engine::Mesh> head;
    std::shared_ptr<engine::Mesh> ram;
    std::shared_ptr<engine::Mesh> lock;
    std::shared_ptr<engine::Material> frameMaterial;
    std::shared_ptr<engine::Material> accentMaterial;
    std::shared_ptr<engine::Material> ramMaterial;
    // The lock's material while the game manager has no hair materials.
    std::shared_ptr<engine::Material> lockMaterial;
    // A waiting lock with its CatalogHair.
    std::shared_ptr<const engine::Prefab> catalogueLock;
  };

  // Load time: it allocates.
  static Look MakeLook();
  // A machine standing on the origin of a new root object named "HairMachine", holding a lock
  // of the first hair material, with the volume bullets hit and, below it, the volume the
  // runner touches. Returns its behaviour with the lock, press and label set. Load or scene
  // build time: it allocates.
  static CollectableHair& Build(engine::Scene& scene, const Look& look);
  // The ram: a box hanging under the press head whose blend shape 0 lowers it by travel.
  static std::shared_ptr<engine::Mesh> RamMesh(float travel);
};

}  // namespace game
