#include "game/core/Scenery.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {

// How far the ground reaches beyond the road on every side, and past its two ends.
constexpr float kGroundReach = 800.0f;
// Scenery stands from a little behind the start to far past the finish road.
constexpr float kSceneryBehind = 60.0f;
constexpr float kSceneryBeyond = 420.0f;
// Near pieces: one a side every this many units, from this far off the road's edge, spread over
// this much more.
constexpr float kNearStep = 11.0f;
constexpr float kNearOffset = 3.5f;
constexpr float kNearSpread = 28.0f;
// Hills: one a side every this many units, this far out and spread.
constexpr float kHillStep = 75.0f;
constexpr float kHillOffset = 70.0f;
constexpr float kHillSpread = 90.0f;
// A track far longer than any level spaces its pieces out rather than making more.
constexpr float kMostPiecesASide = 400.0f;

constexpr glm::vec3 kCypressGreen{0.18f, 0.42f, 0.28f};
constexpr glm::vec3 kMarble{0.95f, 0.93f, 0.88f};
constexpr float kBoulderShade = 0.72f;
constexpr float kHillShade = 0.86f;

// The meshes and materials every piece shares.
struct Kit {
  std::shared_ptr<engine::Mesh> crown = engine::MeshFactory::Cone(0.9f, 4.6f, 12);
  std::shared_ptr<engine::Mesh> shaft = engine::MeshFactory::Cylinder(0.42f, 1.0f, 14);
  std::shared_ptr<engine::Mesh> slab = engine::MeshFactory::Box({1.15f, 0.3f, 1.15f});
  std::shared_ptr<engine::Mesh> round = engine::MeshFactory::Sphere(1.0f, 14, 8);
  std::shared_ptr<engine::Material> leaves =
      std::make_shared<engine::Material>("Cypress", glm::vec4(kCypressGreen, 1.0f));
  std::shared_ptr<engine::Material> marble =
      std::make_shared<engine::Material>("Marble", glm::vec4(kMarble, 1.0f));
  std::shared_ptr<engine::Material> stone;
  std::shared_ptr<engine::Material> hill;
};

class Layout {
 public:
  explicit Layout(float length) : m_random(static_cast<std::uint32_t>(length * 16.0f) + 1u) {}
  // A number from low to high.
  float Between(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>(0.0f, 1.0f)(m_random);
  }

 private:
  std::minstd_rand m_random;
};

// One renderer a piece (a column's capital its only second), so the scenery adds little to
// each frame's list of things to draw.
void AddCypress(engine::GameObject& parent, const Kit& kit, const glm::vec3& at, float height) {
  auto& tree = engine::MeshRenderer::AddPart(parent, "Cypress", kit.crown,
                                             at + glm::vec3(0.0f, 2.3f * height, 0.0f), kit.leaves);
  tree.transform().SetLocalScale(glm::vec3(height));
}

void AddColumn(engine::GameObject& parent, const Kit& kit, const glm::vec3& at, float height,
               bool broken) {
  auto& shaft = engine::MeshRenderer::AddPart(
      parent, "Column", kit.shaft, at + glm::vec3(0.0f, height / 2.0f, 0.0f), kit.marble);
  shaft.transform().SetLocalScale({1.0f, height, 1.0f});
  if (!broken) {
    engine::MeshRenderer::AddPart(parent, "Capital", kit.slab,
                                  at + glm::vec3(0.0f, height + 0.15f, 0.0f), kit.marble);
  }
}

void AddMound(engine::GameObject& parent, const char* name, const Kit& kit,
              const std::shared_ptr<engine::Material>& material, const glm::vec3& at,
              const glm::vec3& size) {
  auto& mound = engine::MeshRenderer::AddPart(parent, name, kit.round, at, material);
  mound.transform().SetLocalScale(size);
}

void AddNearPiece(engine::GameObject& parent, const Kit& kit, Layout& layout, glm::vec3 at) {
  const float pick = layout.Between(0.0f, 1.0f);
  if (pick < 0.55f) {
    AddCypress(parent, kit, at, layout.Between(1.1f, 2.2f));
  } else if (pick < 0.8f) {
    AddColumn(parent, kit, at, layout.Between(1.5f, 4.0f), pick > 0.7f);
  } else {
    const float size = layout.Between(0.8f, 1.8f);
    AddMound(parent, "Boulder", kit, kit.stone, at, {size * 1.3f, size * 0.7f, size});
  }
}

}  // namespace

void Scenery::Build(engine::GameObject& track, float length, float width, float groundY,
                    const glm::vec3& groundColour) {
  Kit kit;
  kit.stone =
      std::make_shared<engine::Material>("Stone", glm::vec4(groundColour * kBoulderShade, 1.0f));
  kit.hill = std::make_shared<engine::Material>("Hill", glm::vec4(groundColour * kHillShade, 1.0f));
  engine::GameObject& scenery = track.CreateChild("Scenery", {0.0f, groundY, 0.0f});
  engine::MeshRenderer::AddPart(
      scenery, "Ground",
      engine::MeshFactory::Plane(width + 2.0f * kGroundReach, length + 2.0f * kGroundReach, 1, 1),
      {0.0f, 0.0f, length / 2.0f},
      std::make_shared<engine::Material>("Ground", glm::vec4(groundColour, 1.0f)));

  Layout layout(length);
  const float edge = width / 2.0f + kNearOffset;
  const float reach = kSceneryBehind + length + kSceneryBeyond;
  const float nearStep = std::max(kNearStep, reach / kMostPiecesASide);
  const float hillStep = std::max(kHillStep, reach / kMostPiecesASide);
  for (float z = -kSceneryBehind; z < length + kSceneryBeyond; z += nearStep) {
    for (const float side : {-1.0f, 1.0f}) {
      const float x = side * (edge + layout.Between(0.0f, kNearSpread));
      AddNearPiece(scenery, kit, layout, {x, 0.0f, z + layout.Between(0.0f, nearStep)});
    }
  }
  for (float z = -kSceneryBehind; z < length + kSceneryBeyond; z += hillStep) {
    for (const float side : {-1.0f, 1.0f}) {
      const float x = side * (kHillOffset + layout.Between(0.0f, kHillSpread));
      const glm::vec3 size{layout.Between(25.0f, 45.0f), layout.Between(8.0f, 18.0f),
                           layout.Between(30.0f, 50.0f)};
      AddMound(scenery, "Hill", kit, kit.hill, {x, 0.0f, z + layout.Between(0.0f, hillStep)}, size);
    }
  }
}

}  // namespace game
