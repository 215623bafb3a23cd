/*
 * Checks how a camera maps world points to screen pixels and back, in perspective, in orthographic
 * view and inside a part of the screen, and which camera counts as the main one. Screen points
 * have their origin at the lower left, with x and y in pixels and z as the distance along the
 * camera's forward axis. The projection depends on the static screen size as well as on the
 * camera, so the fixture sets both before each of its tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// A hundredth of a pixel, which leaves room for float rounding only.
constexpr float kPixel = 1e-2f;

class CameraProjection : public ::testing::Test {
 protected:
  // The camera is moved and turned off every axis, so a mistake in the pose shows. Tests that need
  // round numbers put it back to the origin.
  CameraProjection() {
    Screen::SetSize(540, 960);
    GameObject& object = scene.CreateGameObject("camera");
    object.transform().SetPosition({1.0f, 2.0f, 3.0f});
    object.transform().SetEulerAngles({20.0f, 30.0f, 0.0f});
    camera = &object.AddComponent<Camera>();
  }

  Scene scene;
  Camera* camera;
};

TEST_F(CameraProjection, PointAheadMapsToScreenCentreWithDistanceAsZ) {
  const Transform& pose = camera->transform();
  const glm::vec3 screen = camera->WorldToScreenPoint(pose.position() + pose.forward() * 7.0f);
  EXPECT_NEAR(screen.x, 270.0f, kPixel);
  EXPECT_NEAR(screen.y, 480.0f, kPixel);
  EXPECT_NEAR(screen.z, 7.0f, 1e-4f);
}

TEST_F(CameraProjection, EdgesOfTheViewMapToScreenEdgesWithRightAndUpKept) {
  camera->transform().SetPosition({0, 0, 0});
  // The quaternion takes w first, so this is no rotation and the camera looks along +z.
  camera->transform().SetRotation(glm::quat(1, 0, 0, 0));
  // The vertical view angle is 60 degrees, half of it above the axis: at distance 10 the top edge
  // is 5.77 units up, and the side edge 5.77 * 540 / 960 = 3.25 units out.
  const float halfHeight = std::tan(glm::radians(30.0f)) * 10.0f;
  const float halfWidth = halfHeight * 540.0f / 960.0f;
  struct Case {
    glm::vec3 world;
    glm::vec2 screen;
  };
  const Case cases[] = {{{0, halfHeight, 10}, {270, 960}},
                        {{0, -halfHeight, 10}, {270, 0}},
                        {{halfWidth, 0, 10}, {540, 480}},
                        {{-halfWidth, halfHeight, 10}, {0, 960}}};
  for (const Case& c : cases) {
    const glm::vec3 screen = camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, kPixel) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(screen.y, c.screen.y, kPixel) << c.world.x << "," << c.world.y;
  }
  // A point behind the camera is told by its negative z, so callers must check z before they use x
  // and y.
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, -4}).z, 0.0f);
}

TEST_F(CameraProjection, ScreenToWorldUndoesWorldToScreen) {
  const glm::vec3 screenPoints[] = {{0, 0, 0.5f}, {540, 960, 50}, {100, 700, 12}, {270, 480, 3}};
  for (const glm::vec3& screen : screenPoints) {
    const glm::vec3 world = camera->ScreenToWorldPoint(screen);
    const glm::vec3 back = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, screen.x, kPixel);
    EXPECT_NEAR(back.y, screen.y, kPixel);
    EXPECT_NEAR(back.z, screen.z, 1e-3f);
  }
  // Only the screen changes, not the camera: both directions must use the new size, with nothing
  // kept from the old one.
  Screen::SetSize(1080, 1920);
  const glm::vec3 world{4, -1, 20};
  const glm::vec3 again = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
  EXPECT_LT(glm::distance(again, world), 1e-3f);
  // The size is static and outlives this test.
  Screen::SetSize(540, 960);
}

TEST_F(CameraProjection, OrthographicViewKeepsSizesAtEveryDistance) {
  camera->transform().SetPosition({0, 0, 0});
  camera->transform().SetRotation(glm::quat(1, 0, 0, 0));
  camera->orthographic = true;
  // This is half the height of the view: y = 4 lands on the top edge, 960, at distance 1 and at
  // 300 alike.
  camera->orthographicSize = 4.0f;
  // 2.25 units, so the last case, at x = 1.125 and y = 2, lies halfway from the centre to both
  // edges: 270 + 135 = 405 and 480 + 240 = 720.
  const float halfWidth = 4.0f * 540.0f / 960.0f;
  struct Case {
    glm::vec3 world;
    glm::vec3 screen;
  };
  const Case cases[] = {{{0, 4, 1}, {270, 960, 1}},
                        {{0, 4, 300}, {270, 960, 300}},
                        {{-halfWidth, -4, 40}, {0, 0, 40}},
                        {{halfWidth * 0.5f, 2, 7}, {405, 720, 7}}};
  for (const Case& c : cases) {
    const glm::vec3 screen = camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, kPixel) << c.world.z;
    EXPECT_NEAR(screen.y, c.screen.y, kPixel) << c.world.z;
    EXPECT_NEAR(screen.z, c.screen.z, 1e-3f) << c.world.z;
    const glm::vec3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_LT(glm::distance(back, c.world), 1e-3f) << c.world.z;
  }
}

// A camera with a rect draws its whole view into that part of the screen, and screen points
// there lead back to the world.
TEST_F(CameraProjection, ARectHoldsTheWholeViewInItsPartOfTheScreen) {
  camera->transform().SetPosition({0, 0, 0});
  camera->transform().SetRotation(glm::quat(1, 0, 0, 0));
  // The values are x, y, width and height as fractions of the screen: 0.25 * 540 = 135, 0.5 * 960
  // = 480, 0.5 * 540 = 270 and 0.25 * 960 = 240.
  camera->rect = {0.25f, 0.5f, 0.5f, 0.25f};
  ASSERT_EQ(camera->pixelRect(), glm::ivec4(135, 480, 270, 240));
  EXPECT_FLOAT_EQ(camera->aspect(), 270.0f / 240.0f);
  const float halfHeight = std::tan(glm::radians(30.0f)) * 10.0f;
  // The vertical angle stays the same and the width follows the shape of the rect, not of the
  // screen: 5.77 * 1.125 = 6.50 units at distance 10. The view's centre moves to the middle of the
  // rect, (135 + 135, 480 + 120).
  const float halfWidth = halfHeight * 270.0f / 240.0f;
  struct Case {
    glm::vec3 world;
    glm::vec2 screen;
  };
  const Case cases[] = {{{0, 0, 10}, {270, 600}},
                        {{0, halfHeight, 10}, {270, 720}},
                        {{-halfWidth, -halfHeight, 10}, {135, 480}},
                        {{halfWidth, 0, 10}, {405, 600}}};
  for (const Case& c : cases) {
    const glm::vec3 screen = camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, kPixel) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(screen.y, c.screen.y, kPixel) << c.world.x << "," << c.world.y;
    const glm::vec3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_LT(glm::distance(back, c.world), 1e-3f) << c.world.x << "," << c.world.y;
  }
}

// The rect in pixels rounds to the nearest pixel edges, stays on the screen and keeps at least
// one pixel, however odd the fractions.
TEST_F(CameraProjection, PixelRectRoundsAndStaysOnTheScreen) {
  struct Case {
    glm::vec4 rect;
    glm::ivec4 pixels;
  };
  // In the third case the left edge 0.54 rounds to 1 and the right edge 180.52 to 181, so the
  // width is 180; both horizontal edges round to 959, and the height is raised from 0 to 1. In the
  // fourth, the half left of the screen is cut off, not shifted in. The fifth lies wholly outside
  // and keeps one pixel at the nearest corner.
  const Case cases[] = {
      {{0, 0, 1, 1}, {0, 0, 540, 960}},
      {{0.5f, 0, 0.5f, 1.0f / 3.0f}, {270, 0, 270, 320}},
      {{0.001f, 0.999f, 0.3333f, 0.0002f}, {1, 959, 180, 1}},
      {{-0.5f, 0.5f, 1, 1}, {0, 480, 270, 480}},
      {{1.2f, -1, 0.5f, 0.5f}, {539, 0, 1, 1}},
      {{0.5f, 0.5f, 0, -1}, {270, 480, 1, 1}},
  };
  for (const Case& c : cases) {
    camera->rect = c.rect;
    EXPECT_EQ(camera->pixelRect(), c.pixels)
        << c.rect.x << "," << c.rect.y << "," << c.rect.z << "," << c.rect.w;
  }
}

TEST(MainCamera, PrefersTheEarliestEnabledTaggedCameraThenAnyEnabledOne) {
  Scene scene;
  // The untagged camera comes first in the scene, so a search that took the first enabled camera
  // would pick it wrongly.
  GameObject& plain = scene.CreateGameObject("plain");
  Camera& plainCamera = plain.AddComponent<Camera>();
  GameObject& first = scene.CreateGameObject("first");
  first.SetTag("MainCamera");
  Camera& firstTagged = first.AddComponent<Camera>();
  GameObject& second = scene.CreateGameObject("second");
  second.SetTag("MainCamera");
  Camera& secondTagged = second.AddComponent<Camera>();

  EXPECT_EQ(Camera::main(), &firstTagged);
  firstTagged.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &secondTagged);
  // Switching off the whole object rules its camera out just as switching off the component does.
  second.SetActive(false);
  EXPECT_EQ(Camera::main(), &plainCamera);
  plain.SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // The answer follows the current state: after a null result, a camera switched on again is found
  // at once.
  firstTagged.SetEnabled(true);
  EXPECT_EQ(Camera::main(), &firstTagged);
}

}  // namespace
}  // namespace engine
