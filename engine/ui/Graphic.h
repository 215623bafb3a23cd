#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;
class Texture;
class UiSystem;

// Something the UI draws in its RectTransform's rectangle: an image or a text. Under a screen
// canvas it draws on that canvas; anywhere else it draws in the world, in its local units,
// readable from the side its forward points away from (as a camera looking along the same
// forward sees it). Drawn while enabled and active in the hierarchy. Adds a RectTransform if
// its object has none; joins UiSystem::current() when attached.
class Graphic : public Behaviour {
 public:
  ~Graphic() override;

  // Straight (not premultiplied) colour; alpha 0 hides the graphic but it still takes the
  // pointer when it is a raycast target.
  const glm::vec4& colour() const { return m_colour; }
  void SetColour(const glm::vec4& colour) { m_colour = colour; }
  // The colour's alpha alone (fades).
  float alpha() const { return m_colour.a; }
  void SetAlpha(float alpha) { m_colour.a = alpha; }
  // Whether a pointer on this graphic reaches the buttons and sliders above it in the
  // hierarchy, and stops there instead of reaching what lies beneath (default true).
  bool raycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool target) { m_raycastTarget = target; }
  // Its object's rectangle (nullptr only if that was destroyed on its own).
  RectTransform* rectTransform() const;

 protected:
  Graphic() = default;
  void OnAttached() override;
  // Asks for BuildMesh before the graphic is drawn next.
  void SetMeshDirty() { m_meshDirty = true; }
  // Room in the mesh for quads, made ahead so that building it in play allocates nothing.
  void ReserveMesh(std::size_t quads) { m_mesh.Reserve(quads); }
  // The system this graphic is drawn by, or nullptr.
  UiSystem* system() const { return m_system; }
  // Whether the last layout drew it in the world rather than on a screen canvas.
  bool drawnInWorld() const { return m_drawnInWorld; }

  // Fills the empty mesh for the rectangle (local units, pivot at the origin); pixelsPerUnit is
  // how many screen pixels one local unit is expected to cover.
  virtual void BuildMesh(UiMesh& mesh, const UiRect& rect, float pixelsPerUnit) = 0;
  // True when the last mesh is stale for a reason the graphic tracks itself.
  virtual bool MeshOutdated() const { return false; }
  // Null: plain colour.
  virtual const Texture* texture() const = 0;
  // The texture's red channel is coverage (glyph atlases).
  virtual bool alphaOnlyTexture() const { return false; }
  // Colour of the mesh's effect vertices (outline, shadow), before the graphic's alpha.
  virtual glm::vec4 meshEffectColour() const { return glm::vec4(0.0f); }

 private:
  friend class Selectable;
  friend class UiSystem;
  static constexpr std::size_t kNoSlot = std::numeric_limits<std::size_t>::max();

  bool drawable() const;
  // Rebuilds the mesh when it is dirty, outdated, or the rectangle or pixel density changed.
  void Refresh(const UiRect& rect, float pixelsPerUnit);
  // Colour with the press tint of a button or slider.
  glm::vec4 paintColour() const { return m_colour * m_tint; }

  glm::vec4 m_colour{1.0f};
  glm::vec4 m_tint{1.0f};
  UiMesh m_mesh;
  UiRect m_meshRect;
  float m_meshPixelsPerUnit = 0.0f;
  Ref<RectTransform> m_rect;
  UiSystem* m_system = nullptr;
  std::size_t m_slot = kNoSlot;
  std::uint32_t m_visitedFrame = 0;
  bool m_raycastTarget = true;
  bool m_meshDirty = true;
  bool m_drawnInWorld = false;
};

}  // namespace engine
