#pragma once

#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Camera;
class Frustum;
class MeshRenderer;
class OverlayCollector;
class Scene;

// Builds each frame's RenderFrames from the live render components of a scene (kept in their
// registries, so no scene walk) and hands them to a backend, one a camera: the camera and its
// viewport, sun, settings, opaque meshes grouped for instancing, transparent meshes sorted back
// to front, blob shadows, particles, trails, and the overlay's world batches; the last one also
// carries the canvas. Whatever a camera cannot see is left out of its frame. Once the lists have
// grown, building a frame allocates nothing.
class Renderer {
 public:
  // Not owned; nullptr removes it. It must stay alive while registered.
  void SetOverlayCollector(const OverlayCollector* collector) { m_overlay = collector; }

  // Draws the scene as each of its enabled cameras sees it, in the order they were created (later
  // ones over earlier ones), each into its pixelRect of the drawable size of Screen; the first
  // clears the drawable, and without a camera only the sky and the canvas are drawn. Once a
  // frame, on the main thread, after LateUpdate and the effects' AdvanceAll, before the end of
  // the frame's destroys.
  void Render(const Scene& scene, RenderBackend& backend);
  // The last frame the last Render built: its last camera's, with the canvas.
  const RenderFrame& frame() const { return m_frame; }

 private:
  struct MeshEntry {
    MeshDraw draw;
    MeshInstance instance;
    float depth;  // along the camera's forward
  };

  void CollectCameras(const Scene& scene);
  void RenderView(const Scene& scene, const Camera* camera, bool first, bool last,
                  RenderBackend& backend);
  void CollectView(const Scene& scene, const Camera* camera);
  void CollectMeshes(const Scene& scene);
  void AddMesh(MeshRenderer& renderer, const Frustum& frustum);
  void AddBlobShadow(const glm::vec3& centre, const glm::vec3& extents);
  // Appends the entries' instances to the frame, and a draw for each run of entries that share
  // mesh, sub-mesh and texture.
  void AppendGrouped(const std::vector<MeshEntry>& entries, std::vector<MeshDraw>& draws);
  void CollectParticles(const Scene& scene, bool withCanvas);
  void ReserveMeshes();
  void ReserveParticles();
  void CollectTrails(const Scene& scene);
  void ReserveTrails();
  void CollectOverlay(bool withCanvas);

  RenderFrame m_frame;
  std::vector<const Camera*> m_cameras;
  std::vector<MeshEntry> m_opaque;
  std::vector<MeshEntry> m_transparent;
  const OverlayCollector* m_overlay = nullptr;
};

}  // namespace engine
