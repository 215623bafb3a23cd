#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/LevelTrack.h"
#include "game/scene/LevelMap.h"
#include "tests/game/core/GameSceneTest.h"

namespace game {
namespace {

class LevelMapView : public testing::GameSceneTest {
 protected:
  void TearDown() override { engine::Screen::SetSize(1080, 1920); }
};

// The whole course fits the picture, starting at its left, with the runner's left at the top,
// in a wide picture as in a portrait one.
TEST_F(LevelMapView, FramesTheWholeCourseFromLeftToRightInAnyWindow) {
  app->LoadScene([](engine::Scene& scene) {
    BuildGameScene(scene);
    LevelMap::AddTo(scene);
  });
  RunFrames(1);
  const LevelMap* map = scene().FindObjectOfType<LevelMap>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(engine::Camera::main(), map->camera());
  EXPECT_TRUE(map->camera()->orthographic);
  EXPECT_EQ(scene().FindObjectOfType<engine::Canvas>(), nullptr) << "screens hidden";
  const LevelTrack& track = *LevelTrack::Active();

  const glm::ivec2 windows[] = {{7680, 200}, {540, 960}, {1000, 1000}};
  for (const glm::ivec2 window : windows) {
    SCOPED_TRACE(window.x);
    engine::Screen::SetSize(window.x, window.y);
    RunFrames(1);
    const float halfWidth = track.width * 0.5f;
    const glm::vec3 startLeft = map->camera()->WorldToScreenPoint({-halfWidth, 0, 0});
    const glm::vec3 endRight = map->camera()->WorldToScreenPoint({halfWidth, 0, track.courseEnd});
    for (const glm::vec3& corner : {startLeft, endRight}) {
      EXPECT_GT(corner.x, 0.0f);
      EXPECT_LT(corner.x, static_cast<float>(window.x));
      EXPECT_GT(corner.y, 0.0f);
      EXPECT_LT(corner.y, static_cast<float>(window.y));
      EXPECT_GT(corner.z, 0.0f) << "in front of the camera";
    }
    EXPECT_LT(startLeft.x, endRight.x);
    EXPECT_GT(startLeft.y, endRight.y);
    // No more room around the course than the margins need, along its tighter side.
    const glm::vec2 spanned = glm::abs(glm::vec2(endRight - startLeft));
    EXPECT_GT(std::max(spanned.x / static_cast<float>(window.x),
                       spanned.y / static_cast<float>(window.y)),
              0.6f);
  }
}

}  // namespace
}  // namespace game
