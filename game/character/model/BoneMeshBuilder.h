#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/animation/HumanBodyBones.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/character/model/MedusaSkeleton.h"
#include "game/character/model/MeshAssembler.h"

namespace engine {
class GameObject;
}

namespace game {

class RigidSkinRenderer;

// Builds a mesh of the gorgon part by part, each part following one bone of her skeleton and
// placed from that bone's rest place, then puts it on an object as a rigidly skinned renderer.
// Build time only.
class BoneMeshBuilder {
 public:
  BoneMeshBuilder(const MedusaSkeleton& skeleton, int slotCount);

  // Adds the primitive into the slot, placed by fromBone relative to the bone's rest place.
  void Add(const engine::Mesh& primitive, engine::HumanBodyBones bone, const glm::mat4& fromBone,
           int slot);
  // The same for the left and the right side: fromBone as given on the right (+x), mirrored
  // across x on the left.
  void AddPair(const engine::Mesh& primitive, engine::HumanBodyBones left,
               engine::HumanBodyBones right, const glm::mat4& fromBone, int slot);
  // Adds a part that hangs from the hips over both legs, placed by fromHips: what lies more than
  // splitBelowHips below the hips follows the thigh on its side, the rest the hips, so a skirt
  // strides with the legs and keeps the feet under its hem.
  void AddOverLegs(const engine::Mesh& primitive, const glm::mat4& fromHips, float splitBelowHips,
                   int slot);

  // A renderer on object (which must sit at the skeleton root's origin, unturned) drawing the
  // parts with the materials, one per slot.
  RigidSkinRenderer& Finish(engine::GameObject& object, std::string meshName,
                            std::vector<std::shared_ptr<engine::Material>> materials) const;

 private:
  const MedusaSkeleton& m_skeleton;
  MeshAssembler m_assembler;
};

}  // namespace game
