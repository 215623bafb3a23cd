#include "game/character/model/MedusaModel.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "game/character/RigidSkinRenderer.h"
#include "game/character/model/MedusaAnimations.h"
#include "game/character/model/MedusaBody.h"
#include "game/core/EventManager.h"
#include "tests/game/character/GorgonTest.h"

namespace game {
namespace {

// The world places of a posed mesh's vertices, and the index ranges of its material slots.
struct PosedMesh {
  std::vector<glm::vec3> points;
  const engine::Mesh* mesh;

  // The vertices drawn with the slot, each once.
  std::vector<std::uint32_t> Slot(int slot) const {
    const engine::SubMesh& range = mesh->subMeshes()[static_cast<std::size_t>(slot)];
    const auto first = mesh->indices().begin() + range.indexStart;
    std::vector<std::uint32_t> vertices(first, first + range.indexCount);
    std::sort(vertices.begin(), vertices.end());
    vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
    return vertices;
  }
};

PosedMesh Pose(RigidSkinRenderer& renderer) {
  PosedMesh posed{{}, renderer.PrepareMeshForDrawing()};
  for (const glm::vec3& p : posed.mesh->positions()) {
    posed.points.push_back(renderer.transform().TransformPoint(p));
  }
  return posed;
}

// Whether a triangle of the mesh lies straight above the point: seen from above, cloth hides it.
bool CoveredFromAbove(const PosedMesh& cloth, const glm::vec3& point) {
  const std::vector<std::uint32_t>& triangles = cloth.mesh->indices();
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const glm::vec3& a = cloth.points[triangles[i]];
    const glm::vec3& b = cloth.points[triangles[i + 1]];
    const glm::vec3& c = cloth.points[triangles[i + 2]];
    // Barycentric coordinates of the point in the triangle seen from above (x and z).
    const float det = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
    if (std::abs(det) < 1e-9f) continue;
    const float u = ((b.z - c.z) * (point.x - c.x) + (c.x - b.x) * (point.z - c.z)) / det;
    const float v = ((c.z - a.z) * (point.x - c.x) + (a.x - c.x) * (point.z - c.z)) / det;
    const float w = 1.0f - u - v;
    if (u < 0.0f || v < 0.0f || w < 0.0f) continue;
    if (u * a.y + v * b.y + w * c.y > point.y) return true;
  }
  return false;
}

float DistanceBetween(const PosedMesh& mesh, const std::vector<std::uint32_t>& first,
                      const std::vector<std::uint32_t>& second) {
  float nearest = std::numeric_limits<float>::infinity();
  for (const std::uint32_t i : first) {
    for (const std::uint32_t j : second) {
      nearest = std::min(nearest, glm::distance(mesh.points[i], mesh.points[j]));
    }
  }
  return nearest;
}

class MedusaModelTest : public testing::GorgonTest {
 protected:
  RigidSkinRenderer& Body() const {
    return *medusa->_body->gameObject().GetComponent<RigidSkinRenderer>();
  }
  RigidSkinRenderer& Dress(int level) const {
    return *medusa->_dresses[static_cast<std::size_t>(level)]->GetComponent<RigidSkinRenderer>();
  }
};

// Under a long dress her legs are hidden, so her shoes must stay under the hem, covered by the
// cloth; under a short one they must sit on her visible shins. Through a whole run cycle, in
// every dress.
TEST_F(MedusaModelTest, ShoesStayUnderTheHemOrOnTheLegsThroughTheRun) {
  EventManager::OnGameStart.Invoke();
  RunFrames(40);
  ASSERT_TRUE(medusa->_animator->IsInState(MedusaAnimations::kRunning));
  constexpr int kFramesPerCycle = 30;  // half a second
  // Parts that touch share points within about the spacing of their vertices.
  constexpr float kTouching = 0.03f;
  for (int level = 0; level < static_cast<int>(medusa->_dresses.size()); ++level) {
    medusa->LoadDress(level);
    const bool legsShow = !Body().sharedMaterials()[MedusaBody::kLegs]->transparent;
    for (int frame = 0; frame < kFramesPerCycle; ++frame) {
      SCOPED_TRACE(::testing::Message() << "dress " << level << ", frame " << frame);
      RunFrames(1);
      const PosedMesh body = Pose(Body());
      const std::vector<std::uint32_t> shoes = body.Slot(MedusaBody::kShoes);
      if (legsShow) {
        EXPECT_LT(DistanceBetween(body, shoes, body.Slot(MedusaBody::kLegs)), kTouching);
        continue;
      }
      const PosedMesh dress = Pose(Dress(level));
      EXPECT_EQ(
          std::count_if(shoes.begin(), shoes.end(),
                        [&](std::uint32_t i) { return !CoveredFromAbove(dress, body.points[i]); }),
          0)
          << "shoe points out in the open";
    }
  }
}

}  // namespace
}  // namespace game
