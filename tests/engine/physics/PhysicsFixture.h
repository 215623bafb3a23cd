#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::testing {

// Every contact call of the recorders, as "receiver.Enter(other)", with the frame it came in.
struct ContactJournal {
  int frame = 0;
  std::vector<std::pair<int, std::string>> lines;

  // The lines of one frame, in delivery order.
  std::vector<std::string> Of(int wantedFrame) const {
    std::vector<std::string> found;
    for (const auto& [lineFrame, text] : lines) {
      if (lineFrame == wantedFrame) found.push_back(text);
    }
    return found;
  }
  // The frames in which the line came.
  std::vector<int> FramesOf(const std::string& wanted) const {
    std::vector<int> found;
    for (const auto& [lineFrame, text] : lines) {
      if (text == wanted) found.push_back(lineFrame);
    }
    return found;
  }
  // Every line without its frame.
  std::vector<std::string> All() const {
    std::vector<std::string> found;
    for (const auto& line : lines) found.push_back(line.second);
    return found;
  }
};

class ContactRecorder : public Behaviour {
 public:
  explicit ContactRecorder(ContactJournal& journal) : m_journal(journal) {}

  void OnTriggerEnter(Collider& other) override {
    Note("Enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider& other) override { Note("Stay", other); }
  void OnTriggerExit(Collider& other) override { Note("Exit", other); }

  std::function<void(Collider&)> onEnter;

 private:
  void Note(const char* hook, Collider& other) {
    m_journal.lines.emplace_back(
        m_journal.frame, gameObject().name() + "." + hook + "(" + other.gameObject().name() + ")");
  }
  ContactJournal& m_journal;
};

// A scene and its physics world, run in frames of one fixed step of 0.02 s.
class PhysicsFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  // Runs count frames; the journal numbers them from 1.
  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      ++journal.frame;
      scene.RunStarts();
      scene.RunFixedUpdate();
      world.Step(kStep);
      scene.EndFrame();
    }
  }

  // A box volume with a recorder, trigger unless told otherwise.
  BoxCollider& AddVolume(const std::string& name, const glm::vec3& position,
                         const glm::vec3& size = glm::vec3(1.0f), bool isTrigger = true,
                         Transform* parent = nullptr) {
    GameObject& object = scene.CreateGameObject(name, parent);
    object.transform().SetPosition(position);
    auto& collider = object.AddComponent<BoxCollider>();
    collider.SetSize(size);
    collider.SetIsTrigger(isTrigger);
    object.AddComponent<ContactRecorder>(journal);
    return collider;
  }

  // A body without gravity carrying a solid box volume, with a recorder.
  Rigidbody& AddBody(const std::string& name, const glm::vec3& position,
                     const glm::vec3& velocity = glm::vec3(0.0f),
                     const glm::vec3& size = glm::vec3(0.2f)) {
    BoxCollider& collider = AddVolume(name, position, size, false);
    auto& body = collider.gameObject().AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity(velocity);
    return body;
  }

  PhysicsWorld world;
  ContactJournal journal;
  Scene scene;
};

}  // namespace engine::testing
