/*
 * Manages the material slots of a renderer and replaces shared materials with private copies on
 * demand. The setters only store pointers; material() and materials() go through MakeOwnCopy,
 * which swaps the copy into the slot and remembers it weakly. Registration starts on attaching and
 * ends in the destructor.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

#include <utility>

namespace engine {

void MeshRenderer::OnAttached() {
  RenderRegistry<MeshRenderer>::Add(*this);
}

MeshRenderer& MeshRenderer::AddPart(GameObject& parent, std::string name,
                                    std::shared_ptr<Mesh> mesh, const glm::vec3& localPosition,
                                    std::shared_ptr<Material> material) {
  auto& renderer = parent.CreateChild(std::move(name), localPosition).AddComponent<MeshRenderer>();
  renderer.SetMesh(std::move(mesh));
  renderer.SetSharedMaterial(std::move(material));
  return renderer;
}

MeshRenderer::~MeshRenderer() {
  RenderRegistry<MeshRenderer>::Remove(*this);
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  m_materials = std::move(materials);
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
  return m_materials.empty() ? nullptr : m_materials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (m_materials.empty()) {
    m_materials.push_back(std::move(material));
  } else {
    m_materials.front() = std::move(material);
  }
}

void MeshRenderer::SetSharedMaterial(std::size_t slot, std::shared_ptr<Material> material) {
  // New slots are null: setting slot 2 on a one-slot list leaves slot 1 empty.
  if (slot >= m_materials.size()) m_materials.resize(slot + 1);
  m_materials[slot] = std::move(material);
}

// The slot must already exist in m_materials.
void MeshRenderer::MakeOwnCopy(std::size_t slot) {
  if (m_ownCopies.size() < m_materials.size()) m_ownCopies.resize(m_materials.size());
  std::shared_ptr<Material>& held = m_materials[slot];
  // A slot set to another material since the last copy fails this comparison and is copied afresh.
  // Null is tested first because an empty weak pointer also locks to null and would match.
  if (held != nullptr && m_ownCopies[slot].lock() == held) return;
  held = held != nullptr ? std::make_shared<Material>(*held) : std::make_shared<Material>();
  held->name += " (Instance)";
  m_ownCopies[slot] = held;
}

const std::shared_ptr<Material>& MeshRenderer::material() {
  // Adds a null slot, which MakeOwnCopy then fills with a default material.
  if (m_materials.empty()) m_materials.emplace_back();
  MakeOwnCopy(0);
  return m_materials.front();
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
  for (std::size_t slot = 0; slot < m_materials.size(); ++slot) MakeOwnCopy(slot);
  return m_materials;
}

}  // namespace engine
