/*
 * Checks what happens to volumes and bodies when their physics world goes away or was never there.
 * One object joins a world and outlives it, another is made between two worlds, and stepping the
 * second world must move neither.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Volumes and bodies made while no world exists, or outliving theirs, take part nowhere.
TEST(PhysicsWorldLifetime, VolumesAndBodiesOutliveTheirWorldAndJoinNoOther) {
  Scene scene;
  auto world = std::make_unique<PhysicsWorld>();
  EXPECT_EQ(PhysicsWorld::current(), world.get());
  GameObject& early = scene.CreateGameObject("early");
  early.AddComponent<BoxCollider>().SetIsTrigger(true);
  auto& earlyBody = early.AddComponent<Rigidbody>();
  earlyBody.SetVelocity({0, 0, 1});
  world->Step(0.02f);
  world.reset();
  EXPECT_EQ(PhysicsWorld::current(), nullptr);
  GameObject& orphan = scene.CreateGameObject("orphan");
  orphan.AddComponent<BoxCollider>();
  orphan.AddComponent<Rigidbody>();
  PhysicsWorld next;
  next.Step(0.02f);
  EXPECT_EQ(orphan.transform().position(), glm::vec3(0.0f));
  // The first world's single step moved it 1 * 0.02; a second step would have made this 0.04.
  EXPECT_NEAR(early.transform().position().z, 0.02f, 1e-6f);
  Object::Destroy(&early);
  scene.EndFrame();
}

}  // namespace
}  // namespace engine
