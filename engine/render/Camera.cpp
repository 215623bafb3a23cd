/*
 * Converts between world, eye, clip and screen space for a camera and finds the main one. Cameras
 * join a registry when attached and leave it on destruction, and main searches that registry. Both
 * screen conversions rest on pixelRect, so they follow the rect and the current Screen size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// At 60 degrees this is tan(30°), about 0.577, so a view ten units away is about 5.77 units high
// each side of its middle.
float HalfHeightAtUnitDistance(float fieldOfView) {
  return std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

// The pixel edge nearest to a fraction of a drawable side of size pixels, kept on the drawable.
int PixelEdge(float fraction, int size) {
  return std::clamp(static_cast<int>(std::lround(fraction * static_cast<float>(size))), 0, size);
}

}  // namespace

void Camera::OnAttached() {
  RenderRegistry<Camera>::Add(*this);
}

Camera::~Camera() {
  RenderRegistry<Camera>::Remove(*this);
}

Camera* Camera::main() {
  const Scene* scene = SceneManager::activeScene();
  const auto usable = [scene](const Camera& camera) {
    return camera.isActiveAndEnabled() &&
           (scene == nullptr || &camera.gameObject().scene() == scene);
  };
  if (Camera* tagged = RenderRegistry<Camera>::Earliest([&usable](const Camera& camera) {
        return usable(camera) && camera.gameObject().CompareTag("MainCamera");
      })) {
    return tagged;
  }
  return RenderRegistry<Camera>::Earliest(usable);
}

glm::ivec4 Camera::pixelRect() const {
  const int width = Screen::width(), height = Screen::height();
  // Held one pixel short of the far side, so that a rect starting at the edge still has a pixel to
  // cover.
  const int left = std::min(PixelEdge(rect.x, width), width - 1);
  const int bottom = std::min(PixelEdge(rect.y, height), height - 1);
  // Edges are rounded, not the width, so neighbouring rects meet: on 101 pixels, a half ending at
  // 0.5 and a half starting there share edge 51.
  const int right = std::max(PixelEdge(rect.x + rect.z, width), left + 1);
  const int top = std::max(PixelEdge(rect.y + rect.w, height), bottom + 1);
  return {left, bottom, right - left, top - bottom};
}

float Camera::aspect() const {
  const glm::ivec4 pixels = pixelRect();
  return static_cast<float>(pixels.z) / static_cast<float>(pixels.w);
}

glm::mat4 Camera::ViewMatrix() const {
  // The world is left-handed (z forward) and OpenGL's eye space right-handed (looking down
  // -z): mirroring z after the inverse pose turns one into the other.
  const glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform().position()) *
                         glm::mat4_cast(transform().rotation());
  // A point 5 units ahead has z = 5 after the inverse pose and -5 after the mirroring.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  if (orthographic) {
    const float halfWidth = orthographicSize * aspect;
    return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                      farClipPlane);
  }
  return glm::perspective(fieldOfView * Mathf::Deg2Rad, aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec4 eye = ViewMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = ProjectionMatrix(aspect()) * eye;
  // In perspective clip.w is the distance; at 0 the point has no screen position.
  const float divisor = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
  const glm::vec2 ndc = glm::vec2(clip) / divisor;
  // Taken from eye space because clip.w is 1 in the orthographic case and holds no distance.
  const float distance = -eye.z;  // eye space looks down -z
  const glm::vec4 pixels(pixelRect());
  return {pixels.x + (ndc.x * 0.5f + 0.5f) * pixels.z, pixels.y + (ndc.y * 0.5f + 0.5f) * pixels.w,
          distance};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const glm::vec4 pixels(pixelRect());
  // The reverse of the pixel step in WorldToScreenPoint: in a view 200 pixels wide starting at 0,
  // x = 150 gives 0.5.
  const glm::vec2 ndc((screen.x - pixels.x) / pixels.z * 2.0f - 1.0f,
                      (screen.y - pixels.y) / pixels.w * 2.0f - 1.0f);
  const float halfHeight =
      orthographic ? orthographicSize : HalfHeightAtUnitDistance(fieldOfView) * screen.z;
  // In the camera's own left-handed space, where forward is +z, so the mirroring of ViewMatrix is
  // not needed here.
  const glm::vec3 local(ndc.x * halfHeight * aspect(), ndc.y * halfHeight, screen.z);
  return transform().position() + transform().rotation() * local;
}

}  // namespace engine
