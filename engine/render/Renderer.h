#pragma once

#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Frustum;
class MeshRenderer;
class OverlayCollector;
class Scene;

// Builds each frame's RenderFrame from the live render components of a scene (kept in their
// registries, so no scene walk) and hands it to a backend: main camera, sun, settings, opaque
// meshes grouped for instancing, transparent meshes sorted back to front, blob shadows,
// particles, trails, and the overlay's world and canvas batches. Whatever the camera cannot see
// is left out. Once the lists have grown, building a frame allocates nothing.
class Renderer {
 public:
  // Not owned; nullptr removes it. It must stay alive while registered.
  void SetOverlayCollector(const OverlayCollector* collector) { m_overlay = collector; }

  // Builds the frame of the scene as its main camera (Camera::main(), when it belongs to this
  // scene) sees it at the drawable size of Screen, and draws it with the backend. Once a frame,
  // on the main thread, after LateUpdate and the effects' AdvanceAll, before the end of the
  // frame's destroys.
  void Render(const Scene& scene, RenderBackend& backend);
  // The frame built by the last Render.
  const RenderFrame& frame() const { return m_frame; }

 private:
  struct OpaqueEntry {
    MeshDraw draw;
    MeshInstance instance;
  };

  void CollectView(const Scene& scene);
  void CollectMeshes(const Scene& scene);
  void AddMesh(MeshRenderer& renderer, const Frustum& frustum);
  void AddBlobShadow(const glm::vec3& centre, const glm::vec3& extents);
  void GroupOpaque();
  void CollectParticles(const Scene& scene);
  void CollectTrails(const Scene& scene);
  void CollectOverlay();

  RenderFrame m_frame;
  std::vector<OpaqueEntry> m_opaque;
  std::vector<std::pair<float, MeshDraw>> m_transparent;
  const OverlayCollector* m_overlay = nullptr;
};

}  // namespace engine
