/*
 * Checks a tube that fills with hits and loses its cap when full. IncreaseBlendShapeWeight raises
 * a stored weight over some frames, and the renderer's blend shape 0 shows it up to full. Passing
 * full sets _completed and frees the cap, which flies off, shrinks and is destroyed apart from the
 * tube. Each test gives weights, runs the frames that the tube's own time constants ask for, and
 * compares the stored with the shown weight.
 */
#include "game/collection/HairColorTube.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/collection/HairColorTubeModel.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

// A tube of the game's own model standing in a wall, started.
class HairColorTubeTest : public testing::GameTest {
 protected:
  HairColorTubeTest() { BuildTube(); }

  // A fresh wall with its tube, after their first frame.
  void BuildTube() {
    wall = &scene().CreateGameObject("Wall");
    wall->transform().SetPosition({1.0f, 0.0f, 40.0f});
    tube = &HairColorTubeModel::Build(scene(), wall->transform(), HairColorTubeModel::MakeLook());
    // Held apart from the tube, because the cap goes on flying after the tube has been destroyed
    // with its wall.
    cap = tube->_cap;
    RunFrames(1);
  }

  // Frames until at least the seconds of game time have passed.
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds * 60.0f)) + 1); }
  float Shown() const { return tube->_skinnedMeshRenderer->GetBlendShapeWeight(0); }

  engine::GameObject* wall;
  HairColorTube* tube;
  // Reads as null once the cap is destroyed.
  engine::Ref<engine::Transform> cap;
};

TEST(HairColorTubeModel, FillMeshRisesFromItsBottomToItsTopWithItsBlendShape) {
  const auto mesh = HairColorTubeModel::FillMesh(0.3f, 0.2f, 2.0f);
  ASSERT_EQ(mesh->blendShapeCount(), 1);
  const auto highest = [](const std::vector<glm::vec3>& points) {
    return std::max_element(points.begin(), points.end(),
                            [](glm::vec3 a, glm::vec3 b) { return a.y < b.y; })
        ->y;
  };
  EXPECT_NEAR(highest(mesh->positions()), 0.2f, 0.02f) << "empty: a thin layer at the bottom";
  // The blend shape stores whole positions, not offsets: its highest point is the top itself, 2.0,
  // and not the 1.8 from bottom to top.
  EXPECT_FLOAT_EQ(highest(mesh->blendShapes()[0].positions), 2.0f);
  EXPECT_FLOAT_EQ(mesh->bounds().min().y, 0.2f);
}

TEST_F(HairColorTubeTest, HitsFasterThanTheFillStartFromThePreviousTarget) {
  tube->IncreaseBlendShapeWeight(30.0f);
  RunSeconds(0.1f);
  EXPECT_GT(tube->_blendShapeWeight, 0.0f);
  EXPECT_LT(tube->_blendShapeWeight, 30.0f);
  // The first fill is somewhere between 0 and 30. The second call sets the weight to 30 at once
  // and fills from there to 60; starting from the half-way value would lose part of the first hit.
  tube->IncreaseBlendShapeWeight(30.0f);
  EXPECT_EQ(tube->_blendShapeWeight, 30.0f) << "the first fill jumps to its end";
  RunSeconds(HairColorTube::kFillSeconds);
  EXPECT_EQ(tube->_blendShapeWeight, 60.0f);
  EXPECT_EQ(Shown(), 60.0f);
  EXPECT_FALSE(tube->_completed);
  EXPECT_EQ(cap->parent(), &tube->transform());
}

TEST_F(HairColorTubeTest, OverfullTubeShowsFullAndItsCapFliesOffOnceAndGoes) {
  const glm::vec3 start = cap->position();
  tube->IncreaseBlendShapeWeight(115.0f);
  // The cap pops in the frame the fill passes full, before the fill has ended.
  for (int frame = 0; frame < 60 && !tube->_completed; ++frame) RunFrames(1);
  ASSERT_TRUE(tube->_completed);
  EXPECT_EQ(cap->parent(), nullptr);
  RunSeconds(HairColorTube::kCapFlightSeconds);
  // The stored weight keeps the excess, 115 and later 115 + 20 = 135, while the shown one is held
  // at full.
  EXPECT_EQ(tube->_blendShapeWeight, 115.0f);
  EXPECT_EQ(Shown(), HairColorTube::kFull);
  const glm::vec3 landed = cap->position();
  EXPECT_NEAR(landed.y - start.y, HairColorTube::kCapRise, 1e-4f);
  // The sideways flight is only bounded, so the test checks a range here and an exact rise above.
  EXPECT_LE(std::abs(landed.x - start.x), HairColorTube::kCapSpread);
  EXPECT_LE(std::abs(landed.z - start.z), HairColorTube::kCapSpread);
  // A later fill changes only the stored value; there is no second cap to pop.
  tube->IncreaseBlendShapeWeight(20.0f);
  RunSeconds(HairColorTube::kCapShrinkSeconds);
  EXPECT_FALSE(cap) << "the cap has shrunk away";
  EXPECT_EQ(tube->_blendShapeWeight, 135.0f);
  EXPECT_EQ(Shown(), HairColorTube::kFull);
}

TEST_F(HairColorTubeTest, WeightOfNoNumberAddsNothing) {
  // Not waited for here: the run inside the loop gives this fill the time to end, so 20 is right
  // from the first pass on.
  tube->IncreaseBlendShapeWeight(20.0f);
  for (const float weight :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(weight);
    tube->IncreaseBlendShapeWeight(weight);
    RunSeconds(HairColorTube::kFillSeconds);
    EXPECT_EQ(tube->_blendShapeWeight, 20.0f);
    EXPECT_EQ(Shown(), 20.0f);
  }
  // The second argument is a floor for the total, not an amount to add: the infinite weight counts
  // for nothing, and the stored 20 is raised to kFull, not to kFull + 20.
  tube->IncreaseBlendShapeWeight(std::numeric_limits<float>::infinity(), HairColorTube::kFull);
  RunSeconds(HairColorTube::kFillSeconds);
  EXPECT_EQ(tube->_blendShapeWeight, HairColorTube::kFull) << "the least fill still counts";
}

// One way to lose the tube or its wall, applied once the cap has come off.
struct GoneCase {
  const char* name;
  void (*afterPop)(engine::GameObject& wall, HairColorTube& tube);
};

TEST_F(HairColorTubeTest, CapFliesOffAndGoesWhateverBecomesOfTheTubeOrItsWall) {
  const std::vector<GoneCase> cases = {
      {"wall switched off",
       [](engine::GameObject& wall, HairColorTube&) { wall.SetActive(false); }},
      {"tube switched off",
       [](engine::GameObject&, HairColorTube& tube) { tube.gameObject().SetActive(false); }},
      {"wall destroyed",
       [](engine::GameObject& wall, HairColorTube&) { wall.scene().Destroy(wall); }},
  };
  for (const GoneCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new tube, since the one before has already lost its cap.
    BuildTube();
    tube->IncreaseBlendShapeWeight(HairColorTube::kFull);
    RunSeconds(HairColorTube::kFillSeconds);
    // Without a parent the cap is not switched off or destroyed along with the wall.
    ASSERT_EQ(cap->parent(), nullptr);
    c.afterPop(*wall, *tube);
    RunSeconds(HairColorTube::kCapFlightSeconds + HairColorTube::kCapShrinkSeconds);
    // Flight and shrinking must not depend on the tube's own updates: with the tube switched off
    // the cap would hang in the air and this reference would stay set.
    EXPECT_FALSE(cap);
  }
}

}  // namespace
}  // namespace game
