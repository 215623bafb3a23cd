/*
 * Checks how transforms combine position, rotation and scale through a parent chain, and how
 * reparenting, sibling order and path look-up behave. The fixture makes named objects in one scene
 * and hands back their transforms, so a test sets poses on one link and reads the result on
 * another. Expected vectors are worked out by hand from quarter and half turns about y.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/support/AllocationCounter.h"

namespace engine {
namespace {

// Compares each component within 1e-4, since rotations go through float trigonometry, and prints
// both vectors on failure.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

class TransformTest : public ::testing::Test {
 protected:
  Transform& Make(const char* name, Transform* parent = nullptr) {
    return scene.CreateGameObject(name, parent).transform();
  }
  Scene scene;
};

TEST_F(TransformTest, WorldPoseComposesThroughTheHierarchy) {
  Transform& parent = Make("parent");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = parent.gameObject().CreateChild("child", {0, 0, 1}).transform();
  EXPECT_EQ(child.parent(), &parent);

  // A quarter turn about y takes forward to right: the child sits 2 units to the right.
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  ExpectNear(child.lossyScale(), {2, 2, 2});
  ExpectNear(child.InverseTransformPoint(child.position()), {0, 0, 0});

  parent.SetPosition({0, 5, 0});  // moving the parent moves the cached child pose
  ExpectNear(child.position(), {2, 5, 0});
  child.SetPosition({0, 5, 4});
  // The world offset from the parent is (0, 0, 4). Undoing the quarter turn gives (-4, 0, 0), and
  // undoing the scale of 2 gives (-2, 0, 0).
  ExpectNear(child.localPosition(), {-2, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
  Transform& parent = Make("parent");
  parent.SetPosition({0, 0, 10});
  parent.SetEulerAngles({0, 180, 0});
  Transform& kept = Make("kept");
  kept.SetPosition({1, 2, 3});
  kept.SetParent(&parent, true);
  ExpectNear(kept.position(), {1, 2, 3});
  // The offset (1, 2, -7) from the parent has x and z negated by the half turn.
  ExpectNear(kept.localPosition(), {-1, 2, 7});

  Transform& moved = Make("moved");
  moved.SetPosition({1, 2, 3});
  moved.SetParent(&parent, false);
  ExpectNear(moved.localPosition(), {1, 2, 3});
  // Here the local numbers stay and the world pose changes: the half turn makes (1, 2, 3) into
  // (-1, 2, -3), and the parent's z of 10 is added.
  ExpectNear(moved.position(), {-1, 2, 7});
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
  Transform& root = Make("root");
  Transform& child = Make("child", &root);
  LogCapture log;
  // Accepting this would close a loop of parents, so the call must leave both links as they were
  // and log an error.
  root.SetParent(&child);
  EXPECT_EQ(root.parent(), nullptr);
  EXPECT_EQ(child.parent(), &root);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "own descendant"));
}

TEST_F(TransformTest, EulerAnglesRoundTripInZxyOrder) {
  Transform& t = Make("t");
  const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {350, 10, 200}, {0, 270, 0}, {89, 0, 0}};
  for (const glm::vec3& degrees : cases) {
    t.SetEulerAngles(degrees);
    const glm::quat back = EulerToQuaternion(t.eulerAngles());
    // The angles read back may differ from those set, so rotations are compared instead. A
    // quaternion and its negative are the same rotation, hence the absolute value: a dot product
    // of 1 or -1 both pass.
    EXPECT_NEAR(std::abs(glm::dot(back, t.rotation())), 1.0f, 1e-5f);
  }
  t.SetEulerAngles({90, 0, 0});  // pitching down by a positive x turn
  ExpectNear(t.forward(), {0, -1, 0});
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
  Transform& t = Make("t");
  t.SetPosition({1, 1, 1});
  t.LookAt({1, 1, 11});
  ExpectNear(t.forward(), {0, 0, 1});
  t.LookAt({4, 5, 1});
  // The direction (3, 4, 0) has length 5, which gives (0.6, 0.8, 0).
  ExpectNear(t.forward(), {0.6f, 0.8f, 0});
  t.LookAt({1, 9, 1});  // straight up: forward still reaches it
  ExpectNear(t.forward(), {0, 1, 0});
}

TEST_F(TransformTest, ChildrenKeepOrderAndAreFoundByPath) {
  Transform& root = Make("root");
  Transform& a = Make("a", &root);
  Transform& b = Make("b", &root);
  Transform& deep = Make("deep", &b);
  EXPECT_EQ(root.Find("b/deep"), &deep);
  EXPECT_EQ(root.Find("b/missing"), nullptr);
  EXPECT_EQ(b.GetSiblingIndex(), 1);
  // Moving b to the front shifts a from index 0 to 1; the other children keep their relative
  // order.
  b.SetAsFirstSibling();
  EXPECT_EQ(root.GetChild(0), &b);
  EXPECT_EQ(root.GetChild(1), &a);
  // An index past the last child yields null.
  EXPECT_EQ(root.GetChild(2), nullptr);
  EXPECT_TRUE(deep.IsChildOf(root));
  EXPECT_EQ(&deep.root(), &root);
}

TEST_F(TransformTest, ReservedChildrenComeAndGoWithoutAllocating) {
  Transform& holder = Make("holder");
  Transform& first = Make("first");
  Transform& second = Make("second");
  holder.ReserveChildren(2);
  // Counting starts after the objects exist and the room is reserved, so just the reparenting is
  // measured, including the moves back to no parent.
  const std::uint64_t before = AllocationCounter::count();
  for (int round = 0; round < 3; ++round) {
    first.SetParent(&holder);
    second.SetParent(&holder);
    first.SetParent(nullptr);
    second.SetParent(nullptr);
  }
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
}

}  // namespace
}  // namespace engine
