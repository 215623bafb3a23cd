/*
 * Checks how a trail records the places of a moving object, drops them by age or for lack of room,
 * and builds a camera-facing strip from them. Fly moves the object one unit and then advances the
 * trail, so a point's z tells which frame recorded it. Recorded points run from oldest to newest,
 * whereas the strip runs the other way, from the object back to the oldest point.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

class TrailPoints : public ::testing::Test {
 protected:
  TrailRenderer& AddTrail(int capacity, float seconds) {
    auto& trail = object.AddComponent<TrailRenderer>(capacity);
    trail.time = seconds;
    return trail;
  }
  // One frame of a bullet flying one unit along z.
  void Fly(TrailRenderer& trail, float seconds) {
    // Moves before advancing, so the first call records z = 1, not the starting place.
    object.transform().Translate({0, 0, 1});
    trail.Advance(seconds);
  }

  // Must stay above object, which is initialised from it.
  Scene scene;
  GameObject& object = scene.CreateGameObject("bullet");
};

TEST_F(TrailPoints, PointsOlderThanTheTrailTimeExpire) {
  TrailRenderer& trail = AddTrail(16, 0.5f);
  // The points z = 1 to 6 end with ages from 1.25 down to 0. An age equal to the trail time is
  // still kept, which leaves z = 4, 5 and 6.
  for (int frame = 0; frame < 6; ++frame) Fly(trail, 0.25f);
  ASSERT_EQ(trail.pointCount(), 3);
  EXPECT_EQ(trail.point(0).position.z, 4.0f);
  EXPECT_EQ(trail.point(0).age, 0.5f);
  EXPECT_EQ(trail.point(2).position.z, 6.0f);
  // Standing still adds nothing; the old points run out until only the object's spot is left.
  for (int frame = 0; frame < 3; ++frame) trail.Advance(0.25f);
  ASSERT_EQ(trail.pointCount(), 1);
  EXPECT_EQ(trail.point(0).position.z, 6.0f);
}

TEST_F(TrailPoints, AFullBufferGivesUpItsOldestPoint) {
  TrailRenderer& trail = AddTrail(4, 100.0f);
  // Ten points go into four places, leaving z = 7 to 10. Only one second passes, so the limit of
  // 100 seconds plays no part.
  for (int frame = 0; frame < 10; ++frame) Fly(trail, 0.1f);
  ASSERT_EQ(trail.pointCount(), 4);
  EXPECT_EQ(trail.point(0).position.z, 7.0f);
  EXPECT_EQ(trail.point(3).position.z, 10.0f);
}

TEST_F(TrailPoints, DeactivationForgetsThePoints) {
  TrailRenderer& trail = AddTrail(8, 1.0f);
  Fly(trail, 0.1f);
  Fly(trail, 0.1f);
  // If the old points survived, the trail would stretch from the old place to wherever the object
  // reappears.
  object.SetActive(false);
  EXPECT_EQ(trail.pointCount(), 0);
  object.SetActive(true);
  object.transform().SetPosition({5, 0, 0});
  // Goes through the static call to check that reactivation puts the trail back among those it
  // advances.
  TrailRenderer::AdvanceAll(0.1f);
  ASSERT_EQ(trail.pointCount(), 1);
  EXPECT_EQ(trail.point(0).position, glm::vec3(5, 0, 0));
}

TEST_F(TrailPoints, StripRunsFromTheObjectToTheTailFacingTheCamera) {
  TrailRenderer& trail = AddTrail(8, 1.0f);
  trail.startWidth = 0.4f;
  trail.endWidth = 0.0f;
  trail.startColour = {1, 0, 0, 1};
  trail.endColour = {0, 0, 1, 0};
  // A step of zero seconds records the start at z = 0; the two flights then add z = 1 and z = 2.
  trail.Advance(0.0f);
  Fly(trail, 0.5f);
  Fly(trail, 0.5f);
  // Moved without an advance, so the strip has to take its head from the object at z = 3. Four
  // places give 8 vertices, and the three quads between them 18 indices.
  object.transform().Translate({0, 0, 1});
  QuadBatch strip;
  const glm::vec3 camera{0, 10, 1};
  trail.AppendStrip(camera, strip);
  // The object now, then its three recorded points.
  ASSERT_EQ(strip.vertices.size(), 8u);
  EXPECT_EQ(strip.indices.size(), 18u);
  const glm::vec3 headAcross = strip.vertices[1].position - strip.vertices[0].position;
  EXPECT_NEAR(glm::length(headAcross), 0.4f, 1e-5f);
  EXPECT_NEAR(glm::dot(headAcross, glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
  // The width is at right angles both to the flight and to the line of sight, which turns the flat
  // side to the camera.
  EXPECT_NEAR(glm::dot(headAcross, camera - glm::vec3(0, 0, 3)), 0.0f, 1e-4f);
  EXPECT_EQ(strip.vertices[0].colour, glm::vec4(1, 0, 0, 1));
  // The oldest point is exactly 1 second old and so still kept. With an end width of 0 its two
  // vertices coincide.
  EXPECT_NEAR(glm::distance(strip.vertices[6].position, strip.vertices[7].position), 0.0f, 1e-5f);
  EXPECT_EQ(strip.vertices[7].colour, glm::vec4(0, 0, 1, 0));
}

}  // namespace
}  // namespace engine
