#include "game/character/MedusaController.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/character/model/MedusaAnimations.h"
#include "game/core/EventManager.h"
#include "tests/game/character/GorgonTest.h"
#include "game/core/SceneContract.h"

namespace game {
namespace {

class MedusaTest : public testing::GorgonTest {
 protected:
  MedusaTest() { RunFrames(1); }

  engine::MeshRenderer& Body() const { return *medusa->_body; }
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

TEST_F(MedusaTest, HairTakesTheMaterialOfTheLowestStrand) {
  const std::vector<int> levels = {2, 0, 3, 4, 4};
  std::vector<HairBehaviour*> strands = Strands();
  ASSERT_EQ(strands.size(), levels.size());
  for (std::size_t i = 0; i < strands.size(); ++i) strands[i]->_evolveLevel = levels[i];
  medusa->ChangeHair();
  EXPECT_EQ(medusa->_hairEvolveLevel, 0);
  EXPECT_EQ(HairMaterial(), manager->hairMaterials[0]);

  manager->hairMaterials.resize(2);
  for (HairBehaviour* strand : strands) strand->_evolveLevel = 5;
  medusa->ChangeHair();
  EXPECT_EQ(medusa->_hairEvolveLevel, 5);
  EXPECT_EQ(HairMaterial(), manager->hairMaterials[1]);
}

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

TEST_F(MedusaTest, DressWithoutBodySlotsStillChanges) {
  Body().SetSharedMaterials({});
  medusa->LoadDress(2);
  EXPECT_EQ(ActiveDress(), 2);
  EXPECT_TRUE(Body().sharedMaterials().empty());
}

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
  const glm::vec3 look =
      medusa->_animator->GetBoneTransform(engine::HumanBodyBones::Head)->forward();
  EXPECT_LT(glm::distance(look, glm::vec3(0.0f, 0.0f, 1.0f)), 1e-4f);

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

}  // namespace
}  // namespace game
