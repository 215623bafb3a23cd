/*
 * Checks four small scene components, each on objects made in an empty engine scene. The follower
 * is stepped by hand, while the billboard, spinner and ground adjuster are driven by running
 * frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/runner/CameraFollow.h"
#include "game/runner/GroundTextureAdjuster.h"
#include "game/runner/LookAtCamera.h"
#include "game/runner/Rotation.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

class SceneDressing : public engine::testing::EngineTest {
 protected:
  engine::GameObject& Make(const char* name) { return scene().CreateGameObject(name); }
};

TEST_F(SceneDressing, FollowerCoversItsShareOfTheWayOnEveryAxis) {
  engine::Transform& target = Make("Target").transform();
  target.SetPosition({8.0f, 8.0f, 8.0f});
  auto& follower = Make("Follower").AddComponent<CameraFollow>();
  follower.target = target;
  // Called directly so that exactly one step is taken. It covers an eighth of the way: from 0
  // towards 8 gives 1 on each axis.
  follower.FixedUpdate();
  EXPECT_EQ(follower.transform().position(), glm::vec3(1.0f));
}

TEST_F(SceneDressing, BillboardLooksTheWayTheCameraLooks) {
  engine::GameObject& camera = Make("Camera");
  camera.AddComponent<engine::Camera>();
  camera.transform().SetEulerAngles({30.0f, 20.0f, 0.0f});
  auto& sign = Make("Sign").AddComponent<LookAtCamera>();
  RunFrames(1);
  // Compares the two forward directions: the sign takes on the camera's direction rather than
  // turning to face its position.
  EXPECT_LT(glm::distance(sign.transform().forward(), camera.transform().forward()), 1e-5f);
}

TEST_F(SceneDressing, SpinnerTurnsAboutItsUpAxisAtItsSpeed) {
  auto& spinner = Make("Spinner").AddComponent<Rotation>();
  spinner.speed = 90.0f;
  // 60 frames make one second, so 90 degrees a second turns forward from +z to +x.
  RunFrames(60);
  EXPECT_LT(glm::distance(spinner.transform().forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 1e-3f);
}

TEST_F(SceneDressing, GroundTilingFollowsItsLength) {
  engine::GameObject& ground = Make("Ground");
  ground.transform().SetLocalScale({3.0f, 1.0f, 40.0f});
  auto& renderer = ground.AddComponent<engine::MeshRenderer>();
  auto shared = std::make_shared<engine::Material>("Ground");
  renderer.SetSharedMaterial(shared);
  ground.AddComponent<GroundTextureAdjuster>();
  RunFrames(1);
  // A length of 40 gives -4, one repeat per 10 units with the sign flipped, while the width of 3
  // leaves the other axis at 1.
  EXPECT_EQ(renderer.material()->tiling, glm::vec2(1.0f, -4.0f));
  EXPECT_EQ(shared->tiling, glm::vec2(1.0f));  // the renderer's own copy, not the shared one
}

}  // namespace
}  // namespace game
