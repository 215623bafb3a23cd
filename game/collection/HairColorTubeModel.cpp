#include "game/collection/HairColorTubeModel.h"

#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/collection/HairColorTube.h"

namespace game {

namespace {

using engine::MeshFactory;

constexpr int kSegments = 20;
// The metal base the glass stands on, and the cap: a disc a little wider than the glass with
// a knob on top.
constexpr float kBaseHeight = 0.18f;
constexpr float kCapHeight = 0.22f;
constexpr float kRimWidth = 0.07f;
constexpr float kKnobRadius = 0.12f;
constexpr float kGlassThickness = 0.03f;
// The fill stays this far below the top of the glass, and an empty fill is a layer this thin.
constexpr float kFillHeadroom = 0.05f;
constexpr float kEmptyDepth = 0.01f;

// A strong hair colour that glows through the glass, on metal that matches the coins.
constexpr glm::vec4 kHairColour{1.0f, 0.2f, 0.62f, 1.0f};
constexpr glm::vec4 kGlassColour{0.85f, 0.95f, 1.0f, 0.28f};
constexpr glm::vec4 kMetalColour{1.0f, 0.78f, 0.28f, 1.0f};

}  // namespace

HairColorTubeModel::Look HairColorTubeModel::MakeLook() {
  Look look;
  const float glassHeight = kHeight - kBaseHeight;
  look.fill = FillMesh(kRadius, kBaseHeight, kHeight - kFillHeadroom);
  look.glass = MeshFactory::Cylinder(kRadius + kGlassThickness, glassHeight, kSegments);
  look.base = MeshFactory::Cylinder(kRadius + kRimWidth, kBaseHeight, kSegments);
  look.cap = MeshFactory::Cylinder(kRadius + kRimWidth, kCapHeight, kSegments);
  look.knob = MeshFactory::Sphere(kKnobRadius, 12, 8);
  look.fillMaterial = engine::Material::Glowing("Tube Fill", kHairColour, 0.45f);
  look.glassMaterial = engine::Material::Glowing("Tube Glass", kGlassColour, 0.1f);
  look.glassMaterial->transparent = true;
  look.metalMaterial = engine::Material::Glowing("Tube Metal", kMetalColour, 0.2f);
  return look;
}

HairColorTube& HairColorTubeModel::Build(engine::Scene& scene, engine::Transform& parent,
                                         const Look& look) {
  engine::GameObject& tube = scene.CreateGameObject("HairColorTube", &parent);
  auto& fill = tube.AddComponent<engine::SkinnedMeshRenderer>();
  fill.SetMesh(look.fill);
  fill.SetSharedMaterial(look.fillMaterial);
  engine::MeshRenderer::AddPart(tube, "Base", look.base, {0.0f, kBaseHeight / 2.0f, 0.0f},
                                look.metalMaterial);
  engine::MeshRenderer::AddPart(tube, "Glass", look.glass,
                                {0.0f, (kBaseHeight + kHeight) / 2.0f, 0.0f}, look.glassMaterial);
  engine::GameObject& cap = scene.CreateGameObject("Cap", &tube.transform());
  cap.transform().SetLocalPosition({0.0f, kHeight + kCapHeight / 2.0f, 0.0f});
  engine::MeshRenderer::AddPart(cap, "Disc", look.cap, {}, look.metalMaterial);
  engine::MeshRenderer::AddPart(cap, "Knob", look.knob, {0.0f, kCapHeight / 2.0f, 0.0f},
                                look.metalMaterial);
  auto& behaviour = tube.AddComponent<HairColorTube>();
  behaviour._cap = cap.transform();
  return behaviour;
}

std::shared_ptr<engine::Mesh> HairColorTubeModel::FillMesh(float radius, float bottom, float top) {
  std::shared_ptr<engine::Mesh> mesh = MeshFactory::Cylinder(radius, top - bottom, kSegments);
  const float middle = (bottom + top) / 2.0f;
  std::vector<glm::vec3> full = mesh->positions();
  std::vector<glm::vec3> empty(full.size());
  for (std::size_t i = 0; i < full.size(); ++i) {
    full[i].y += middle;
    // The cylinder's upper end lies just on its lower end while the tube is empty.
    empty[i] = full[i];
    if (full[i].y > middle) empty[i].y = bottom + kEmptyDepth;
  }
  std::vector<glm::vec3> normals = mesh->normals();
  mesh->SetVertices(std::move(empty), normals, mesh->uvs());
  mesh->AddBlendShape("Fill", std::move(full), std::move(normals));
  return mesh;
}

}  // namespace game
