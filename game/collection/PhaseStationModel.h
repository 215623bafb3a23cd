#pragma once

#include <memory>

#include "game/collection/CollectableHairController.h"
#include "game/collection/HairMachineModel.h"

namespace engine {
class Material;
class Mesh;
class Scene;
}  // namespace engine

namespace game {

class PhaseController;

// The phase station's procedural look, laid out along +z from its origin on the road: a
// glowing stop line across the road where the trigger volume lies, a striped conveyor belt
// beside the road just outside the kerb that ends at the trigger point, and ahead of the stop
// line a gantry over the road carrying the catalogue rack, whose shelves face the camera with
// a damage label above each.
class PhaseStationModel {
 public:
  // Rack rows hold at most this many places, spaced this far apart.
  static constexpr int kPlacesPerRow = 6;
  static constexpr float kPlaceSpacing = 1.3f;
  // World units: the gantry's distance ahead of the stop line, and the belt's top above the
  // road, where a collected lock lands from its machine.
  static constexpr float kGantryZ = 6.0f;
  static constexpr float kBeltTop =
      HairMachineModel::kPieceHeight - CollectableHairController::kBeltDrop;
  // The belt's centre line: this far from the road's middle, outside a 10-unit road's kerb.
  static constexpr float kBeltX = 6.4f;

  // How a station is laid out.
  struct Layout {
    int places = 5;
    // From the trigger point back along the road.
    float conveyorLength = 60.0f;
    // +1: the belt on the runner's right (+x); -1: on her left.
    float side = 1.0f;
    float conveyorSpeed = 1.5f;
  };

  // The meshes and materials every station shares; a belt's mesh is its own length's.
  struct Look {
    std::shared_ptr<engine::Mesh> stopLine;
    std::shared_ptr<engine::Mesh> leg;
    std::shared_ptr<engine::Mesh> beam;
    std::shared_ptr<engine::Mesh> shelf;
    std::shared_ptr<engine::Mesh> shelfLip;
    std::shared_ptr<engine::Material> frameMaterial;
    std::shared_ptr<engine::Material> trimMaterial;
    std::shared_ptr<engine::Material> boardMaterial;
    std::shared_ptr<engine::Material> stopLineMaterial;
    std::shared_ptr<engine::Material> beltFrameMaterial;
    // Striped: the shared material each belt takes its own copy of.
    std::shared_ptr<engine::Material> beltMaterial;
  };

  // Load time: it allocates.
  static Look MakeLook();
  // A station on the origin of a new root object named "PhaseStation", with its trigger
  // volume, belt, trigger point and empty places. Load or scene build time: it allocates.
  static PhaseController& Build(engine::Scene& scene, const Look& look, const Layout& layout);
};

}  // namespace game
