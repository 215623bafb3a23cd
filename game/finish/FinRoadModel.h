#pragma once

#include <memory>

namespace engine {
class Prefab;
}

namespace game {

// The finish road's segment template, of which the road builder (LevelEnd) lays copies one after
// another. Child 0 is the road surface: a unit footprint centred on the segment's origin, which
// the builder scales to (kRoadWidth, 1, length) and whose material (each copy's own) it tiles;
// a solid volume under it carries the runner, and kerbs along its sides stretch with it. Child 1
// holds the segment's walls: one FinWall across the road at local z 0.
class FinRoadModel {
 public:
  // World units across the road.
  static constexpr float kRoadWidth = 9.0f;
  // The surface's texture tiling as the template has it: one set of bands over a segment.
  static constexpr float kSurfaceTilingV = -1.0f;

  // The template; its copies share meshes and materials except the surface's material. Load
  // time: it allocates.
  static std::shared_ptr<const engine::Prefab> Segment();
};

}  // namespace game
