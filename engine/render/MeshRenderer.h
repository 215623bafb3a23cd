#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

// Draws a mesh at its object's transform: sub-mesh i with material slot i (sub-meshes without
// a slot are not drawn). Drawn while enabled and active in the hierarchy.
class MeshRenderer : public Behaviour {
 public:
  MeshRenderer() = default;
  ~MeshRenderer() override;

  // A new child of parent at a local position, drawing mesh in the shared material: a part of
  // a model made in code.
  static MeshRenderer& AddPart(GameObject& parent, std::string name, std::shared_ptr<Mesh> mesh,
                               const glm::vec3& localPosition, std::shared_ptr<Material> material);

  const std::shared_ptr<Mesh>& mesh() const { return m_mesh; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

  // The material slots as they are, shared with whoever else holds them.
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // Slot 0, or null when there are no slots.
  std::shared_ptr<Material> sharedMaterial() const;
  // Puts the material into slot 0 (making the slot when there is none).
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // Puts the material into that slot, making empty slots up to it when there are fewer.
  void SetSharedMaterial(std::size_t slot, std::shared_ptr<Material> material);
  // This renderer's own copy of slot 0, made from the shared material on the first call after
  // the slot was set (a default material when there is none): changing it changes only this
  // renderer. Later calls return the same copy.
  const std::shared_ptr<Material>& material();
  // Own copies of every slot, made as material() makes slot 0's.
  const std::vector<std::shared_ptr<Material>>& materials();

  // Whether a soft round shadow lies on the ground under the object (default off).
  bool castsBlobShadow() const { return m_castsBlobShadow; }
  void SetCastsBlobShadow(bool casts) { m_castsBlobShadow = casts; }

  // The mesh to draw this frame, brought up to date first (skinned renderers morph here);
  // nullptr when there is none. Called by the frame collector.
  virtual const Mesh* PrepareMeshForDrawing() { return m_mesh.get(); }

 protected:
  void OnAttached() override;

 private:
  friend class RenderRegistry<MeshRenderer>;

  void MakeOwnCopy(std::size_t slot);

  std::shared_ptr<Mesh> m_mesh;
  std::vector<std::shared_ptr<Material>> m_materials;
  // The copies this renderer made, slot by slot: a slot is its own while it still holds one.
  std::vector<std::weak_ptr<Material>> m_ownCopies;
  std::size_t m_registrySlot = RenderRegistry<MeshRenderer>::kNoSlot;
  bool m_castsBlobShadow = false;
};

}  // namespace engine
