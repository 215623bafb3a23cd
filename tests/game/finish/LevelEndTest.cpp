/*
 * Checks how the finish road builds itself from stored preferences: the walls' health list, the
 * finish counter, the segment length and the high score. A test writes its preferences first and
 * then calls BuildRoad, whose single frame does the building, so later changes to the layout
 * settings come too late. Walls and EndZ read the result back from the road's children. Bad
 * settings are checked through captured log messages, and the high score flag through its position
 * over time.
 */
#include "game/finish/LevelEnd.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/LevelTrack.h"
#include "game/core/SceneContract.h"
#include "game/finish/FinRoadModel.h"
#include "game/finish/FinWall.h"
#include "game/finish/LevelEndModel.h"
#include "tests/game/character/GorgonTest.h"

namespace game {
namespace {

// The wall healths of the design parameters' default list.
const std::vector<float> kDefaultHealths = {1,    4,    16,   37,   86,   197,  341,   703,
                                            1560, 2460, 4381, 6241, 7800, 9599, 16860, 52652};

// The player's runner with a finish road of the game's own segments, built at world z kRoadZ.
class LevelEndTest : public testing::GorgonTest {
 protected:
  // The road starts away from the origin, so a mix-up of local and world z shows in the results.
  static constexpr float kRoadZ = 100.0f;

  // Set the preferences before calling this, as the road is built in the frame run at the end. The
  // road, its prefabs and its flag are wired up before that frame.
  LevelEnd& BuildRoad(bool armour = false) {
    auto& track = scene().CreateGameObject("Track").AddComponent<LevelTrack>();
    // The course first ends where the road begins. Building the road is expected to push courseEnd
    // out to the road's own end.
    track.length = track.courseEnd = kRoadZ;
    LevelTrack::SetActive(track);
    engine::GameObject& root = scene().CreateGameObject("LevelEnd");
    root.transform().SetPosition({0.0f, 0.0f, kRoadZ});
    auto& road = root.AddComponent<LevelEnd>();
    road.WallArmor = armour;
    road.FinRoadPrefab = FinRoadModel::Segment();
    road.EndPrefab = LevelEndModel::End(FinRoadModel::kRoadWidth);
    road.HighScoreFlag = LevelEndModel::BuildFlag(scene(), root.transform());
    RunFrames(1);
    return road;
  }
  // The walls in road order with the local z of their segments.
  struct Wall {
    float segmentZ;
    FinWall* wall;
  };
  // Goes through the road's direct children in order. Children without a wall, such as the
  // lead-in, add nothing.
  static std::vector<Wall> Walls(const LevelEnd& road) {
    std::vector<Wall> walls;
    for (int i = 0; i < road.transform().childCount(); ++i) {
      engine::Transform* segment = road.transform().GetChild(i);
      for (FinWall* wall : segment->gameObject().GetComponentsInChildren<FinWall>(true)) {
        walls.push_back({segment->localPosition().z, wall});
      }
    }
    return walls;
  }
  // Local z of the end piece. NaN when there is none, which fails any comparison and so fails the
  // test.
  static float EndZ(const LevelEnd& road) {
    for (int i = 0; i < road.transform().childCount(); ++i) {
      const engine::Transform* child = road.transform().GetChild(i);
      if (child->gameObject().CompareTag(Tags::kEnd)) return child->localPosition().z;
    }
    return NAN;
  }
};

// An empty list of healths differs from a null one: empty means a road without walls. In that case
// firstWallZ is NaN, and it is never read because the loop over the walls does not run.
struct Layout {
  const char* name;
  int endCounter;
  float distance;
  const char* healths;  // null: the default list
  std::vector<float> expected;
  float firstWallZ;
  float endZ;
};

TEST_F(LevelEndTest, RoadIsLaidOutFromTheWallHealthsTheSegmentLengthAndTheFinishCounter) {
  std::vector<float> tripled;
  for (const float health : kDefaultHealths) tripled.push_back(3.0f * health);
  // The first wall sits at 10 plus half a segment, 15 for a length of 10 and 20 for 20. The end
  // follows one length per wall later: 15 + 16 * 10 = 175, 20 + 16 * 20 = 340. The finish counter
  // multiplies each health, so 5 and 7 with a counter of 2 give 10 and 14. With a counter of a
  // million, 52652 would pass 2^31 and is held there.
  const std::vector<Layout> cases = {
      {"defaults", 1, 10.0f, nullptr, kDefaultHealths, 15.0f, 175.0f},
      {"finish counter 3", 3, 10.0f, nullptr, tripled, 15.0f, 175.0f},
      {"segments of 20", 1, 20.0f, nullptr, kDefaultHealths, 20.0f, 340.0f},
      {"an empty list", 1, 10.0f, "", {}, NAN, 15.0f},
      {"only a comma", 1, 10.0f, ",", {}, NAN, 15.0f},
      {"signs, spaces and empty pieces", 2, 10.0f, " +5 ,, 7,", {10.0f, 14.0f}, 15.0f, 35.0f},
      {"a product past 2^31 is held there", 1000000, 10.0f, "52652", {2147483648.0f}, 15.0f, 25.0f},
  };
  for (const Layout& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::SetInt(PrefKeys::kEndCounter, c.endCounter);
    engine::PlayerPrefs::SetFloat(PrefKeys::kFinishWallDistance, c.distance);
    if (c.healths != nullptr) {
      engine::PlayerPrefs::SetString(PrefKeys::kLevelEndWallHealths, c.healths);
    } else {
      // The previous case may have stored a list, and only a missing key brings back the default.
      engine::PlayerPrefs::DeleteKey(PrefKeys::kLevelEndWallHealths);
    }
    // Starts listening before the road is built, since errors about the list are logged during the
    // build.
    engine::LogCapture log;
    LevelEnd& road = BuildRoad();
    const std::vector<Wall> walls = Walls(road);
    ASSERT_EQ(walls.size(), c.expected.size());
    for (std::size_t i = 0; i < walls.size(); ++i) {
      EXPECT_FLOAT_EQ(walls[i].segmentZ, c.firstWallZ + c.distance * static_cast<float>(i));
      EXPECT_FLOAT_EQ(walls[i].wall->WallHealth(), c.expected[i]);
      EXPECT_FALSE(walls[i].wall->Armor->activeSelf());
    }
    EXPECT_FLOAT_EQ(EndZ(road), c.endZ);
    // EndZ is local to the road, while courseEnd is a world position, so the road's own z is
    // added: 100 + 175 = 275 for the defaults.
    EXPECT_FLOAT_EQ(LevelTrack::Active()->courseEnd, kRoadZ + c.endZ) << "bullets fly to the end";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // Road and track both go before the next case builds new ones, and the frame lets the removal
    // take effect. The track is fetched through Active, so it must still be the active one here.
    scene().Destroy(road.gameObject());
    scene().Destroy(LevelTrack::Active()->gameObject());
    RunFrames(1);
  }
}

TEST_F(LevelEndTest, LeadInStretchesItsTextureToTheSegmentLength) {
  engine::PlayerPrefs::SetFloat(PrefKeys::kFinishWallDistance, 20.0f);
  LevelEnd& road = BuildRoad();
  const engine::Transform* leadIn = nullptr;
  for (int i = 0; i < road.transform().childCount() && leadIn == nullptr; ++i) {
    const engine::Transform* child = road.transform().GetChild(i);
    // The lead-in is recognised by its exact spawn position, since it has no name or tag to go by
    // here.
    if (child->localPosition().z == LevelEnd::kFirstSpawnZ) leadIn = child;
  }
  ASSERT_NE(leadIn, nullptr);
  EXPECT_EQ(leadIn->childCount(), 1) << "the lead-in has no walls";
  const engine::Transform* surface = leadIn->GetChild(0);
  // The lead-in's surface is 10 deep with segments of 20, so it shows 10 / 20 = 0.5 of the
  // texture. That way the pattern keeps the scale it has on a full segment.
  EXPECT_EQ(surface->localScale(), glm::vec3(9.0f, 1.0f, 10.0f));
  const auto* renderer = surface->gameObject().GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(renderer->sharedMaterial()->tiling, glm::vec2(1.0f, -0.5f));
}

TEST_F(LevelEndTest, BadEntriesAndSettingsAreNamedAndThePlayableRestIsBuilt) {
  // Entries are numbered from 0, so "abc" is entry 1 and the good ones are 0 and 5. A number that
  // is too large is refused here, unlike a large product, which is held at the limit.
  engine::PlayerPrefs::SetString(PrefKeys::kLevelEndWallHealths, "5, abc, -3, 0, 99999999999, 7");
  engine::PlayerPrefs::SetInt(PrefKeys::kEndCounter, -4);
  engine::PlayerPrefs::SetFloat(PrefKeys::kFinishWallDistance, 1e6f);
  engine::LogCapture log;
  LevelEnd& road = BuildRoad();
  const std::vector<Wall> walls = Walls(road);
  ASSERT_EQ(walls.size(), 2u);
  // The healths come out unmultiplied, so a counter of -4 acts as 1.
  EXPECT_FLOAT_EQ(walls[0].wall->WallHealth(), 5.0f);
  EXPECT_FLOAT_EQ(walls[1].wall->WallHealth(), 7.0f);
  // A length of a million is brought down to 100 and not thrown away for the default of 10.
  EXPECT_FLOAT_EQ(walls[1].segmentZ - walls[0].segmentZ, 100.0f);
  for (const char* entry :
       {"entry 1 \"abc\"", "entry 2 \"-3\"", "entry 3 \"0\"", "entry 4 \"99999999999\""}) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, entry)) << entry;
  }
  // Bad list entries are errors, while settings that can be corrected only bring a warning.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"EndCounter\" is -4"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"FinishWallDistance\" is 1000000"));
}

TEST_F(LevelEndTest, ArmourIsDrawnWallByWallWithHalfAsMuchHealthAgain) {
  // All walls get the same health, so any difference between them must come from armour.
  engine::PlayerPrefs::SetString(PrefKeys::kLevelEndWallHealths,
                                 "37,37,37,37,37,37,37,37,37,37,37,37,37,37,37,37");
  const std::vector<Wall> walls = Walls(BuildRoad(true));
  int armoured = 0;
  for (const Wall& wall : walls) {
    const bool shown = wall.wall->Armor->activeSelf();
    armoured += shown;
    // 37 * 1.5 is 55.5, and the fraction is dropped, giving 55.
    EXPECT_FLOAT_EQ(wall.wall->WallHealth(), shown ? 55.0f : 37.0f);
  }
  // Which walls are armoured is random, so only the extremes are ruled out: neither none nor all
  // 16.
  EXPECT_GT(armoured, 0);
  EXPECT_LT(armoured, 16);
}

TEST_F(LevelEndTest, FlagRisesAtTheHighScoreAndThenRunsBesideTheRunner) {
  // A high score of 0 counts as none. Half a second passes without a flag before a real score is
  // stored.
  engine::PlayerPrefs::SetFloat(PrefKeys::kHighScoreZ, 0.0f);
  LevelEnd& road = BuildRoad();
  RunFrames(30);
  EXPECT_FALSE(road.HighScoreFlag->activeSelf()) << "no high score yet: no flag";

  engine::PlayerPrefs::SetFloat(PrefKeys::kHighScoreZ, 40.0f);
  // The delay of 0.1 s is 6 frames. After 3 the flag must still be down, after 7 it must be up.
  road.ShowHighScore(0.1f);
  RunFrames(3);
  EXPECT_FALSE(road.HighScoreFlag->activeSelf());
  RunFrames(4);
  ASSERT_TRUE(road.HighScoreFlag->activeSelf());
  const engine::Transform& flag = road.HighScoreFlag->transform();
  EXPECT_EQ(flag.position().x, LevelEnd::kFlagRiseX);
  EXPECT_EQ(flag.position().z, 40.0f);
  // Caught just after it appears, the flag is still on its way up. The next 30 frames let it reach
  // its full height.
  EXPECT_LT(flag.position().y, LevelEnd::kFlagShownY);
  RunFrames(30);
  EXPECT_FLOAT_EQ(flag.position().y, LevelEnd::kFlagShownY);

  // At 45 the runner is past the flag at 40, so it now takes its running position. It follows her
  // z but keeps its own x, whatever her side position is.
  player->transform().SetPosition({1.0f, 0.0f, 45.0f});
  RunFrames(1);
  EXPECT_EQ(flag.position(), glm::vec3(LevelEnd::kFlagRunX, LevelEnd::kFlagShownY,
                                       player->transform().position().z));
}

}  // namespace
}  // namespace game
