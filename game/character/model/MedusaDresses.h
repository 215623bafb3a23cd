#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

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
  // The dresses below root, in level order, all inactive.
  static std::vector<engine::Ref<engine::GameObject>> Build(engine::Scene& scene,
                                                            engine::Transform& root,
                                                            const MedusaSkeleton& skeleton);
};

}  // namespace game
