#pragma once

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class MedusaMaterials;
class MedusaSkeleton;
class RigidSkinRenderer;

// The gorgon's body: slender jade limbs, a face with glowing slit eyes and angry brows, gold
// jewellery, shoes, and the hair over her scalp from which the snakes grow.
class MedusaBody {
 public:
  // The body's material slots; the legs and shoes change with the dress level.
  enum Slot { kLegs = 0, kSkin, kEyes, kDark, kGold, kShoes, kSlotCount };
  // The hair over the scalp: its centre on the head bone and its radius.
  static constexpr glm::vec3 kHairCentre{0.0f, 0.2f, -0.04f};
  static constexpr float kHairRadius = 0.205f;

  // The body renderer on a new object "Body" at root's origin.
  static RigidSkinRenderer& Build(engine::Scene& scene, engine::Transform& root,
                                  const MedusaSkeleton& skeleton, const MedusaMaterials& look);
  // The hair over the scalp, "Hair" on the head bone, in the lowest hair level's material.
  static engine::GameObject& BuildHair(engine::Scene& scene, const MedusaSkeleton& skeleton,
                                       const MedusaMaterials& look);
};

}  // namespace game
