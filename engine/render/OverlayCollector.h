#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

namespace engine {

struct QuadBatch;

// What the UI layer gives the Renderer each frame: world-space batches (texts and icons in the
// world) and the screen canvas. Registered with Renderer::SetOverlayCollector; not owned.
class OverlayCollector {
 public:
  virtual ~OverlayCollector() = default;
  // Appends batches drawn in the world after particles and trails, with depth test, without
  // depth writes, alpha-blended in the order given; vertices in the batch's local units,
  // placed by its model matrix.
  virtual void CollectWorld(std::vector<const QuadBatch*>& out) const = 0;
  // Appends canvas batches, drawn last in the order given; vertices in drawable pixels
  // (Screen::width() x Screen::height()), origin at the bottom left, y up, model identity.
  virtual void CollectCanvas(std::vector<const QuadBatch*>& out) const = 0;
  // Maps the world space of canvas objects' transforms to drawable pixels: where particle
  // systems flagged onCanvas are drawn (their positions and sizes go through it). Identity
  // when canvas transforms already hold drawable pixels.
  virtual glm::mat4 CanvasToScreen() const { return glm::mat4(1.0f); }
};

}  // namespace engine
