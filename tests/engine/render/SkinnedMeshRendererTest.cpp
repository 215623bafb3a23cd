/*
 * Checks how SkinnedMeshRenderer blends a mesh towards its blend shape. SetBlendShapeWeight stores
 * a weight from 0 to 100, and PrepareMeshForDrawing returns the shared mesh itself while the
 * weight is zero, or else a morphed mesh of the renderer's own. The shared mesh must never change,
 * since other renderers may use it.
 */
#include <gtest/gtest.h>

#include <memory>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

// A triangle whose one blend shape lifts it by 2 and turns its normals from +z to +y.
std::shared_ptr<Mesh> LiftingTriangle() {
  auto mesh = std::make_shared<Mesh>("tube");
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}},
                    {{0, 0}, {1, 0}, {0, 1}});
  mesh->SetTriangles({0, 1, 2});
  // The shape lists target positions and normals, not offsets: the third vertex goes from y 1 to y
  // 3.
  mesh->AddBlendShape("fill", {{0, 2, 0}, {1, 2, 0}, {0, 3, 0}}, {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
  return mesh;
}

class BlendShapes : public ::testing::Test {
 protected:
  BlendShapes() { renderer.SetMesh(mesh); }

  Scene scene;
  std::shared_ptr<Mesh> mesh = LiftingTriangle();
  // Uses scene, so it must be declared after it; members are initialised in order of declaration.
  SkinnedMeshRenderer& renderer =
      scene.CreateGameObject("tube").AddComponent<SkinnedMeshRenderer>();
};

TEST_F(BlendShapes, WeightsAreClampedTo0To100) {
  EXPECT_EQ(renderer.blendShapeCount(), 1);
  const float cases[][2] = {{-5, 0}, {0, 0}, {37.5f, 37.5f}, {100, 100}, {250, 100}};
  for (const auto& c : cases) {
    renderer.SetBlendShapeWeight(0, c[0]);
    EXPECT_EQ(renderer.GetBlendShapeWeight(0), c[1]) << c[0];
  }
}

TEST_F(BlendShapes, WeightMovesVerticesLinearlyTowardsTheTargetLeavingTheSharedMesh) {
  EXPECT_EQ(renderer.PrepareMeshForDrawing(), mesh.get());
  renderer.SetBlendShapeWeight(0, 25);
  const Mesh* drawn = renderer.PrepareMeshForDrawing();
  ASSERT_NE(drawn, mesh.get());
  // A quarter of the way from 1 to 3 is 1.5, and from 0 to 2 it is 0.5.
  EXPECT_FLOAT_EQ(drawn->positions()[2].y, 1.5f);
  EXPECT_FLOAT_EQ(drawn->positions()[1].y, 0.5f);
  // Blending gives (0, 0.25, 0.75), about 0.79 long, so the normal has to be normalised again.
  EXPECT_NEAR(glm::length(drawn->normals()[0]), 1.0f, 1e-5f);
  EXPECT_GT(drawn->normals()[0].y, 0.0f);
  EXPECT_FLOAT_EQ(drawn->bounds().max().y, 1.5f);
  EXPECT_EQ(mesh->positions()[2].y, 1.0f);
}

TEST_F(BlendShapes, MorphIsRedoneOnlyWhenAWeightChanges) {
  renderer.SetBlendShapeWeight(0, 50);
  const Mesh* drawn = renderer.PrepareMeshForDrawing();
  const std::uint32_t version = drawn->version();
  renderer.SetBlendShapeWeight(0, 50);
  EXPECT_EQ(renderer.PrepareMeshForDrawing()->version(), version);
  renderer.SetBlendShapeWeight(0, 100);
  EXPECT_NE(renderer.PrepareMeshForDrawing()->version(), version);
  // Read through the pointer from the first call: the morph rewrites the same mesh, and the
  // changed version tells users of it to take the new data.
  EXPECT_FLOAT_EQ(drawn->positions()[2].y, 3.0f);
  renderer.SetBlendShapeWeight(0, 0);
  EXPECT_EQ(renderer.PrepareMeshForDrawing(), mesh.get());
}

TEST_F(BlendShapes, AnIndexTheMeshLacksIsRefusedWithAnError) {
  LogCapture log;
  renderer.SetBlendShapeWeight(1, 50);
  renderer.SetBlendShapeWeight(-1, 50);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_EQ(renderer.GetBlendShapeWeight(1), 0.0f);
  // The refused calls leave no weight behind, so the shared mesh is still drawn.
  EXPECT_EQ(renderer.PrepareMeshForDrawing(), mesh.get());
}

}  // namespace
}  // namespace engine
