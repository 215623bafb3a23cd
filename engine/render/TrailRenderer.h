#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

struct QuadBatch;

// A ribbon behind a moving object: the object's world position is recorded once a frame (by
// TrailRenderer::AdvanceAll) into a ring buffer of fixed capacity, each point lives `time`
// seconds, and the ribbon is drawn as a strip facing the camera from the object (start) to the
// oldest point (end). When the buffer is full the oldest point gives way. A trail that is
// disabled or deactivated forgets its points, so a pooled bullet does not streak from where it
// was parked.
class TrailRenderer final : public Behaviour {
 public:
  // A recorded point; age in seconds.
  struct Point {
    glm::vec3 position;
    float age;
  };

  explicit TrailRenderer(int capacity = 48);
  ~TrailRenderer() override;

  // Seconds a point lives.
  float time = 0.3f;
  // World units across at the object and at the tail.
  float startWidth = 0.2f;
  float endWidth = 0.0f;
  glm::vec4 startColour{1.0f};
  glm::vec4 endColour{1.0f, 1.0f, 1.0f, 0.0f};
  // A new point is recorded only after the object moved this far from the last one.
  float minVertexDistance = 0.1f;

  // Forgets every point.
  void Clear();
  int capacity() const { return static_cast<int>(m_points.size()); }
  int pointCount() const { return static_cast<int>(m_count); }
  // Recorded point i, 0 the oldest.
  Point point(int index) const;

  // Ages the points by seconds of scaled time, drops the expired ones and records the object's
  // position; once a frame for every trail enabled and active in the hierarchy.
  void Advance(float seconds);
  // Advances every such trail; the application calls it once a frame after LateUpdate with
  // Time::deltaTime(), before rendering.
  static void AdvanceAll(float seconds);
  // Appends the strip facing a camera at cameraPosition: two vertices a point, from the
  // object's position now (when it has left the newest point) back to the oldest point.
  // Nothing for fewer than two points.
  void AppendStrip(const glm::vec3& cameraPosition, QuadBatch& out) const;

  void OnDisable() override { Clear(); }

 protected:
  void OnAttached() override;

 private:
  friend class RenderRegistry<TrailRenderer>;

  struct Recorded {
    glm::vec3 position;
    float birth;  // on the trail's own clock
  };

  const Recorded& Nth(std::size_t index) const;

  std::vector<Recorded> m_points;
  std::size_t m_oldest = 0;
  std::size_t m_count = 0;
  float m_clock = 0.0f;
  std::size_t m_registrySlot = RenderRegistry<TrailRenderer>::kNoSlot;
};

}  // namespace engine
