#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/character/model/MedusaMaterials.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class MedusaSkeleton;

// The gorgon's dresses, one per dress level, each its own object following her bones: a long
// cream chiton with a gold belt, a short sky-blue tunic, a long royal purple gown trimmed in
// gold, and bronze armour with a red skirt and cape. The long ones (levels 0 and 2) cover her
// legs. Below the waist each skirt swings with her thighs, left half with the left, right half
// with the right, so her legs stay inside it and her feet under a long hem as she runs.
class MedusaDresses {
 public:
  // A dress's colours: its main cloth, its trim, and its belts and leather.
  struct Colours {
    glm::vec3 cloth;
    glm::vec3 trim;
    glm::vec3 leather;
  };
  // Per dress level, lowest first, as the dresses and their pictures wear them.
  static constexpr std::array<Colours, MedusaMaterials::kDressLevels> kColours{{
      {{0.96f, 0.93f, 0.84f}, {1.0f, 0.78f, 0.26f}, {0.45f, 0.28f, 0.15f}},
      {{0.28f, 0.55f, 0.98f}, {0.97f, 0.97f, 1.0f}, {0.45f, 0.28f, 0.15f}},
      {{0.5f, 0.16f, 0.66f}, {1.0f, 0.8f, 0.28f}, {0.45f, 0.28f, 0.15f}},
      {{0.85f, 0.58f, 0.26f}, {0.86f, 0.14f, 0.16f}, {0.32f, 0.2f, 0.12f}},
  }};

  // The dresses below root, in level order, all inactive.
  static std::vector<engine::Ref<engine::GameObject>> Build(engine::Scene& scene,
                                                            engine::Transform& root,
                                                            const MedusaSkeleton& skeleton);
};

}  // namespace game
