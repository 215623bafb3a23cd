#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "game/core/LevelTrack.h"
#include "game/scene/LevelMap.h"
#include "tests/game/core/GameSceneTest.h"

namespace game {
namespace {

class LevelMapView : public testing::GameSceneTest {
 protected:
  void TearDown() override { engine::Screen::SetSize(1080, 1920); }

  void LoadMap() {
    app->LoadScene([](engine::Scene& scene) {
      BuildGameScene(scene);
      LevelMap::AddTo(scene);
    });
    RunFrames(1);
  }
};

// The whole course fits the picture, starting at the left of the top row and ending in the
// bottom one, with the runner's left at the top, in a wide picture as in a portrait one.
TEST_F(LevelMapView, FramesTheWholeCourseFromLeftToRightInAnyWindow) {
  LoadMap();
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
    const engine::Camera* last = map->RowCamera(map->rows() - 1);
    ASSERT_NE(last, nullptr);
    const glm::vec3 startLeft = map->camera()->WorldToScreenPoint({-halfWidth, 0, 0});
    const glm::vec3 endRight = last->WorldToScreenPoint({halfWidth, 0, track.courseEnd});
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

// Each row shows its stretch of the road whole, and the rows lie one under the other from the
// top without covering each other, so every z of the course is in the picture across the road.
TEST_F(LevelMapView, EveryStretchOfTheRoadShowsWholeInARow) {
  LoadMap();
  const LevelMap& map = *scene().FindObjectOfType<LevelMap>();
  const LevelTrack& track = *LevelTrack::Active();
  const glm::ivec2 windows[] = {{1000, 1100}, {540, 960}};
  for (const glm::ivec2 window : windows) {
    SCOPED_TRACE(window.x);
    engine::Screen::SetSize(window.x, window.y);
    RunFrames(1);
    ASSERT_GT(map.rows(), 1);
    for (int row = 1; row < map.rows(); ++row) {
      const glm::ivec4 above = map.RowCamera(row - 1)->pixelRect();
      const glm::ivec4 below = map.RowCamera(row)->pixelRect();
      EXPECT_LE(below.y + below.w, above.y) << row;
    }
    const auto inRow = [&map](int row, const glm::vec3& world) {
      const engine::Camera& camera = *map.RowCamera(row);
      const glm::vec3 screen = camera.WorldToScreenPoint(world);
      const glm::vec4 rect(camera.pixelRect());
      return screen.x > rect.x && screen.x < rect.x + rect.z && screen.y > rect.y &&
             screen.y < rect.y + rect.w;
    };
    const float halfWidth = track.width * 0.5f;
    for (float z = 0.0f; z <= track.courseEnd; z += 2.5f) {
      bool shown = false;
      for (int row = 0; row < map.rows() && !shown; ++row) {
        shown = inRow(row, {-halfWidth, 0, z}) && inRow(row, {halfWidth, 0, z});
      }
      EXPECT_TRUE(shown) << "z " << z;
    }
  }
}

// Below the road a number every 50 units says the z it stands at, from the start to the end of
// the course.
TEST_F(LevelMapView, TheRulerNumbersTheZItStandsAtBelowTheRoad) {
  LoadMap();
  const LevelTrack& track = *LevelTrack::Active();
  const engine::GameObject* ruler = scene().Find("Map Scale");
  ASSERT_NE(ruler, nullptr);
  std::vector<std::string> numbers;
  for (const engine::TextLabel* label : ruler->GetComponentsInChildren<engine::TextLabel>()) {
    const glm::vec3 at = label->transform().position();
    numbers.push_back(label->text());
    EXPECT_EQ(label->text(), std::to_string(static_cast<int>(at.z)));
    EXPECT_GT(at.x, track.width * 0.5f) << label->text();
  }
  ASSERT_FALSE(numbers.empty());
  EXPECT_EQ(numbers.front(), "0");
  const int last = static_cast<int>(track.courseEnd) / 50 * 50;
  EXPECT_EQ(numbers.back(), std::to_string(last));
  EXPECT_EQ(numbers.size(), static_cast<std::size_t>(last / 50 + 1)) << "one every 50";
}

}  // namespace
}  // namespace game
