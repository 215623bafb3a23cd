/*
 * Drives a ParticleSystem by hand and checks its pool: capacity, lifetimes, gravity, scaling and
 * the burst on enabling. Emit and Play add particles, Advance ages and moves them, and
 * AppendSprites turns the living ones into sprites. Time passes only through the Advance calls, so
 * ages and speeds can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFrame.h"

namespace engine {
namespace {

class ParticlePool : public ::testing::Test {
 protected:
  ParticleSystem& AddSystem(int capacity) {
    auto& added = object.AddComponent<ParticleSystem>(capacity);
    // Switching this off after AddComponent is early enough, because the burst on enabling waits
    // for the next advance.
    added.playOnEnable = false;
    return added;
  }

  Scene scene;
  GameObject& object = scene.CreateGameObject("burst");
};

TEST_F(ParticlePool, EmittingBeyondCapacityKeepsTheFullPool) {
  ParticleSystem& system = AddSystem(8);
  system.Emit(5);
  system.Emit(5);
  EXPECT_EQ(system.particleCount(), 8);
  system.Advance(0.1f);
  EXPECT_EQ(system.particleCount(), 8);
}

TEST_F(ParticlePool, ParticlesDieAtTheEndOfTheirLifetimeAndPlayingEnds) {
  ParticleSystem& system = AddSystem(32);
  system.lifetimeMin = 0.5f;
  system.lifetimeMax = 1.0f;
  system.duration = 0.25f;
  system.burstCount = 20;
  system.Play();
  EXPECT_TRUE(system.isPlaying());
  EXPECT_EQ(system.particleCount(), 20);
  // Age 0.45 is below the shortest lifetime of 0.5, so all 20 live. At 0.75 some have died, and at
  // 1.05 all are past the longest lifetime of 1.
  system.Advance(0.45f);
  EXPECT_EQ(system.particleCount(), 20);
  system.Advance(0.3f);
  EXPECT_GT(system.particleCount(), 0);
  EXPECT_LT(system.particleCount(), 20);
  for (const auto& particle : system.particles()) EXPECT_LT(particle.age, particle.lifetime);
  system.Advance(0.3f);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticlePool, GravityPullsParticlesDownByTheModifier) {
  ParticleSystem& system = AddSystem(4);
  system.startSpeedMin = system.startSpeedMax = 0.0f;
  system.shapeRadius = 0.0f;
  system.lifetimeMin = system.lifetimeMax = 10.0f;
  system.gravityModifier = 2.0f;
  system.Emit(1);
  // Four steps of 0.25 make one second, so a particle starting at rest reaches -2 * 9.81 = -19.62.
  for (int i = 0; i < 4; ++i) system.Advance(0.25f);
  const auto& particle = system.particles()[0];
  EXPECT_NEAR(particle.velocity.y, -2.0f * 9.81f, 1e-3f);
  EXPECT_LT(particle.position.y, 0.0f);
  EXPECT_NEAR(particle.position.x, 0.0f, 1e-6f);
}

TEST_F(ParticlePool, ObjectScaleScalesSizeAndSpeedAndSpritesShrinkAndFade) {
  object.transform().SetLocalScale(glm::vec3(50.0f));
  ParticleSystem& system = AddSystem(4);
  system.startSizeMin = system.startSizeMax = 0.2f;
  system.startSpeedMin = system.startSpeedMax = 3.0f;
  system.lifetimeMin = system.lifetimeMax = 1.0f;
  system.endSizeFactor = 0.5f;
  system.Emit(1);
  EXPECT_FLOAT_EQ(system.particles()[0].size, 10.0f);
  EXPECT_NEAR(glm::length(system.particles()[0].velocity), 150.0f, 1e-2f);
  system.Advance(0.5f);
  std::vector<SpriteInstance> sprites;
  system.AppendSprites(sprites);
  ASSERT_EQ(sprites.size(), 1u);
  // Size 10 is 0.2 times the scale of 50. Halfway through life the factor lies midway between 1
  // and 0.5, giving 10 * 0.75 = 7.5, and the alpha has fallen to a half.
  EXPECT_FLOAT_EQ(sprites[0].size, 7.5f);
  EXPECT_FLOAT_EQ(sprites[0].colour.a, 0.5f);
}

TEST_F(ParticlePool, PlayOnEnableBurstsOnceAtTheNextAdvanceAndDeactivationClears) {
  auto& system = object.AddComponent<ParticleSystem>(16);
  system.burstCount = 5;
  system.lifetimeMin = system.lifetimeMax = 5.0f;
  EXPECT_EQ(system.particleCount(), 0);
  ParticleSystem::AdvanceAll(0.01f);
  EXPECT_EQ(system.particleCount(), 5);
  // Play on a system that is already playing adds no second burst.
  system.Play();
  EXPECT_EQ(system.particleCount(), 5);
  object.SetActive(false);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.isPlaying());
  system.Play();
  EXPECT_EQ(system.particleCount(), 0);
  object.SetActive(true);
  system.Play();
  // Enabling the object again and calling Play must still give one burst of 5, not 10.
  ParticleSystem::AdvanceAll(0.01f);
  EXPECT_EQ(system.particleCount(), 5);
}

}  // namespace
}  // namespace engine
