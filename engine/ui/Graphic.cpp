/*
 * Joins a graphic to the current UiSystem, leaves it on destruction, and caches the mesh between
 * draws. Refresh returns early while the inputs of the last build still hold, and otherwise has
 * the derived class fill the mesh again.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Graphic::~Graphic() {
  if (m_system != nullptr) m_system->Unregister(*this);
}

void Graphic::OnAttached() {
  auto* rect = gameObject().GetComponent<RectTransform>();
  m_rect = rect != nullptr ? rect : &gameObject().AddComponent<RectTransform>();
  // A simple image's quad, so that its first draw in play allocates nothing.
  m_mesh.Reserve(1);
  if (UiSystem* system = UiSystem::current()) system->Register(*this);
}

RectTransform* Graphic::rectTransform() const {
  return m_rect.Get();
}

bool Graphic::drawable() const {
  return enabled() && gameObject().activeInHierarchy() && !destroyRequested() &&
         m_rect.Get() != nullptr;
}

void Graphic::Refresh(const UiRect& rect, float pixelsPerUnit) {
  if (!m_meshDirty && !MeshOutdated() && rect == m_meshRect &&
      pixelsPerUnit == m_meshPixelsPerUnit) {
    return;
  }
  // BuildMesh appends to what it is given, so the old quads have to go first.
  m_mesh.Clear();
  BuildMesh(m_mesh, rect, pixelsPerUnit);
  m_meshRect = rect;
  m_meshPixelsPerUnit = pixelsPerUnit;
  m_meshDirty = false;
}

}  // namespace engine
