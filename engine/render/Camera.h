#pragma once

#include <cstddef>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

// A perspective or orthographic view from its object's transform, looking along its forward
// (+z) with its up as up, drawn into its rect of the drawable. Screen points are pixels of the
// whole drawable (Screen), origin at the bottom left, y up, and z the distance in world units in
// front of the camera along its forward.
class Camera final : public Behaviour {
 public:
  Camera() = default;
  ~Camera() override;

  // Vertical field of view in degrees; perspective only.
  float fieldOfView = 60.0f;
  // Parallel projection: sizes on screen do not shrink with distance (maps, plans).
  bool orthographic = false;
  // Half the view's height in world units; orthographic only.
  float orthographicSize = 5.0f;
  // Distances in world units of the nearest and farthest things drawn.
  float nearClipPlane = 0.3f;
  float farClipPlane = 500.0f;
  // The part of the drawable it draws into, in fractions of the drawable's width and height:
  // x and y of the bottom left corner, then width and height. The whole drawable by default.
  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};

  // The first created enabled camera tagged "MainCamera", else the first created enabled
  // camera, else nullptr. Cameras of the active scene only, when a scene is active.
  static Camera* main();

  // rect in pixels of the drawable (Screen), cut to the drawable: x, y of the bottom left
  // corner, width, height; at least one pixel wide and high.
  glm::ivec4 pixelRect() const;
  // Width / height of pixelRect: the aspect its projection is drawn with.
  float aspect() const;

  // World to OpenGL eye space (right-handed, looking down -z); the transform's scale is ignored.
  glm::mat4 ViewMatrix() const;
  // Eye space to OpenGL clip space for width / height aspect (depth -1..1).
  glm::mat4 ProjectionMatrix(float aspect) const;
  // Where a world point shows on the screen; z < 0 for points behind the camera.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // The world point at screen pixel (x, y) and z world units in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

 protected:
  void OnAttached() override;

 private:
  friend class RenderRegistry<Camera>;
  std::size_t m_registrySlot = RenderRegistry<Camera>::kNoSlot;
};

}  // namespace engine
