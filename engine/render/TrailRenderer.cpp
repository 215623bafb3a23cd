/*
 * Records where an object has been and turns the record into triangles facing the camera.
 * Attaching registers the trail, AdvanceAll walks the register to expire and record points, and
 * AppendStrip only reads them while adding to the caller's batch. Points store their birth on
 * m_clock, so ageing all of them is one addition.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/QuadBatch.h"

namespace engine {

// At least one slot, since ring positions are taken modulo the size.
TrailRenderer::TrailRenderer(int capacity)
    : m_points(static_cast<std::size_t>(std::max(capacity, 1))) {
}

void TrailRenderer::OnAttached() {
  RenderRegistry<TrailRenderer>::Add(*this);
}

TrailRenderer::~TrailRenderer() {
  RenderRegistry<TrailRenderer>::Remove(*this);
}

void TrailRenderer::Clear() {
  m_count = 0;
}

const TrailRenderer::Recorded& TrailRenderer::Nth(std::size_t index) const {
  // With 48 slots and m_oldest at 46, index 3 is slot 49 % 48 = 1.
  return m_points[(m_oldest + index) % m_points.size()];
}

TrailRenderer::Point TrailRenderer::point(int index) const {
  const Recorded& recorded = Nth(static_cast<std::size_t>(std::clamp(index, 0, pointCount() - 1)));
  return {recorded.position, m_clock - recorded.birth};
}

void TrailRenderer::Advance(float seconds) {
  // The clock never runs back, so births never fall from the oldest point to the newest and the
  // loop below can stop at the first one still alive.
  m_clock += std::max(seconds, 0.0f);
  while (m_count > 0 && m_clock - Nth(0).birth > time) {
    m_oldest = (m_oldest + 1) % m_points.size();
    --m_count;
  }
  const glm::vec3 position = transform().position();
  if (m_count > 0 && glm::distance(Nth(m_count - 1).position, position) < minVertexDistance) return;
  if (m_count == m_points.size()) {
    m_oldest = (m_oldest + 1) % m_points.size();
    --m_count;
  }
  m_points[(m_oldest + m_count) % m_points.size()] = {position, m_clock};
  ++m_count;
}

void TrailRenderer::AdvanceAll(float seconds) {
  for (TrailRenderer* trail : RenderRegistry<TrailRenderer>::items()) {
    if (trail->isActiveAndEnabled()) trail->Advance(seconds);
  }
}

void TrailRenderer::AppendStrip(const glm::vec3& cameraPosition, QuadBatch& out) const {
  if (m_count == 0) return;
  // The object now leads the strip unless it still stands on the newest point; then the
  // recorded points follow from the newest back.
  const glm::vec3 head = transform().position();
  const std::size_t lead = glm::distance(head, Nth(m_count - 1).position) > 1e-5f ? 1 : 0;
  const std::size_t stripCount = m_count + lead;
  if (stripCount < 2) return;
  // Counts back from the object. With 3 recorded points and the object leading, stripCount is 4: k
  // = 1 reads Nth(2), the newest, and k = 3 reads Nth(0).
  const auto recordedAt = [&](std::size_t k) -> const Recorded& { return Nth(stripCount - 1 - k); };
  const auto positionAt = [&](std::size_t k) { return k < lead ? head : recordedAt(k).position; };
  glm::vec3 side(0.0f);
  for (std::size_t k = 0; k < stripCount; ++k) {
    const glm::vec3 position = positionAt(k);
    // The direction runs between the two neighbours; at either end the point itself replaces the
    // missing one.
    const glm::vec3 along =
        positionAt(k == 0 ? 0 : k - 1) - positionAt(std::min(k + 1, stripCount - 1));
    const glm::vec3 across = glm::cross(along, cameraPosition - position);
    // Where the ribbon runs straight at the camera, keep the last good side.
    if (glm::dot(across, across) > 1e-12f) side = glm::normalize(across);
    const float age = k < lead ? 0.0f : m_clock - recordedAt(k).birth;
    const float life = time > 0.0f ? Mathf::Clamp01(age / time) : 1.0f;
    const float halfWidth = 0.5f * glm::mix(startWidth, endWidth, life);
    const glm::vec4 colour = glm::mix(startColour, endColour, life);
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.push_back({position - side * halfWidth, {life, 0.0f}, colour});
    out.vertices.push_back({position + side * halfWidth, {life, 1.0f}, colour});
    // Joins this pair of vertices to the previous pair with two triangles. Indices count from base
    // because the batch may already hold other vertices.
    if (k > 0)
      out.indices.insert(out.indices.end(),
                         {base - 2, base - 1, base + 1, base - 2, base + 1, base});
  }
}

}  // namespace engine
