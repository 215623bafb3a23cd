#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Avatar.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace engine::testing {

// Records the clip events it is bound to, in firing order.
class EventLog : public Behaviour {
 public:
  void Listen(Animator& animator, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      animator.AddEventHandler(name, *this, [this, name] { fired.push_back(name); });
    }
  }

  std::vector<std::string> fired;
};

// A character "gorgon" with hips and a head below them, mapped as humanoid bones, carrying an
// animator and an event log.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    Avatar avatar;
    avatar.SetBonePath(HumanBodyBones::Hips, "Hips");
    avatar.SetBonePath(HumanBodyBones::Head, "Hips/Head");
    animator.SetAvatar(avatar);
  }

  // Frames of the animation pass, each of the given scaled seconds.
  static void Advance(float seconds, int frames = 1) {
    for (int i = 0; i < frames; ++i) AnimationSystem::AdvanceAll(seconds);
  }
  // A curve holding one value.
  static KeyframeCurve Constant(float value) { return KeyframeCurve({{0.0f, value}}); }
  // A clip that holds the hips at local x = hipsX.
  static std::shared_ptr<AnimationClip> HoldHipsX(std::string name, float hipsX) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), 1.0f, true);
    clip->AddCurve(AnimationClip::Target::Bone(HumanBodyBones::Hips),
                   AnimatedProperty::LocalPositionX, Constant(hipsX));
    return clip;
  }

  // The character's machine: Idle, to Running on the bool "Running", to Evolve on the trigger
  // "Evolve" and back at the end of the evolve clip; Win and Lose from any state on their
  // triggers. No cross-fades.
  static std::shared_ptr<AnimatorController> GorgonController(
      std::shared_ptr<const AnimationClip> evolve = std::make_shared<AnimationClip>("Evolve", 1.0f,
                                                                                    false)) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Running");
    controller->AddTrigger("Win");
    controller->AddTrigger("Lose");
    controller->AddTrigger("Evolve");
    controller->AddState("Idle", HoldHipsX("Idle", 0.0f));
    controller->AddState("Running", HoldHipsX("Run", 1.0f));
    controller->AddState("Evolve", std::move(evolve));
    controller->AddState("Win", HoldHipsX("Win", 2.0f));
    controller->AddState("Lose", HoldHipsX("Lose", 3.0f));
    controller->AddTransition("Idle",
                              {.to = "Running", .conditions = {AnimatorCondition::If("Running")}});
    controller->AddTransition("Running",
                              {.to = "Evolve", .conditions = {AnimatorCondition::If("Evolve")}});
    controller->AddTransition("Evolve", {.to = "Running", .hasExitTime = true, .exitTime = 1.0f});
    controller->AddAnyStateTransition({.to = "Win", .conditions = {AnimatorCondition::If("Win")}});
    controller->AddAnyStateTransition(
        {.to = "Lose", .conditions = {AnimatorCondition::If("Lose")}});
    return controller;
  }

  Scene scene;
  GameObject& character = scene.CreateGameObject("gorgon");
  Transform& hips = scene.CreateGameObject("Hips", &character.transform()).transform();
  Transform& head = scene.CreateGameObject("Head", &hips).transform();
  Animator& animator = character.AddComponent<Animator>();
  EventLog& events = character.AddComponent<EventLog>();
};

}  // namespace engine::testing
