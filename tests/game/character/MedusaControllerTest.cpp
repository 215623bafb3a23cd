/*
 * Checks how the gorgon's look, poses and volleys respond to levels, game events and steering. A
 * dress can change in two ways: LoadDress swaps it at once and silently, while ChangeDressByButton
 * plays a sound and, unless the run has ended, an animation that swaps the dress midway. The
 * _evolving flag spans that animation and also holds back the lean. Several tests therefore run a
 * set number of frames to land before or after the clip's swap and end, and the parameterised ones
 * end the run at such points.
 */
#include "game/character/MedusaController.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/character/model/MedusaAnimations.h"
#include "game/core/EventManager.h"
#include "game/core/SceneContract.h"
#include "tests/game/character/GorgonTest.h"

namespace game {
namespace {

class MedusaTest : public testing::GorgonTest {
 protected:
  MedusaTest() { RunFrames(1); }

  engine::MeshRenderer& Body() const { return *medusa->_body; }
  // Gives the index of the dress shown, or -1 when none is. Finding a second active dress fails
  // the test, so each call also checks that dresses exclude each other.
  int ActiveDress() const {
    int active = -1;
    for (std::size_t i = 0; i < medusa->_dresses.size(); ++i) {
      if (medusa->_dresses[i]->activeSelf()) {
        EXPECT_EQ(active, -1) << "two dresses at once";
        active = static_cast<int>(i);
      }
    }
    return active;
  }
  std::shared_ptr<engine::Material> HairMaterial() const {
    return medusa->_hair->GetComponent<engine::MeshRenderer>()->sharedMaterial();
  }
};

// The hair follows the least evolved strand: levels 2, 0, 3, 4, 4 give level 0 and the first
// material.
TEST_F(MedusaTest, HairTakesTheMaterialOfTheLowestStrand) {
  const std::vector<int> levels = {2, 0, 3, 4, 4};
  std::vector<HairBehaviour*> strands = Strands();
  ASSERT_EQ(strands.size(), levels.size());
  for (std::size_t i = 0; i < strands.size(); ++i) strands[i]->_evolveLevel = levels[i];
  medusa->ChangeHair();
  EXPECT_EQ(medusa->_hairEvolveLevel, 0);
  EXPECT_EQ(HairMaterial(), manager->hairMaterials[0]);

  // With only two materials, level 5 is kept as the hair's level but shows the last material,
  // index 1.
  manager->hairMaterials.resize(2);
  for (HairBehaviour* strand : strands) strand->_evolveLevel = 5;
  medusa->ChangeHair();
  EXPECT_EQ(medusa->_hairEvolveLevel, 5);
  EXPECT_EQ(HairMaterial(), manager->hairMaterials[1]);
}

// There are four dresses, so levels 4 and 5 show the last one, index 3, with its shoes. Dresses 0
// and 2 are the long ones and go with the see-through leg material; the others show the legs.
TEST_F(MedusaTest, DressLevelPicksTheDressLegsAndShoes) {
  ASSERT_EQ(medusa->_dresses.size(), 4u);
  ASSERT_GE(Body().sharedMaterials().size(), 6u);
  for (int level = 0; level < 6; ++level) {
    SCOPED_TRACE(level);
    audio->Clear();
    medusa->LoadDress(level);
    const int shown = std::min(level, 3);
    EXPECT_EQ(ActiveDress(), shown);
    const bool longDress = level == 0 || level == 2;
    EXPECT_EQ(Body().sharedMaterials()[MedusaController::kLegSlot],
              longDress ? medusa->_legtransparentMaterial : medusa->_legMaterial);
    EXPECT_EQ(Body().sharedMaterials()[MedusaController::kShoeSlot],
              medusa->_shoeMaterials[static_cast<std::size_t>(shown)]);
    EXPECT_FALSE(medusa->_evolving);
    RunFrames(2);
    EXPECT_TRUE(medusa->_animator->IsInState(MedusaAnimations::kIdle));  // no evolve
    EXPECT_TRUE(audio->CallsOf(engine::AudioCall::Kind::Play).empty());
  }
  EXPECT_TRUE(medusa->_legtransparentMaterial->transparent);
  EXPECT_EQ(medusa->_legtransparentMaterial->colour.a, 0.0f);
}

// With no materials on the body there are no leg or shoe slots to write to. The dress must change
// all the same, and the empty list must not grow.
TEST_F(MedusaTest, DressWithoutBodySlotsStillChanges) {
  Body().SetSharedMaterials({});
  medusa->LoadDress(2);
  EXPECT_EQ(ActiveDress(), 2);
  EXPECT_TRUE(Body().sharedMaterials().empty());
}

// At 60 frames a second the swap at 0.55 s falls near frame 33 and the end at 1.15 s near frame
// 69. The checks at frames 10, 40 and 80 thus sit before the swap, between the two, and after the
// end.
TEST_F(MedusaTest, EvolveAnimationChangesTheDressMidwayAndEndsTheEvolve) {
  audio->Clear();
  medusa->ChangeDressByButton(1);
  EXPECT_TRUE(medusa->_evolving);
  EXPECT_EQ(ActiveDress(), 0);
  const auto plays = audio->CallsOf(engine::AudioCall::Kind::Play);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip->name(), "LevelUp");  // the "Evolve" sound
  const engine::GameObject* burst = scene().Find("dressEvolveParticle");
  ASSERT_NE(burst, nullptr);
  EXPECT_TRUE(burst->transform().IsChildOf(medusa->transform()));
  EXPECT_LT(glm::distance(burst->transform().position(),
                          medusa->_hair->transform().position() + glm::vec3(0.0f, 1.5f, 0.0f)),
            1e-4f);

  RunFrames(10);
  EXPECT_TRUE(medusa->_animator->IsInState(AnimatorParameters::kEvolve));
  RunFrames(30);  // past the dress change
  EXPECT_EQ(ActiveDress(), 1);
  EXPECT_TRUE(medusa->_evolving);
  RunFrames(40);  // past the end of the spin
  EXPECT_FALSE(medusa->_evolving);
  RunFrames(20);
  EXPECT_TRUE(medusa->_animator->IsInState(MedusaAnimations::kIdle));
}

TEST_F(MedusaTest, GameStartRunsAndEndsTriggerTheirPoses) {
  EventManager::OnGameStart.Invoke();
  EXPECT_TRUE(medusa->_animator->GetBool(MedusaController::RUNNING));
  RunFrames(40);
  EXPECT_TRUE(medusa->_animator->IsInState(AnimatorParameters::kRunning));
  EXPECT_EQ(medusa->transform().localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  EventManager::OnPlayerHitFinWall.Invoke();
  RunFrames(20);
  EXPECT_TRUE(medusa->_animator->IsInState(AnimatorParameters::kLose));
}

TEST_F(MedusaTest, LeanFollowsTheSteeringDecaysWithoutItAndWaitsOutAnEvolve) {
  // The facing and the running flag are set by hand, since this test raises no game start.
  medusa->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  medusa->_animator->SetBool(MedusaController::RUNNING, true);
  SetState(EX_GameManager::STATE::Play);
  input.PressFinger(0, {100, 100});
  for (int frame = 1; frame <= 20; ++frame) {
    input.MoveFinger(0, {100.0f + 20.0f * static_cast<float>(frame), 100.0f});
    RunFrames(1);
  }
  const float leaned = medusa->_hipsRotationY;
  EXPECT_GT(leaned, 0.05f);
  EXPECT_LE(leaned, 1.0f);
  EXPECT_NEAR(medusa->_animator->GetBoneTransform(engine::HumanBodyBones::Hips)->rotation().y,
              leaned, 1e-6f);
  // The head still faces straight ahead while the hips turn.
  const glm::vec3 look =
      medusa->_animator->GetBoneTransform(engine::HumanBodyBones::Head)->forward();
  EXPECT_LT(glm::distance(look, glm::vec3(0.0f, 0.0f, 1.0f)), 1e-4f);

  // The finger keeps moving from where it stopped, so only the flag can explain a lean that stays
  // exactly the same.
  medusa->_evolving = true;
  for (int frame = 21; frame <= 30; ++frame) {
    input.MoveFinger(0, {100.0f + 20.0f * static_cast<float>(frame), 100.0f});
    RunFrames(1);
  }
  EXPECT_EQ(medusa->_hipsRotationY, leaned);
  medusa->_evolving = false;

  input.ReleaseFinger(0);
  RunFrames(120);
  EXPECT_LT(std::abs(medusa->_hipsRotationY), 0.01f);
}

struct VolleyCase {
  float baseRate;
  float shotsPerSecond;  // what the gorgon fires at
};

// The design default's one shot a second, or the ceiling's one a frame; never one per strand
// every frame, as a rate that turns into a zero or negative interval would give.
TEST_F(MedusaTest, VolleyAtABadBaseRateFiresASaneNumberOfShots) {
  constexpr int kSeconds = 3;
  // A negative, NaN, zero or absurdly large rate falls back to one shot a second, while 1e6 is
  // held at the ceiling instead. At one shot a second, three seconds allow two or three shots.
  const std::vector<VolleyCase> cases = {
      {-1.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}, {0.0f, 1.0f},
      {1e30f, 1.0f}, {1e6f, PlayerStatManager::kMaxFireRate},
  };
  for (const VolleyCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.baseRate));
    engine::PlayerPrefs::SetFloat("BaseRate", c.baseRate);
    const int before = ShotsFired();
    EventManager::OnGameStart.Invoke();
    RunFrames(kSeconds * 60);
    const int expected = static_cast<int>(c.shotsPerSecond) * kSeconds;
    EXPECT_GE(ShotsFired() - before, expected - 1);  // the last may fall just past the end
    EXPECT_LE(ShotsFired() - before, expected);
    // Without this the old volley would go on firing into the next case and be counted there.
    engine::Tweens::Kill(TweenIds::kShotTimer);  // the volley and its pending shots
  }
}

// How the end of the run meets an evolve: so many frames into the evolve animation (0: the same
// frame), the run ends by this event, and she ends in this pose.
struct InterruptedEvolve {
  const char* name;
  // At 60 frames a second, 3 frames are 0.05 s, inside the fade-in; 20 are 0.33 s, before the
  // swap; 50 are 0.83 s, between the swap and the end.
  int framesIntoEvolve;
  GameEvent& endOfRun;
  std::string_view pose;
};

// GoogleTest finds this overload through the type's namespace and prints the case by name instead
// of dumping its bytes.
void PrintTo(const InterruptedEvolve& c, std::ostream* os) {
  *os << c.name;
}

// MedusaTest is already a test fixture, so only the parameter interface is mixed in here.
class MedusaEndTest : public MedusaTest, public ::testing::WithParamInterface<InterruptedEvolve> {
 protected:
  void RunUntilRunning() {
    EventManager::OnGameStart.Invoke();
    RunFrames(40);
    ASSERT_TRUE(medusa->_animator->IsInState(AnimatorParameters::kRunning));
  }
  // She takes the pose and keeps it for longer than an evolve would take to run her on.
  void ExpectPoseHeld(std::string_view pose) {
    // The pose may take some frames to arrive, but once reached it may not be left. The 120
    // frames, two seconds, outlast the whole evolve clip.
    bool reached = false;
    for (int frame = 0; frame < 120; ++frame) {
      RunFrames(1);
      const bool inPose = medusa->_animator->IsInState(pose);
      ASSERT_TRUE(inPose || !reached) << "left it at frame " << frame;
      reached = reached || inPose;
    }
    EXPECT_TRUE(reached);
  }
};

// Ending the run must complete a pending evolve on the spot: the new dress and the cleared flag
// are checked with no frame in between. An evolve asked for afterwards swaps the dress at once,
// with its sound but without the animation, so the final pose is not disturbed.
TEST_P(MedusaEndTest, EndOfTheRunFinishesTheEvolveAndLaterEvolvesKeepThePose) {
  const InterruptedEvolve& c = GetParam();
  RunUntilRunning();
  medusa->ChangeDressByButton(1);
  RunFrames(c.framesIntoEvolve);
  c.endOfRun.Invoke();
  EXPECT_EQ(ActiveDress(), 1);
  EXPECT_FALSE(medusa->_evolving);
  ExpectPoseHeld(c.pose);
  // Looked at again after two seconds, in case a late step of the clip changed the dress.
  EXPECT_EQ(ActiveDress(), 1);

  audio->Clear();
  medusa->ChangeDressByButton(2);
  EXPECT_EQ(ActiveDress(), 2);
  EXPECT_FALSE(medusa->_evolving);
  EXPECT_EQ(Body().sharedMaterials()[MedusaController::kLegSlot], medusa->_legtransparentMaterial);
  EXPECT_EQ(audio->CallsOf(engine::AudioCall::Kind::Play).size(), 1u);  // the "Evolve" sound
  ExpectPoseHeld(c.pose);
  EXPECT_EQ(ActiveDress(), 2);
}

// The clip changes the dress at 0.55 s and ends the evolve at 1.15 s; it fades in over 0.15 s.
INSTANTIATE_TEST_SUITE_P(
    Evolves, MedusaEndTest,
    ::testing::Values(InterruptedEvolve{"WinInTheSameFrame", 0, EventManager::OnPlayerEnd,
                                        MedusaAnimations::kWin},
                      InterruptedEvolve{"WinWhileFadingIn", 3, EventManager::OnPlayerEnd,
                                        MedusaAnimations::kWin},
                      InterruptedEvolve{"WinBeforeTheDressChange", 20, EventManager::OnPlayerEnd,
                                        MedusaAnimations::kWin},
                      InterruptedEvolve{"WinAfterTheDressChange", 50, EventManager::OnPlayerEnd,
                                        MedusaAnimations::kWin},
                      InterruptedEvolve{"LoseBeforeTheDressChange", 20,
                                        EventManager::OnPlayerHitFinWall, MedusaAnimations::kLose}),
    [](const ::testing::TestParamInfo<InterruptedEvolve>& info) { return info.param.name; });

// Two seconds cover the whole evolve and the way back. She returns to running here, whereas
// without a game start she returns to idle.
TEST_F(MedusaTest, EvolveWhileRunningRunsOnAfterwards) {
  EventManager::OnGameStart.Invoke();
  RunFrames(40);
  medusa->ChangeDressByButton(3);
  RunFrames(120);
  EXPECT_EQ(ActiveDress(), 3);
  EXPECT_FALSE(medusa->_evolving);
  EXPECT_TRUE(medusa->_animator->IsInState(AnimatorParameters::kRunning));
}

}  // namespace
}  // namespace game
