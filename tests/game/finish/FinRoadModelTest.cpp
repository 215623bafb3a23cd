/*
 * Checks the finish road's segment template by making copies of it and reading the parts that the
 * road builder and the finish walls depend on. A segment has the road surface as child 0 and the
 * holder of its walls as child 1, so the order of the children matters. The second test compares
 * copies from separately made templates to see what they share.
 */
#include "game/finish/FinRoadModel.h"

#include <gtest/gtest.h>

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/SceneContract.h"
#include "game/finish/FinWall.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using FinRoadModelTest = testing::GameTest;

// What the road builder relies on: the surface first, scaled by the builder, with a material of
// each copy's own and a solid floor under it; the walls second, one across the road.
TEST_F(FinRoadModelTest, SegmentIsAFloorWithItsOwnMaterialAndAWallAcrossTheRoad) {
  const auto segment = FinRoadModel::Segment();
  engine::GameObject& first = scene().Instantiate(*segment);
  engine::GameObject& second = scene().Instantiate(*segment);
  first.transform().SetPosition({0.0f, 0.0f, 30.0f});
  engine::Transform& surface = *first.transform().GetChild(0);
  // Scaled the way the builder does it, so the collider's bounds below are those of a placed road.
  surface.SetLocalScale({FinRoadModel::kRoadWidth, 1.0f, 20.0f});
  RunFrames(1);

  const auto& road = *surface.gameObject().GetComponent<engine::MeshRenderer>();
  const auto& otherRoad =
      *second.transform().GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>();
  // Materials must differ between copies, or changing the tiling of one road would change the
  // others too.
  EXPECT_NE(road.sharedMaterial(), otherRoad.sharedMaterial());
  EXPECT_EQ(road.sharedMaterial()->tiling, glm::vec2(1.0f, FinRoadModel::kSurfaceTilingV));
  EXPECT_NE(road.sharedMaterial()->texture, nullptr);
  const auto* floor = surface.gameObject().GetComponent<engine::BoxCollider>();
  ASSERT_NE(floor, nullptr);
  EXPECT_FALSE(floor->isTrigger());
  const engine::Aabb extent = floor->worldBox().Bounds();
  // The surface is centred: a width of 9 gives -4.5 to 4.5, and a length of 20 around z = 30 gives
  // 20 to 40. The top of the floor lies at height 0.
  EXPECT_FLOAT_EQ(extent.min.x, -4.5f);
  EXPECT_FLOAT_EQ(extent.max.x, 4.5f);
  EXPECT_FLOAT_EQ(extent.max.y, 0.0f);
  EXPECT_FLOAT_EQ(extent.min.z, 20.0f);
  EXPECT_FLOAT_EQ(extent.max.z, 40.0f);

  const engine::GameObject& walls = first.transform().GetChild(1)->gameObject();
  const auto all = walls.GetComponentsInChildren<FinWall>(true);
  ASSERT_EQ(all.size(), 1u);
  const FinWall& wall = *all[0];
  // The wall stands where the segment was placed, in the middle of the road and unmoved by the
  // surface's scale, since it is not a child of the surface.
  EXPECT_EQ(wall.transform().position(), glm::vec3(0.0f, 0.0f, 30.0f));
  EXPECT_TRUE(wall.standing());
  EXPECT_FALSE(wall.Armor->activeSelf());
  const auto* volume = wall.gameObject().GetComponent<engine::BoxCollider>();
  ASSERT_NE(volume, nullptr);
  EXPECT_TRUE(volume->isTrigger());
  EXPECT_FLOAT_EQ(volume->size().x, FinRoadModel::kRoadWidth);
  // The money is known by its tag and has a trigger of its own, apart from the wall's volume.
  EXPECT_TRUE(wall.WallMoney->CompareTag(Tags::kFinMoney));
  EXPECT_EQ(wall.WallMoney->transform().parent(), &wall.transform());
  ASSERT_NE(wall.WallMoney->GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_TRUE(wall.WallMoney->GetComponent<engine::BoxCollider>()->isTrigger());
  // The tube needs at least one blend shape for the wall to have a shape to drive.
  EXPECT_GE(wall.HairColorTube->_skinnedMeshRenderer->blendShapeCount(), 1);
  EXPECT_TRUE(wall.WallHealthText);
  EXPECT_TRUE(wall.Wall);
}

// Every level with a finish makes its segment anew; the road's bands are painted only once.
TEST_F(FinRoadModelTest, SegmentsOfEveryLevelShareOnePaintedRoad) {
  // Makes a copy in the scene and returns the texture of its surface, child 0. The template is
  // needed only during the call, so a temporary one will do.
  const auto textureOf = [this](const engine::Prefab& segment) {
    const engine::GameObject& made = scene().Instantiate(segment);
    return made.transform()
        .GetChild(0)
        ->gameObject()
        .GetComponent<engine::MeshRenderer>()
        ->sharedMaterial()
        ->texture;
  };
  const auto texture = textureOf(*FinRoadModel::Segment());
  ASSERT_NE(texture, nullptr);
  // Compares the texture itself, not its content, so a second road painted the same way would
  // still fail.
  EXPECT_EQ(textureOf(*FinRoadModel::Segment()), texture);
}

}  // namespace
}  // namespace game
