/*
 * Turns the live render components of a scene into one RenderFrame per camera and hands it to the
 * backend before the next is built, because the views share m_frame and its storage. RenderView
 * fixes the order: the view comes first, since culling, mesh depth and trails read the camera
 * values it stores, and particles and overlay check its hasCamera. Meshes go through the sorted
 * lists m_opaque and m_transparent to become grouped draws, while shadows, sprites and trails are
 * appended to the frame directly. Canvas content joins the last view alone, so it is drawn once,
 * on top.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <tuple>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayCollector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

// Fog that never starts, for scenes without fog.
constexpr float kNoFogDistance = 1e9f;
// Shadows fade out over this height of an object above the ground.
constexpr float kShadowFadeHeight = 3.0f;
// A shadow is this much wider than the object's footprint, so its soft rim shows.
constexpr float kShadowSpread = 1.4f;
// Lifted off the ground against depth fighting with the track.
constexpr float kShadowLift = 0.02f;

// The registries are static and hold components of every scene, so the collectors filter by the
// identity of the scene object.
bool InScene(const Component& component, const Scene& scene) {
  return &component.gameObject().scene() == &scene;
}

// What copies must have in common to share a draw. Colour and tiling are absent because they
// travel per copy in MeshInstance.
auto DrawKey(const MeshDraw& draw) {
  return std::make_tuple(draw.mesh, draw.subMesh, draw.texture);
}

bool SameGroup(const MeshDraw& a, const MeshDraw& b) {
  return DrawKey(a) == DrawKey(b);
}

}  // namespace

void Renderer::Render(const Scene& scene, RenderBackend& backend) {
  CollectCameras(scene);
  if (m_cameras.empty()) {
    // With no camera, a single view is both first and last, so it clears the drawable and carries
    // the canvas.
    RenderView(scene, nullptr, true, true, backend);
    return;
  }
  for (std::size_t i = 0; i < m_cameras.size(); ++i) {
    RenderView(scene, m_cameras[i], i == 0, i + 1 == m_cameras.size(), backend);
  }
}

void Renderer::CollectCameras(const Scene& scene) {
  m_cameras.clear();
  for (const Camera* camera : RenderRegistry<Camera>::items()) {
    if (camera->isActiveAndEnabled() && InScene(*camera, scene)) m_cameras.push_back(camera);
  }
  // Registry order changes when a removal swaps the last item in; sorting by ID keeps which camera
  // draws over which stable.
  std::sort(m_cameras.begin(), m_cameras.end(), [](const Camera* a, const Camera* b) {
    return a->GetInstanceID() < b->GetInstanceID();
  });
}

void Renderer::RenderView(const Scene& scene, const Camera* camera, bool first, bool last,
                          RenderBackend& backend) {
  // Empties the lists only; the other fields keep the previous view's values until they are
  // overwritten.
  m_frame.Clear();
  m_frame.clearsDrawable = first;
  CollectView(scene, camera);
  if (m_frame.hasCamera) {
    CollectMeshes(scene);
    CollectTrails(scene);
  }
  CollectParticles(scene, last);
  CollectOverlay(last);
  backend.Draw(m_frame);
}

void Renderer::CollectView(const Scene& scene, const Camera* camera) {
  const RenderSettings& settings = RenderSettings::current();
  RenderFrame& frame = m_frame;
  frame.width = Screen::width();
  frame.height = Screen::height();
  frame.viewport = {0, 0, frame.width, frame.height};
  frame.skyTopColour = settings.skyTopColour;
  frame.skyHorizonColour = settings.skyHorizonColour;
  frame.ambientColour = settings.ambientColour;
  frame.fogColour = settings.fogColour;
  frame.fogStart = settings.fog ? settings.fogStartDistance : kNoFogDistance;
  frame.fogEnd = settings.fog ? settings.fogEndDistance : kNoFogDistance;

  const Light* light = Light::main();
  // When the main light belongs to another scene this one is drawn without a light; no other light
  // is looked for.
  if (light != nullptr && InScene(*light, scene)) {
    frame.lightDirection = light->direction();
    frame.lightColour = glm::vec3(light->colour) * light->intensity;
  } else {
    frame.lightColour = glm::vec3(0.0f);
  }

  frame.hasCamera = camera != nullptr;
  // The matrices and camera vectors are left as they were, so code that reads them must check
  // hasCamera first.
  if (!frame.hasCamera) return;
  frame.viewport = camera->pixelRect();
  frame.view = camera->ViewMatrix();
  frame.projection = camera->ProjectionMatrix(camera->aspect());
  frame.cameraPosition = camera->transform().position();
  frame.cameraForward = camera->transform().forward();
  frame.cameraRight = camera->transform().right();
  frame.cameraUp = camera->transform().up();
}

void Renderer::CollectMeshes(const Scene& scene) {
  // Needs the matrices CollectView has just stored.
  const Frustum frustum(m_frame.projection * m_frame.view);
  m_opaque.clear();
  m_transparent.clear();
  ReserveMeshes();
  for (MeshRenderer* renderer : RenderRegistry<MeshRenderer>::items()) {
    if (renderer->isActiveAndEnabled() && InScene(*renderer, scene)) AddMesh(*renderer, frustum);
  }
  // Within a group nearest first, so that the depth test spares the shading of the copies
  // hidden behind the nearer ones. The groups stay in key order: sorting them by depth too
  // measured slower on the software renderer.
  std::sort(m_opaque.begin(), m_opaque.end(), [](const MeshEntry& a, const MeshEntry& b) {
    // With copies of mesh M at depths 9 and 4, and N at 6, the order is M4, M9, N6 if M's key is
    // the lower, which makes two draws.
    return std::make_tuple(DrawKey(a.draw), a.depth) < std::make_tuple(DrawKey(b.draw), b.depth);
  });
  AppendGrouped(m_opaque, m_frame.opaque);
  // Copies at the same depth side by side, so that they can share a draw.
  std::sort(m_transparent.begin(), m_transparent.end(), [](const MeshEntry& a, const MeshEntry& b) {
    // Blending needs far before near, so depth outranks grouping here: M9, N6, M4 stays three
    // draws because the copies of M are not neighbours.
    if (a.depth != b.depth) return a.depth > b.depth;
    return DrawKey(a.draw) < DrawKey(b.draw);
  });
  AppendGrouped(m_transparent, m_frame.transparent);
}

// Room for every material slot of every mesh renderer, drawn or not: a frame with more of them in
// view than any before still allocates nothing; the room grows only as renderers are made.
void Renderer::ReserveMeshes() {
  std::size_t slots = 0;
  for (const MeshRenderer* renderer : RenderRegistry<MeshRenderer>::items()) {
    slots += renderer->sharedMaterials().size();
  }
  m_opaque.reserve(slots);
  m_transparent.reserve(slots);
  // A slot yields at most one entry, opaque or transparent, so the instances of both lists
  // together fit in this room.
  m_frame.instances.reserve(slots);
  m_frame.opaque.reserve(slots);
  m_frame.transparent.reserve(slots);
}

void Renderer::AddMesh(MeshRenderer& renderer, const Frustum& frustum) {
  const Mesh* mesh = renderer.PrepareMeshForDrawing();
  if (mesh == nullptr) return;
  const glm::mat4& model = renderer.transform().localToWorldMatrix();
  const Bounds world = mesh->bounds().Transformed(model);
  // Tests the sphere around the world box: extents are half sizes, so their length reaches the
  // corners. Extents of (3, 4, 0) give a radius of 5.
  if (!frustum.Intersects(world.centre, glm::length(world.extents))) return;
  // Comes after the culling test, so an object out of view drops its shadow too, even if the
  // shadow itself would be in view.
  if (renderer.castsBlobShadow()) AddBlobShadow(world.centre, world.extents);

  const auto& slots = renderer.sharedMaterials();
  // Surplus materials are ignored and sub-meshes without a material are not drawn: three materials
  // on a mesh of two sub-meshes draw slots 0 and 1.
  const std::size_t drawn = std::min(slots.size(), static_cast<std::size_t>(mesh->subMeshCount()));
  for (std::size_t slot = 0; slot < drawn; ++slot) {
    const Material* material = slots[slot].get();
    if (material == nullptr) continue;
    // AppendGrouped replaces firstInstance once the entry's place is known; the count of 1 starts
    // a run. Depth is taken at the centre of the whole mesh, so its sub-meshes tie and are ordered
    // by key.
    const MeshEntry entry{
        .draw = {.mesh = mesh,
                 .subMesh = static_cast<int>(slot),
                 .texture = material->texture.get(),
                 .firstInstance = 0,
                 .instanceCount = 1},
        .instance = {model, material->colour, material->emission,
                     glm::vec4(material->tiling, material->offset)},
        .depth = glm::dot(world.centre - m_frame.cameraPosition, m_frame.cameraForward)};
    (material->transparent ? m_transparent : m_opaque).push_back(entry);
  }
}

void Renderer::AddBlobShadow(const glm::vec3& centre, const glm::vec3& extents) {
  const RenderSettings& settings = RenderSettings::current();
  const float height = centre.y - extents.y - settings.shadowGroundY;
  if (centre.y + extents.y < settings.shadowGroundY) return;  // sunk below the ground
  // An underside 1.5 above the ground gives strength 0.5, so a shadow alpha of 0.45 becomes 0.225.
  // An object partly in the ground has a negative height, which clamps to full strength.
  const float strength = 1.0f - Mathf::Clamp01(height / kShadowFadeHeight);
  if (strength <= 0.0f) return;
  glm::vec4 colour = settings.shadowColour;
  colour.a *= strength;
  // The sprite is square, so the larger horizontal extent sets its width: extents of 0.5 and 1
  // give 2 * 1 * 1.4 = 2.8.
  m_frame.shadows.push_back({{centre.x, settings.shadowGroundY + kShadowLift, centre.z},
                             2.0f * std::max(extents.x, extents.z) * kShadowSpread,
                             colour});
}

void Renderer::AppendGrouped(const std::vector<MeshEntry>& entries, std::vector<MeshDraw>& draws) {
  for (const MeshEntry& entry : entries) {
    const auto index = static_cast<std::uint32_t>(m_frame.instances.size());
    m_frame.instances.push_back(entry.instance);
    // Compares with the last draw only, so entries must arrive sorted for equal keys to meet.
    // Entries A, A, B in an empty frame become A with first 0 and count 2, then B with first 2 and
    // count 1.
    if (!draws.empty() && SameGroup(draws.back(), entry.draw)) {
      ++draws.back().instanceCount;
      continue;
    }
    draws.push_back(entry.draw);
    draws.back().firstInstance = index;
  }
}

void Renderer::CollectParticles(const Scene& scene, bool withCanvas) {
  const glm::mat4 canvasToScreen =
      m_overlay != nullptr ? m_overlay->CanvasToScreen() : glm::mat4(1.0f);
  // Length of the transformed x axis. A sprite has a single size, so this one factor serves for
  // both width and height.
  const float canvasScale = glm::length(glm::vec3(canvasToScreen[0]));
  ReserveParticles();
  for (const ParticleSystem* system : RenderRegistry<ParticleSystem>::items()) {
    if (!system->isActiveAndEnabled() || system->particleCount() == 0 || !InScene(*system, scene)) {
      continue;
    }
    // Canvas systems wait for the last view, and world systems need a camera to face.
    if (system->onCanvas ? !withCanvas : !m_frame.hasCamera) continue;
    const auto first = static_cast<std::uint32_t>(m_frame.sprites.size());
    system->AppendSprites(m_frame.sprites);
    const auto count = static_cast<std::uint32_t>(m_frame.sprites.size()) - first;
    if (system->onCanvas) {
      for (std::uint32_t i = first; i < first + count; ++i) {
        SpriteInstance& sprite = m_frame.sprites[i];
        // The canvas is flat: depth would only clip.
        sprite.position =
            glm::vec3(glm::vec2(canvasToScreen * glm::vec4(sprite.position, 1.0f)), 0.0f);
        sprite.size *= canvasScale;
      }
    }
    std::vector<SpriteBatch>& batches =
        system->onCanvas ? m_frame.canvasParticles : m_frame.worldParticles;
    const Texture* texture = system->texture.get();
    // World and canvas sprites share one list, so an equal texture is not enough to merge. If
    // world sprites fill 0 to 9 and canvas sprites 10 to 14, a world system starting at 15 fails 0
    // + 10 == 15 and opens a new batch.
    if (!batches.empty() && batches.back().texture == texture &&
        batches.back().first + batches.back().count == first) {
      batches.back().count += count;
    } else {
      batches.push_back({texture, first, count});
    }
  }
}

// Room for every system at its full capacity: a frame with more sparks than any before still
// allocates nothing; the room grows only as systems are made.
void Renderer::ReserveParticles() {
  std::size_t sprites = 0;
  for (const ParticleSystem* system : RenderRegistry<ParticleSystem>::items()) {
    sprites += static_cast<std::size_t>(system->capacity());
  }
  const std::size_t systems = RenderRegistry<ParticleSystem>::items().size();
  // Reserved before any sprite is appended; a system adds at most one batch, so the number of
  // systems bounds both batch lists.
  m_frame.sprites.reserve(sprites);
  m_frame.worldParticles.reserve(systems);
  m_frame.canvasParticles.reserve(systems);
}

void Renderer::CollectTrails(const Scene& scene) {
  ReserveTrails();
  for (const TrailRenderer* trail : RenderRegistry<TrailRenderer>::items()) {
    if (trail->isActiveAndEnabled() && InScene(*trail, scene)) {
      // The strip depends on the camera position, so it is built again for each view; all trails
      // share one batch.
      trail->AppendStrip(m_frame.cameraPosition, m_frame.trails);
    }
  }
}

// Room for every trail's longest strip, as for the particles.
void Renderer::ReserveTrails() {
  std::size_t points = 0;
  for (const TrailRenderer* trail : RenderRegistry<TrailRenderer>::items()) {
    points += static_cast<std::size_t>(trail->capacity()) + 1;  // and the leading head
  }
  // Two vertices and two triangles' worth of indices a point: a capacity of 10 makes 11 points,
  // with room for 22 vertices and 66 indices.
  m_frame.trails.vertices.reserve(2 * points);
  m_frame.trails.indices.reserve(6 * points);
}

void Renderer::CollectOverlay(bool withCanvas) {
  if (m_overlay == nullptr) return;
  // The frame receives pointers to the batches, not copies, so they must stay alive and unchanged
  // until the backend has drawn the view.
  if (m_frame.hasCamera) m_overlay->CollectWorld(m_frame.worldBatches);
  if (withCanvas) m_overlay->CollectCanvas(m_frame.canvasBatches);
}

}  // namespace engine
