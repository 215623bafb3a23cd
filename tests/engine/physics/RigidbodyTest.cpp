/*
 * Checks how bodies move under velocity and gravity, how kinematic ones stay put, and when a
 * falling one is stopped. The first two tests run whole frames through the shared fixture and read
 * poses or the contact journal. The last steps a world of its own for each case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

using RigidbodyMotion = PhysicsFixture;

TEST_F(RigidbodyMotion, FallsByVelocityAndGravityEachStep) {
  Rigidbody& body = AddBody("body", {0, 0, 0}, {0, 0, 10});
  body.SetUseGravity(true);
  world.SetGravity({0, -10, 0});
  RunFrames(10);
  // Velocity first, then position: y = -10 * 0.02^2 * (1 + 2 + ... + 10).
  EXPECT_NEAR(body.transform().position().y, -0.22f, 1e-4f);
  // Ten frames of 0.02 s at speed 10 make 2 units.
  EXPECT_NEAR(body.transform().position().z, 2.0f, 1e-4f);
  EXPECT_NEAR(body.velocity().y, -2.0f, 1e-4f);
}

TEST_F(RigidbodyMotion, KinematicBodyMovesOnlyWhenCodeMovesItAndStillMeetsVolumes) {
  AddVolume("gate", {0, 0, 5});
  Rigidbody& body = AddBody("body", {0, 0, 0}, {0, 0, 10});
  body.SetUseGravity(true);
  body.SetIsKinematic(true);
  RunFrames(5);
  EXPECT_EQ(body.transform().position(), glm::vec3(0.0f));
  // The velocity is kept as set; it is neither applied nor changed by gravity while the body is
  // kinematic.
  EXPECT_EQ(body.velocity(), glm::vec3(0, 0, 10));
  // Moved by code it teleports: nothing is swept on the way.
  body.transform().SetPosition({0, 0, 5});
  RunFrames();
  // The gate was made first, and its call is expected first.
  EXPECT_THAT(journal.All(), ElementsAre("gate.Enter(body)", "body.Enter(gate)"));
}

// A floor 0..-1 below a unit box whose bottom starts at 1.5.
TEST_F(RigidbodyMotion, FallingBodyRestsOnlyOnASolidFloorItMeets) {
  struct Case {
    const char* name;
    bool triggerFloor;
    bool ignoreLayers;
    bool rests;
  };
  const Case cases[] = {
      {"solid floor", false, false, true},
      {"trigger floor", true, false, false},
      {"floor on an ignored layer", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The world comes before the objects, because volumes and bodies join a world when they are
    // made. A fresh pair per case keeps one floor from catching the next runner.
    PhysicsWorld caseWorld;
    Scene caseScene;
    caseWorld.IgnoreLayerCollision(0, 1, c.ignoreLayers);
    GameObject& floor = caseScene.CreateGameObject("floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    // The floor is alone on layer 1, so ignoring the pair 0 and 1 lets the runner, which keeps its
    // default layer, fall through.
    floor.SetLayer(1);
    auto& floorVolume = floor.AddComponent<BoxCollider>();
    floorVolume.SetSize({10, 1, 10});
    floorVolume.SetIsTrigger(c.triggerFloor);
    GameObject& runner = caseScene.CreateGameObject("runner");
    runner.transform().SetPosition({0, 2, 0});
    runner.AddComponent<BoxCollider>();
    auto& body = runner.AddComponent<Rigidbody>();
    body.SetVelocity({0, 0, 1});
    for (int i = 0; i < 100; ++i) caseWorld.Step(kStep);
    if (c.rests) {
      // The floor's top is at 0 and the box reaches 0.5 below its centre, so it rests at 0.5.
      EXPECT_FLOAT_EQ(runner.transform().position().y, 0.5f);
      EXPECT_EQ(body.velocity().y, 0.0f);
    } else {
      EXPECT_LT(runner.transform().position().y, -5.0f);
    }
    // Sideways and forward motion go on unhindered.
    EXPECT_NEAR(runner.transform().position().z, 2.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace engine::testing
