#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using VolumeShape = PhysicsFixture;

// A unit cube turned 45 degrees about y is a diamond whose corners touch the middles of its
// bounds' sides; the corners of the bounds lie outside it. The last two cases are told apart
// only by the cross products of the two boxes' edges.
TEST_F(VolumeShape, TurnedAndScaledVolumesMeetOnlyInsideTheirBox) {
  struct Case {
    const char* name;
    glm::vec3 degrees;
    glm::vec3 scale;
    glm::vec3 point;
    float probeSize;
    bool meets;
  };
  const Case cases[] = {
      {"diamond centre", {0, 45, 0}, {1, 1, 1}, {0, 0, 0}, 0.02f, true},
      {"inside the diamond", {0, 45, 0}, {1, 1, 1}, {0.3f, 0, 0.3f}, 0.02f, true},
      {"corner of the bounds", {0, 45, 0}, {1, 1, 1}, {0.6f, 0, 0.6f}, 0.02f, false},
      {"along the stretched axis turned onto z", {0, 90, 0}, {3, 1, 1}, {0, 0, 1.2f}, 0.02f, true},
      {"across it", {0, 90, 0}, {3, 1, 1}, {1.2f, 0, 0}, 0.02f, false},
      {"tilted about x", {45, 0, 0}, {1, 1, 1}, {0, 0.6f, 0.6f}, 0.02f, false},
      {"edge against edge, apart", {45, 45, 0}, {1, 1, 1}, {-1.0f, 0, -0.65f}, 0.5f, false},
      {"edge against edge, crossing", {45, 45, 0}, {1, 1, 1}, {-0.7f, 0, -0.45f}, 0.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.lines.clear();
    BoxCollider& volume = AddVolume("trap", {0, 0, 0});
    volume.transform().SetEulerAngles(c.degrees);
    volume.transform().SetLocalScale(c.scale);
    Rigidbody& probe = AddBody("probe", c.point, {0, 0, 0}, glm::vec3(c.probeSize));
    RunFrames();
    EXPECT_EQ(journal.lines.size(), c.meets ? 2u : 0u);
    Object::Destroy(&volume.gameObject());
    Object::Destroy(&probe.gameObject());
    RunFrames();
  }
}

// 60 units a second is 1.2 units a step: the ends of the steps never touch a 0.1-thick volume.
TEST_F(VolumeShape, FastBodyMeetsAThinVolumeItPassesThroughForOneStep) {
  struct Case {
    const char* name;
    glm::vec3 degrees;
    glm::vec3 start;
    glm::vec3 velocity;
    bool meets;
  };
  const float diagonal = 60.0f / std::sqrt(2.0f);
  const Case cases[] = {
      {"straight through", {0, 0, 0}, {0, 0, -5}, {0, 0, 60}, true},
      {"at another phase", {0, 0, 0}, {0, 0, -5.55f}, {0, 0, 60}, true},
      {"through it turned", {0, 30, 0}, {0.5f, 0, -5.3f}, {0, 0, 60}, true},
      // Turned 45 degrees the wall runs along x + z = 0; this path along x + z = 0.566.
      {"beside it turned", {0, 45, 0}, {-3, 0, 3.566f}, {diagonal, 0, -diagonal}, false},
      {"across it turned", {0, 45, 0}, {-2.25f, 0, -2.25f}, {diagonal, 0, diagonal}, true},
      // Along x - z = 1.3 the path clears the corner (1, -0.05) by 0.18 units; along 0.9 it
      // cuts through the wall next to it. Turned by 10 degrees, 1.4 clears it by 0.09.
      {"past a corner", {0, 0, 0}, {-1.9f, 0, -3.2f}, {diagonal, 0, diagonal}, false},
      {"next to a corner", {0, 0, 0}, {-2.3f, 0, -3.2f}, {diagonal, 0, diagonal}, true},
      {"past a corner turned", {0, 10, 0}, {-1.8f, 0, -3.2f}, {diagonal, 0, diagonal}, false},
      {"next to a corner turned", {0, 10, 0}, {-2.3f, 0, -3.2f}, {diagonal, 0, diagonal}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.lines.clear();
    BoxCollider& wall = AddVolume("wall", {0, 0, 0}, {2, 2, 0.1f});
    wall.transform().SetEulerAngles(c.degrees);
    Rigidbody& bullet = AddBody("bullet", c.start, c.velocity, glm::vec3(0.05f));
    RunFrames(10);
    if (c.meets) {
      ASSERT_THAT(journal.FramesOf("bullet.Enter(wall)"), ::testing::SizeIs(1));
      const int enter = journal.FramesOf("bullet.Enter(wall)")[0];
      EXPECT_THAT(journal.FramesOf("bullet.Exit(wall)"), ElementsAre(enter + 1));
      EXPECT_THAT(journal.FramesOf("wall.Enter(bullet)"), ElementsAre(enter));
    } else {
      EXPECT_THAT(journal.All(), IsEmpty());
    }
    Object::Destroy(&wall.gameObject());
    Object::Destroy(&bullet.gameObject());
    RunFrames();
  }
}

}  // namespace
}  // namespace engine::testing
